#include "desktop_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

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

QStringList UiTranslators::Available() {
    QStringList languages;
    const QStringList files =
        QDir(QString::fromLatin1(kResourceFolder))
            .entryList({QString::fromLatin1(kFilePrefix) + QLatin1String("*.qm")});
    for (const QString& file : files) languages << file.mid(int(qstrlen(kFilePrefix))).chopped(3);
    return languages;
}

QString UiTranslators::Install(const QStringList& uiLanguages) {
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
