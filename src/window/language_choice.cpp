#include "language_choice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace quindle {

namespace {

// The build compiles each translation into the program as
// :/i18n/quindle_<language>.qm.
const char* const kResourceFolder = ":/i18n";
const char* const kFilePrefix = "quindle_";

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
            if (candidate.section(QLatin1Char('_'), 0, 0) == language) return candidate;
    }
    return QString();
}

QStringList InstalledTranslations::Available() {
    // The build's list, not a listing of the resource folder: reading that
    // folder costs the English start-up half a megabyte of memory.
    return QString::fromLatin1(QUINDLE_LANGUAGES).split(QLatin1Char(','));
}

QString InstalledTranslations::Install(const QStringList& uiLanguages) {
    const QString language = ChooseTranslation(uiLanguages, Available());
    if (language.isEmpty()) return language;
    if (own.load(QString::fromLatin1(kFilePrefix) + language, QString::fromLatin1(kResourceFolder)))
        QCoreApplication::installTranslator(&own);
    // Qt's own texts (the answer field's context menu, the message box's
    // button) come from the system's Qt translations, where installed.
    if (qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    return language;
}

}  // namespace quindle
