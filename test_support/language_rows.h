// The rows of a Qt Test table that runs once per language: every
// translation built into the trainer, and English ("C") where asked for.
#pragma once

#include <QString>
#include <memory>

#include "i18n/language_choice.h"

namespace quindle::test_support {

enum class WithEnglish { No, Yes };

// Adds a "language" column and one row a language to the current table.
void AddLanguageRows(WithEnglish withEnglish);

// The translation of one row's language, installed as a desktop in that
// language would have it. Installing another takes the last one out first, so
// that each row reads its own texts alone.
class RowTranslation {
public:
    // Installs the translation of `language` as a row names it ("pt_BR", or
    // "C" for English) and returns the language installed ("" for English).
    QString Install(const QString& language);
    // Takes it out, back to the program's own English texts and the locale
    // found before.
    void Remove() { installed_.reset(); }

private:
    std::unique_ptr<InstalledTranslations> installed_;
};

}  // namespace quindle::test_support
