// The language of the trainer's texts: the desktop's, where the trainer has a
// translation for it, and English otherwise.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "i18n/qt_texts_on_demand.h"

namespace quindle {

// Which of `available` translations (language names as in the file names:
// "de", "pt_BR") serves a desktop that prefers `uiLanguages` (BCP 47 tags,
// most wanted first, as QLocale::uiLanguages() gives them). Empty where
// English, or no language the trainer has, comes first.
QString ChooseTranslation(const QStringList& uiLanguages, const QStringList& available);

// The trainer's translation and Qt's own, installed while this lives.
class InstalledTranslations {
public:
    InstalledTranslations();
    // Puts back the default locale and the digits found before Install.
    ~InstalledTranslations();
    InstalledTranslations(const InstalledTranslations&) = delete;
    InstalledTranslations& operator=(const InstalledTranslations&) = delete;

    // Installs the translation ChooseTranslation picks among those built into
    // the trainer, with Qt's translation of its own texts where the system
    // has one, and makes the locale of the desktop (`desktop`, or the tag of
    // `uiLanguages` that chose the language) the application's default, with
    // its digits where `desktop` is in that language. Installs nothing for
    // English. Returns the language installed.
    QString Install(const QStringList& uiLanguages, const QLocale& desktop = QLocale::system());

    // The translations built into the trainer, by language name.
    static QStringList Available();

private:
    QLocale defaultLocale;
    QTranslator own;
    std::unique_ptr<QtTextsOnDemand> qt;
};

}  // namespace quindle
