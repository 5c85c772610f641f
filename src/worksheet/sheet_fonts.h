// The fonts of a sheet's texts and the breaking of a text into lines, as
// the layout measures them and the painter draws them.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>

namespace quindle::worksheet {

enum class FontRole { Title, Heading, Body, Example, Answer, Steps, Footer };
inline constexpr std::size_t kFontRoles = 7;

// The font of a role, in Liberation Sans, which the Debian package depends on,
// and the faces of the default locale's language for the scripts it lacks.
const QFont& FontOf(FontRole role);

// Whether `font`, with the faces Qt falls back to, has a glyph for every
// character of `text` on `device`.
bool DrawsWhole(const QFont& font, const QString& text, const QPaintDevice& device);

// The fonts of one sheet's roles: each role's own, except where its face and
// the fallbacks of that style lack letters of the role's texts. An italic
// face has fewer scripts than the upright one (Liberation Sans Italic has no
// Arabic, nor has any slanted face Debian installs beside it), so there the
// upright face of the same size stands in, and the letters are drawn whole.
class SheetFonts {
public:
    SheetFonts();  // the roles' own fonts
    // `texts` holds what each role will draw, indexed by the role.
    SheetFonts(const std::array<QString, kFontRoles>& texts, const QPaintDevice& device);

    const QFont& Of(FontRole role) const { return fonts_[static_cast<std::size_t>(role)]; }

    // The same fonts at `device`'s resolution. Qt gives a font of another
    // resolution a private copy each time it is measured or laid out for
    // the device, which finds its faces again, family by family; a font
    // made for the device once shares the faces it found.
    SheetFonts ForDevice(const QPaintDevice& device) const;

private:
    // Each character of `texts` once, none where one lies beyond the
    // first plane.
    static std::optional<QString> SheetCharacters(const std::array<QString, kFontRoles>& texts);
    // Where the first face of `font` draws every character of `drawn`,
    // `font` names it alone. Qt looks up the substitutes of every family a
    // font names each time a painter's font is set, at the next text; the
    // faces after the first are only asked for letters it lacks. The
    // characters are the whole sheet's: a role's line height is measured
    // on texts of other roles too.
    static bool NameFirstFaceOnly(QFont& font, const QString& drawn, const QPaintDevice& device);

    std::array<QFont, kFontRoles> fonts_;
};

// The lines of `text` wrapped at `width`: between words, and inside a word
// only where one word is wider than the line.
QStringList WrappedLines(const QFont& font, const QPaintDevice& device, qreal width,
                         const QString& text);

}  // namespace quindle::worksheet
