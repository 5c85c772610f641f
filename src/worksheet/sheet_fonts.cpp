#include "sheet_fonts.h"

#include <QGlyphRun>
#include <QLocale>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "i18n/script_faces.h"

namespace quindle::worksheet {
namespace {

// Breaks `text` into lines of `width`, as QPainter::drawText would, but
// breaking a word that is wider than a line instead of letting it run past
// the margin.
QStringList BreakLines(QTextLayout& layout, qreal width, Qt::LayoutDirection direction) {
    QTextOption option(Qt::AlignLeading | Qt::AlignTop);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << layout.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// The faces of the trainer's controls. Qt asks a font's first family for
// each script it sets, and sets Devanagari and Bengali only with a face's
// OpenType tables for them, which Liberation Sans lacks: asked first, it is
// refused with a warning on standard error for every font of the sheet. So a
// Hindi or Bengali sheet names its own face, which has the tables and the
// Latin letters and digits too, before Liberation Sans.
QStringList SheetFaces(QLocale::Language language) {
    QStringList faces = ScriptFaces(language);
    if (language == QLocale::Hindi || language == QLocale::Bengali) faces.move(1, 0);
    return faces;
}

// Liberation Sans, and the faces of the trainer's controls for the scripts it
// lacks, rather than whatever the system would pick for them: fontconfig
// gives Japanese kanji the first CJK face it finds, Korean's among them.
QFont MakeFont(FontRole role) {
    QFont font;
    font.setFamilies(SheetFaces(QLocale().language()));
    font.setHintingPreference(QFont::PreferNoHinting);
    switch (role) {
        case FontRole::Title:
            font.setPointSizeF(17);
            font.setBold(true);
            break;
        case FontRole::Heading:
            font.setPointSizeF(13);
            font.setBold(true);
            break;
        case FontRole::Example:
            font.setPointSizeF(11);
            font.setItalic(true);
            break;
        case FontRole::Answer:
            font.setPointSizeF(11);
            font.setBold(true);
            break;
        case FontRole::Steps:
            font.setPointSizeF(9.5);
            break;
        case FontRole::Footer:
            font.setPointSizeF(8);
            break;
        case FontRole::Body:
            font.setPointSizeF(11);
            break;
    }
    return font;
}

// The characters of `text` that draw something, each once: a role's
// texts repeat the same few letters, so that one layout tells for them all.
QString DrawnCharacters(const QString& text) {
    QSet<char32_t> seen;
    QString drawn;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Format || category == QChar::Other_Control ||
            QChar::isSpace(c) || seen.contains(c))
            continue;
        seen.insert(c);
        // Apart by spaces, so that no letter depends on its neighbour's shape.
        drawn += QString::fromUcs4(&c, 1) + QLatin1Char(' ');
    }
    return drawn;
}

}  // namespace

bool DrawsWhole(const QFont& font, const QString& text, const QPaintDevice& device) {
    QTextLayout layout(text, font, &device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // A character no face has is set as glyph 0, the font's empty box.
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return false;
    return true;
}

SheetFonts::SheetFonts() {
    for (std::size_t r = 0; r < kFontRoles; ++r) fonts_[r] = FontOf(static_cast<FontRole>(r));
}

SheetFonts::SheetFonts(const std::array<QString, kFontRoles>& texts, const QPaintDevice& device)
    : SheetFonts() {
    const std::optional<QString> sheet = SheetCharacters(texts);
    for (std::size_t r = 0; r < kFontRoles; ++r) {
        QFont& font = fonts_[r];
        if (sheet && NameFirstFaceOnly(font, *sheet, device)) continue;
        if (!font.italic()) continue;
        const QString drawn = DrawnCharacters(texts[r]);
        if (DrawsWhole(font, drawn, device)) continue;
        font.setItalic(false);
    }
}

std::optional<QString> SheetFonts::SheetCharacters(const std::array<QString, kFontRoles>& texts) {
    std::vector<bool> seen(0x10000);
    QString drawn;
    for (const QString& text : texts)
        for (const QChar c : text) {
            // A letter beyond the first plane is left to the fonts' fallbacks.
            if (c.isSurrogate()) return std::nullopt;
            if (seen[c.unicode()] || c.isSpace() || c.category() == QChar::Other_Format) continue;
            seen[c.unicode()] = true;
            drawn += c;
        }
    return drawn;
}

bool SheetFonts::NameFirstFaceOnly(QFont& font, const QString& drawn, const QPaintDevice& device) {
    const QString face = font.families().constFirst();
    QFont alone = font;
    alone.setFamilies({face});
    // Made for the device, so that the face loaded here is the one the
    // sheet is measured and drawn with.
    const QRawFont first = QRawFont::fromFont(QFont(alone, &device));
    if (first.familyName() != face || !std::all_of(drawn.cbegin(), drawn.cend(), [&](QChar c) {
            return first.supportsCharacter(c);
        }))
        return false;
    font = alone;
    return true;
}

SheetFonts SheetFonts::ForDevice(const QPaintDevice& device) const {
    SheetFonts made;
    for (std::size_t r = 0; r < kFontRoles; ++r) made.fonts_[r] = QFont(fonts_[r], &device);
    return made;
}

QStringList WrappedLines(const QFont& font, const QPaintDevice& device, qreal width,
                         const QString& text) {
    QTextLayout layout(text, font, &device);
    return BreakLines(layout, width, Qt::LeftToRight);
}

const QFont& FontOf(FontRole role) {
    // Made once for each language a process makes sheets in: a font names
    // the faces of the language that is the default locale's when it is made.
    static std::map<QLocale::Language, std::array<QFont, kFontRoles>> fonts;
    auto made = fonts.find(QLocale().language());
    if (made == fonts.end()) {
        std::array<QFont, kFontRoles> roles;
        for (std::size_t r = 0; r < kFontRoles; ++r) roles[r] = MakeFont(static_cast<FontRole>(r));
        made = fonts.emplace(QLocale().language(), roles).first;
    }
    return made->second[static_cast<std::size_t>(role)];
}

}  // namespace quindle::worksheet
