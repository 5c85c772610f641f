// Widths of a sheet's texts word by word. A sheet of a thousand exercises
// measures thousands of texts made of the same few words and numbers, and
// shaping each text whole costs far more than adding up widths already
// known. Only texts whose width is exactly the sum of their words' are
// measured so; every other text is left to Qt, whole. The glyphs each word
// was shaped into are kept, so that such a text is drawn from them without
// being shaped again.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quindle::worksheet {

class WordMeasure {
public:
    // Where `keepGlyphs`, each word's glyphs are kept for Glyphs; a layout
    // that is never drawn only needs the widths, which cost less.
    WordMeasure(const QFont& font, const QPaintDevice& device, bool keepGlyphs = true);

    // The width of `text` on one line, as QFontMetricsF::horizontalAdvance
    // gives it.
    qreal Width(const QString& text);

    // The lines Qt's line breaker makes of `text` at `width`, between words
    // (see WrappedLines), or none where this cannot tell them for certain:
    // a letter or sign it does not know the breaking of, a word wider than
    // the line, or a line that ends within a glyph's overhang of the edge.
    std::optional<QStringList> Lines(const QString& text, qreal width);

    // The glyphs of `text` on one line, its words' and spaces' one after the
    // other, placed from the start of its baseline as Qt places them when it
    // shapes the text whole, or none where the text is not measured as the
    // sum of its words, its glyphs come from more than one face or they
    // are not kept.
    std::optional<QGlyphRun> Glyphs(const QString& text);

    // Draws `text` on one line from those glyphs, in one run, its baseline
    // starting at `start`; false, drawing nothing, where Glyphs gives none.
    // A sheet draws thousands of lines, so each is put together in buffers
    // kept from one line to the next.
    bool Draw(QPainter& painter, QPointF start, const QString& text);

    // Lets go of the device measured on, which a layout drawn later may
    // outlive: a word not shaped by then is left to Qt to draw.
    void ForgetDevice() { device_ = nullptr; }

private:
    struct Word {
        qsizetype start, length;
        QChar after;  // the space after it, none after the last
    };
    // The words of `text` with one space between each (a no-break space
    // too, where `alsoAtNoBreakSpaces`), or none where the text is not so
    // made or has a letter this class does not add up.
    static std::optional<std::vector<Word>> WordsOf(const QString& text, bool alsoAtNoBreakSpaces);
    // A word as Qt shapes it alone: its width, and its glyphs where they
    // are kept and one face draws them all; and whether it is set apart
    // from each kind of space after or before it, as far as known.
    struct Known {
        qreal width = -1;     // below 0 until the word is measured
        bool shaped = false;  // whether its glyphs were asked for
        QRawFont face;        // not valid where the word's glyphs are not kept
        QList<quint32> glyphs;
        QList<QPointF> positions;  // from the word's start, on its baseline
        std::array<signed char, 4> apart{-1, -1, -1, -1};
        qreal overhang = -1;  // its letters' most, below 0 until asked
    };
    Known& KnownWord(QStringView word);
    // The word's entry, shaped, with its glyphs where they are kept.
    const Known& Shaped(Known& known, QStringView word);
    // The width of a word whose glyphs are never drawn.
    qreal WidthOnly(QStringView word);
    void Shape(Known& known, const QString& word) const;
    // The entries of the words of `text`, or none where a word is not set
    // as it would be alone beside the space between it and the next.
    using Entries = QVarLengthArray<Known*, 16>;
    std::optional<Entries> ApartWords(const QString& text, const std::vector<Word>& words);
    // Puts the glyphs of `text` together in the line's buffers, as Glyphs
    // gives them; false where it gives none.
    bool Assemble(const QString& text);
    // Whether no kerning or other shaping joins `word` to the `space` after
    // it (or before it), so that the space's width can be added to the
    // word's.
    bool ApartFromSpace(Known& known, QStringView word, bool spaceAfter, QChar space);
    // The same for the letters at a word's edge, tried once for every word
    // that ends (or starts) with them.
    bool EdgeApartFromSpace(QStringView edge, bool spaceAfter, QChar space);
    qreal SpaceWidth(QChar space);
    const Known& SpaceGlyphs(QChar space);
    // How far the glyph of `c` reaches past its advance, 0 where it does not.
    qreal Overhang(QChar c);

    QFont font_;
    const QPaintDevice* device_;
    bool keepGlyphs_;
    QFontMetricsF metrics_;
    qreal space_, noBreakSpace_;
    // Looked up by a view into the text, which makes no string.
    struct ViewHash {
        using is_transparent = void;
        std::size_t operator()(QStringView word) const { return qHash(word); }
    };
    std::unordered_map<QString, Known, ViewHash, std::equal_to<>> words_;
    // The two spaces' glyphs, which every line of several words draws.
    Known spaceGlyphs_, noBreakSpaceGlyphs_;
    QHash<quint64, bool> apart_;
    // The line being drawn.
    QRawFont lineFace_;
    QList<quint32> lineGlyphs_;
    QList<QPointF> linePositions_;
    QGlyphRun lineRun_;
    QHash<char16_t, qreal> overhangs_;
};

}  // namespace quindle::worksheet
