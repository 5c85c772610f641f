#include "i18n/language_choice.h"

#include <QCoreApplication>
#include <QLocale>

#include "i18n/number_script.h"

namespace quindle {

namespace {

// The build compiles each translation into the program as
// :/i18n/quindle_<language>.qm, and its catalogue of Qt's own texts, for a
// language Qt ships none in, as :/i18n/qtbase_<language>.qm.
const char* const kResourceFolder = ":/i18n";
const char* const kFilePrefix = "quindle_";

// Qt lays its widgets out from the right where a translation answers this
// message with "RTL"; named here so that every translation carries it, and
// the direction follows the trainer's own translation even where Qt's
// translations are not installed.
//: Translate this to "RTL" in a language written from right to left (Arabic,
//: Hebrew), to "LTR" in every other.
[[maybe_unused]] const char* const kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// A regional translation serves another region of its language only where
// both write the same script: Simplified Chinese is no Traditional Chinese.
bool SameScript(const QString& name, const QString& candidate) {
    return QLocale(name).script() == QLocale(candidate).script();
}

// The desktop's locale whose language the translation is in: the desktop's
// own where its language is the translation's, else the preferred language
// that chose the translation.
QLocale LocaleOfTranslation(const QString& language, const QStringList& uiLanguages,
                            const QLocale& desktop) {
    const QLocale::Language translated = QLocale(language).language();
    if (desktop.language() == translated) return desktop;
    for (const QString& tag : uiLanguages)
        if (QLocale(tag).language() == translated) return QLocale(tag);
    return QLocale(language);
}

}  // namespace

QString ChooseTranslation(const QStringList& uiLanguages, const QStringList& available) {
    for (const QString& tag : uiLanguages) {
        const QString name = QString(tag).replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        // English is the trainer's own language; "C" and malformed names
        // leave it English too.
        if (language == QLatin1String("en") || language == QLatin1String("C")) return QString();
        if (available.contains(name)) return name;
        if (available.contains(language)) return language;
        // A language with one regional translation, such as Portuguese with
        // pt_BR, takes it where no closer one exists.
        for (const QString& candidate : available)
            if (candidate.section(QLatin1Char('_'), 0, 0) == language &&
                SameScript(name, candidate))
                return candidate;
    }
    return QString();
}

QStringList InstalledTranslations::Available() {
    // The build's list, not a listing of the resource folder: reading that
    // folder costs the English start-up half a megabyte of memory.
    return QString::fromLatin1(QUINDLE_LANGUAGES).split(QLatin1Char(','));
}

InstalledTranslations::InstalledTranslations() : defaultLocale(QLocale()) {}

InstalledTranslations::~InstalledTranslations() {
    QLocale::setDefault(defaultLocale);
    NumberScript::SetCurrent(NumberScript());
}

QString InstalledTranslations::Install(const QStringList& uiLanguages, const QLocale& desktop) {
    const QString language = ChooseTranslation(uiLanguages, Available());
    if (language.isEmpty()) return language;
    // The widgets' locale, which the accessibility bus reports, so that a
    // screen reader can speak the language; the digits are the desktop's
    // where its language is the translation's, as a Moroccan desktop writes
    // 0-9 where an Egyptian one writes Arabic-Indic digits.
    const QLocale locale = LocaleOfTranslation(language, uiLanguages, desktop);
    QLocale::setDefault(locale);
    if (locale.language() == desktop.language()) NumberScript::SetCurrent(NumberScript(desktop));
    // Qt asks the translator installed last first: the trainer's own
    // translation, then Qt's texts, whose catalogue no start-up then reads
    // (qt_texts_on_demand.h).
    qt = std::make_unique<QtTextsOnDemand>(language);
    QCoreApplication::installTranslator(qt.get());
    if (own.load(QString::fromLatin1(kFilePrefix) + language, QString::fromLatin1(kResourceFolder)))
        QCoreApplication::installTranslator(&own);
    return language;
}

}  // namespace quindle
