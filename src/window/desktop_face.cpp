#include "desktop_face.h"

#include <fontconfig/fontconfig.h>

#include <QFontInfo>
#include <QStringList>
#include <memory>

#include "face_cuts.h"

namespace quindle {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The generic family Qt adds, weakly, for a font's style hint.
const char* GenericFamilyOf(QFont::StyleHint hint) {
    switch (hint) {
        case QFont::SansSerif:
            return "sans-serif";
        case QFont::Serif:
            return "serif";
        case QFont::TypeWriter:
        case QFont::Monospace:
            return "monospace";
        case QFont::Cursive:
            return "cursive";
        case QFont::Fantasy:
            return "fantasy";
        default:
            return nullptr;
    }
}

// The languages fontconfig assumes for this process (from LANG and its
// kind), which Qt names when it asks for a font's fallbacks.
void AddDefaultLanguage(FcPattern* pattern) {
    const Pattern defaults(FcPatternCreate());
    FcDefaultSubstitute(defaults.get());
    FcChar8* language = nullptr;
    if (FcPatternGetString(defaults.get(), FC_LANG, 0, &language) == FcResultMatch)
        FcPatternAddString(pattern, FC_LANG, language);
}

// The pattern Qt sorts the installed faces by to find one for a family it
// does not have, as for the generic "Sans Serif": the family, its slant, the
// process's language and the style hint's generic family.
Pattern PatternOf(const QFont& font) {
    Pattern pattern(FcPatternCreate());
    const QByteArray family = font.families().value(0, font.family()).toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.constData()));
    const int slant = font.style() == QFont::StyleItalic    ? FC_SLANT_ITALIC
                      : font.style() == QFont::StyleOblique ? FC_SLANT_OBLIQUE
                                                            : FC_SLANT_ROMAN;
    FcPatternAddInteger(pattern.get(), FC_SLANT, slant);
    AddDefaultLanguage(pattern.get());
    if (const char* generic = GenericFamilyOf(font.styleHint())) {
        FcValue value;
        value.type = FcTypeString;
        value.u.s = reinterpret_cast<const FcChar8*>(generic);
        FcPatternAddWeak(pattern.get(), FC_FAMILY, value, FcTrue);
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// The face fontconfig chooses for `font`, where the build cut that face for
// `language`, by the name Qt knows it by: the one in the desktop's language,
// which fontconfig too puts first. An empty string elsewhere.
QString CutFaceChosenFor(const QFont& font, QLocale::Language language) {
    const Pattern pattern = PatternOf(font);
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) return {};
    QStringList names;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i)
        names << QString::fromUtf8(reinterpret_cast<const char*>(name));
    for (const QString& each : names)
        if (!FaceCutFamily(language, each).isEmpty()) return names.first();
    return {};
}

}  // namespace

QString DesktopFaceName(const QFont& desktop, QLocale::Language language) {
    if (HasFaceCut(language))
        if (const QString cut = CutFaceChosenFor(desktop, language); !cut.isEmpty()) return cut;
    return QFontInfo(desktop).family();
}

}  // namespace quindle
