#include "word_measure.h"

#include <QTextLayout>
#include <algorithm>

namespace quindle::worksheet {
namespace {

// Letters, digits and signs of Liberation Sans's own Latin that Qt sets in
// one run with the text around them: no combining marks, no soft hyphen
// (which Qt draws only at a break), no letters of a script that Qt itemizes
// apart or that may come from a fallback face.
bool Addable(QChar c) {
    const char16_t u = c.unicode();
    return (u > 0x20 && u < 0x7f) || (u >= 0xa0 && u < 0x180 && u != 0xad) || u == 0x2212;
}

// The signs of a worked step that stand between spaces as words of their own.
bool IsSign(QStringView word) {
    static const QString signs[] = {QStringLiteral("+"), QStringLiteral("\u2212"),
                                    QStringLiteral("\u00d7"), QStringLiteral("\u00f7"),
                                    QStringLiteral("=")};
    return word.size() == 1 &&
           std::find(std::begin(signs), std::end(signs), word) != std::end(signs);
}

// Whether Qt's line breaker finds no opportunity inside `piece`, a part of
// a text between spaces of either kind, nor at a no-break space beside it,
// and one after a plain space before it: a sign alone, or letters and
// digits, a number perhaps with its per cent sign. Line breaking gives other
// punctuation rules of its own (no break before a colon or a closing
// bracket, one after a hyphen), which are left to Qt.
bool Unbreakable(QStringView piece) {
    if (IsSign(piece)) return true;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const QChar c = piece[i];
        if (c.isLetterOrNumber()) continue;
        if (c == QLatin1Char('%') && i == piece.size() - 1 && i > 0 && piece[i - 1].isDigit())
            continue;
        return false;
    }
    return true;
}

// The two letters (or one, of a shorter word) of `word` beside a space:
// its last where the space follows, its first where it goes before.
QStringView EdgeOf(QStringView word, bool end) {
    const qsizetype size = std::min<qsizetype>(2, word.size());
    return word.mid(end ? word.size() - size : 0, size);
}

}  // namespace

WordMeasure::WordMeasure(const QFont& font, const QPaintDevice& device, bool keepGlyphs)
    : font_(font),
      device_(&device),
      keepGlyphs_(keepGlyphs),
      metrics_(font, &device),
      space_(metrics_.horizontalAdvance(QStringLiteral(" "))),
      noBreakSpace_(metrics_.horizontalAdvance(QString(QChar(QChar::Nbsp)))) {
    // Shaped now, as no text's words measure a space's glyph, and the lines
    // drawn after the device is let go of need them.
    SpaceGlyphs(QLatin1Char(' '));
    SpaceGlyphs(QChar(QChar::Nbsp));
}

std::optional<std::vector<WordMeasure::Word>> WordMeasure::WordsOf(const QString& text,
                                                                   bool alsoAtNoBreakSpaces) {
    std::vector<Word> words;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool apart = i == text.size() || text[i] == QLatin1Char(' ') ||
                           (alsoAtNoBreakSpaces && text[i] == QChar(QChar::Nbsp));
        if (!apart) {
            if (!Addable(text[i])) return std::nullopt;
            continue;
        }
        // Two spaces in a row, or one at either end, are not one between words.
        if (i == start) return std::nullopt;
        words.push_back({start, i - start, i < text.size() ? text[i] : QChar()});
        start = i + 1;
    }
    return words;
}

WordMeasure::Known& WordMeasure::KnownWord(QStringView word) {
    const auto found = words_.find(word);
    if (found != words_.end()) return found->second;
    return words_.emplace(word.toString(), Known()).first->second;
}

const WordMeasure::Known& WordMeasure::Shaped(Known& known, QStringView word) {
    if (!known.shaped) Shape(known, word.toString());
    return known;
}

qreal WordMeasure::WidthOnly(QStringView word) {
    Known& known = KnownWord(word);
    if (known.width < 0) known.width = metrics_.horizontalAdvance(word.toString());
    return known.width;
}

// One layout of the word measures it, as QFontMetricsF would, and keeps the
// glyphs it was shaped into.
void WordMeasure::Shape(Known& known, const QString& word) const {
    if (!keepGlyphs_) {
        known.shaped = true;
        if (known.width < 0) known.width = metrics_.horizontalAdvance(word);
        return;
    }
    if (!device_) return;
    known.shaped = true;
    QTextLayout layout(word, font_, device_);
    // Kept after the line is laid out, where Qt would shape the word again
    // for its glyphs.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    known.width = line.horizontalAdvance();
    // Qt places the glyphs in 1/64 of a unit, so these positions, less the
    // baseline's, are exact, and so are the sums a line adds them up to.
    const QPointF baseline(0, line.y() + line.ascent());
    for (const QGlyphRun& run : line.glyphRuns()) {
        if (known.glyphs.isEmpty()) {
            known.face = run.rawFont();
        } else if (run.rawFont() != known.face) {
            known.face = QRawFont();
            known.glyphs.clear();
            known.positions.clear();
            return;
        }
        known.glyphs += run.glyphIndexes();
        for (const QPointF& at : run.positions()) known.positions.push_back(at - baseline);
    }
}

bool WordMeasure::EdgeApartFromSpace(QStringView edge, bool spaceAfter, QChar space) {
    // One or two letters and a space, packed into a number for the look-up.
    const quint64 key = (quint64(spaceAfter) << 48) | (quint64(space.unicode()) << 32) |
                        (quint64(edge.front().unicode()) << 16) | edge.back().unicode() |
                        (quint64(edge.size()) << 56);
    const auto found = apart_.constFind(key);
    if (found != apart_.cend()) return *found;
    const QString spaced = spaceAfter ? edge.toString() + space : space + edge.toString();
    const bool apart = metrics_.horizontalAdvance(spaced) == WidthOnly(edge) + SpaceWidth(space);
    return *apart_.insert(key, apart);
}

bool WordMeasure::ApartFromSpace(Known& known, QStringView word, bool spaceAfter, QChar space) {
    // A sheet asks this tens of thousands of times, of a few thousand words.
    signed char& apart = known.apart[(spaceAfter ? 2 : 0) + (space == QLatin1Char(' ') ? 0 : 1)];
    if (apart < 0) apart = EdgeApartFromSpace(EdgeOf(word, spaceAfter), spaceAfter, space);
    return apart;
}

qreal WordMeasure::SpaceWidth(QChar space) {
    return space == QLatin1Char(' ') ? space_ : noBreakSpace_;
}

const WordMeasure::Known& WordMeasure::SpaceGlyphs(QChar space) {
    return Shaped(space == QLatin1Char(' ') ? spaceGlyphs_ : noBreakSpaceGlyphs_,
                  QStringView(&space, 1));
}

// A word's glyphs are shaped as in the whole text where nothing joins it to
// the spaces around it: the two letters at each end of a word, which a
// kerning pair or ligature may join to the glyph beside the space, are
// tried with that space once.
std::optional<WordMeasure::Entries> WordMeasure::ApartWords(const QString& text,
                                                            const std::vector<Word>& words) {
    Entries entries;
    QChar before;  // the space before the word, none before the first
    for (const Word& word : words) {
        const QStringView view = QStringView(text).mid(word.start, word.length);
        Known& known = KnownWord(view);
        if (!before.isNull() && !ApartFromSpace(known, view, false, before)) return std::nullopt;
        if (!word.after.isNull() && !ApartFromSpace(known, view, true, word.after))
            return std::nullopt;
        entries.push_back(&known);
        before = word.after;
    }
    return entries;
}

qreal WordMeasure::Overhang(QChar c) {
    const auto found = overhangs_.constFind(c.unicode());
    if (found != overhangs_.cend()) return *found;
    return *overhangs_.insert(c.unicode(), std::max<qreal>(0, -metrics_.rightBearing(c)));
}

qreal WordMeasure::Width(const QString& text) {
    const std::optional<std::vector<Word>> words = WordsOf(text, true);
    const std::optional<Entries> entries =
        words ? ApartWords(text, *words) : std::optional<Entries>();
    if (!entries) return metrics_.horizontalAdvance(text);
    qreal width = 0;
    for (std::size_t i = 0; i < words->size(); ++i) {
        const Word& word = (*words)[i];
        width += Shaped(*(*entries)[i], QStringView(text).mid(word.start, word.length)).width;
        if (!word.after.isNull()) width += SpaceWidth(word.after);
    }
    return width;
}

bool WordMeasure::Assemble(const QString& text) {
    if (!keepGlyphs_) return false;
    const std::optional<std::vector<Word>> words = WordsOf(text, true);
    const std::optional<Entries> entries =
        words ? ApartWords(text, *words) : std::optional<Entries>();
    if (!entries) return false;
    lineFace_ = QRawFont();
    lineGlyphs_.clear();
    linePositions_.clear();
    qreal x = 0;
    // Qt would shape the whole line in one face: a word or space from
    // another is left to Qt.
    const auto add = [&](const Known& shaped, qreal advance) {
        if (!shaped.face.isValid() || (lineFace_.isValid() && shaped.face != lineFace_))
            return false;
        lineFace_ = shaped.face;
        lineGlyphs_ += shaped.glyphs;
        for (const QPointF& at : shaped.positions) linePositions_.push_back(at + QPointF(x, 0));
        x += advance;
        return true;
    };
    for (std::size_t i = 0; i < words->size(); ++i) {
        const Word& word = (*words)[i];
        const Known& shaped =
            Shaped(*(*entries)[i], QStringView(text).mid(word.start, word.length));
        if (!add(shaped, shaped.width)) return false;
        // The spaces are drawn too, for a reader copying the text out of a
        // PDF to find them.
        if (word.after.isNull()) continue;
        if (!add(SpaceGlyphs(word.after), SpaceWidth(word.after))) return false;
    }
    return true;
}

std::optional<QGlyphRun> WordMeasure::Glyphs(const QString& text) {
    if (!Assemble(text)) return std::nullopt;
    QGlyphRun run;
    run.setRawFont(lineFace_);
    run.setGlyphIndexes(lineGlyphs_);
    run.setPositions(linePositions_);
    return run;
}

bool WordMeasure::Draw(QPainter& painter, QPointF start, const QString& text) {
    if (!Assemble(text)) return false;
    lineRun_.setRawFont(lineFace_);
    lineRun_.setRawData(lineGlyphs_.constData(), linePositions_.constData(),
                        static_cast<int>(lineGlyphs_.size()));
    painter.drawGlyphRun(start, lineRun_);
    return true;
}

std::optional<QStringList> WordMeasure::Lines(const QString& text, qreal width) {
    // A line breaks only at a plain space: a word of the line breaker is
    // one piece of the text or several joined by no-break spaces.
    const std::optional<std::vector<Word>> pieces = WordsOf(text, true);
    if (!pieces) return std::nullopt;
    for (const Word& piece : *pieces)
        if (!Unbreakable(QStringView(text).mid(piece.start, piece.length))) return std::nullopt;
    const std::optional<Entries> entries = ApartWords(text, *pieces);
    if (!entries) return std::nullopt;
    struct Breakable {
        qsizetype start, end;
        qreal width;
    };
    std::vector<Breakable> words;
    qreal overhang = 0;
    bool joined = false;
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        const Word& piece = (*pieces)[i];
        const QStringView view = QStringView(text).mid(piece.start, piece.length);
        Known& known = *(*entries)[i];
        if (known.overhang < 0) {
            known.overhang = 0;
            for (const QChar c : view) known.overhang = std::max(known.overhang, Overhang(c));
        }
        overhang = std::max(overhang, known.overhang);
        const qreal pieceWidth = Shaped(known, view).width;
        if (joined) {
            words.back().end = piece.start + piece.length;
            words.back().width += noBreakSpace_ + pieceWidth;
        } else {
            words.push_back({piece.start, piece.start + piece.length, pieceWidth});
        }
        joined = piece.after == QChar(QChar::Nbsp);
    }
    // Qt holds a line's width to 1/64 of a unit and adds the overhang of
    // the glyph at a break; a line that ends closer to the edge than that
    // may break either way, and is left to Qt.
    const qreal doubt = overhang + 1.0 / 32;
    const auto fits = [&](qreal line) -> std::optional<bool> {
        if (line + doubt < width) return true;
        if (line > width + 1.0 / 32) return false;
        return std::nullopt;
    };
    QStringList lines;
    for (std::size_t first = 0; first < words.size();) {
        qreal line = words[first].width;
        // A word wider than the line is broken inside by Qt.
        if (fits(line) != true) return std::nullopt;
        std::size_t end = first + 1;
        for (; end < words.size(); ++end) {
            const std::optional<bool> more = fits(line + space_ + words[end].width);
            if (!more) return std::nullopt;
            if (!*more) break;
            line += space_ + words[end].width;
        }
        lines << text.mid(words[first].start, words[end - 1].end - words[first].start);
        first = end;
    }
    return lines;
}

}  // namespace quindle::worksheet
