#include "marks_face.h"

#include <QFontDatabase>
#include <algorithm>
#include <string_view>

#include "i18n/script_faces.h"
#include "quindle_marks_face.h"

namespace quindle {

namespace {

bool loaded = false;

bool HoldsMark(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return MarksFaceCharacters().contains(c); });
}

}  // namespace

QString MarksFaceFamily() {
    return QStringLiteral("Quindle Marks");
}

QString MarksFaceCharacters() {
    return QString::fromRawData(reinterpret_cast<const QChar*>(marks_face::kMarks.data()),
                                qsizetype(marks_face::kMarks.size()));
}

// The window writes its numbers with the locale's percent sign (Egyptian
// Arabic's holds the Arabic letter mark) and may show its signs.
bool TextsHoldMarks(const QLocale& locale) {
    if (HoldsMark(locale.percent()) || HoldsMark(locale.negativeSign()) ||
        HoldsMark(locale.positiveSign()))
        return true;
    return std::any_of(marks_face::kTranslationsWithMarks.begin(),
                       marks_face::kTranslationsWithMarks.end(), [&](std::string_view name) {
                           const QString language = QString::fromLatin1(name.data(), name.size());
                           return QLocale(language).language() == locale.language();
                       });
}

// A mark that no face of a font's fallbacks carries makes Qt ask fontconfig
// about every installed family, for each font that meets it, before it draws
// nothing. Found in this face, it is drawn as nothing at once.
void LoadMarksFace() {
    if (loaded) return;
    loaded = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/quindle-marks.ttf")) != -1;
}

// Behind the face that draws the language's letters, which Qt asks first for
// each of them, and ahead of the faces of other scripts, each of which Qt
// would ask fontconfig about before it reached the marks.
QStringList WithMarksFace(QStringList faces, QLocale::Language language) {
    if (!loaded || faces.isEmpty()) return faces;
    const qsizetype script = faces.indexOf(ScriptFaces(language).value(1));
    faces.insert(script > 0 ? script + 1 : 1, MarksFaceFamily());
    return faces;
}

}  // namespace quindle
