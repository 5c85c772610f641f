#include "language_rows.h"

#include <QLatin1Char>
#include <QTest>

namespace quindle::test_support {

void AddLanguageRows(WithEnglish withEnglish) {
    QTest::addColumn<QString>("language");
    if (withEnglish == WithEnglish::Yes) QTest::newRow("C") << QStringLiteral("C");
    for (const QString& language : InstalledTranslations::Available())
        QTest::newRow(qPrintable(language)) << language;
}

QString RowTranslation::Install(const QString& language) {
    Remove();
    installed_ = std::make_unique<InstalledTranslations>();
    // A desktop lists its user interface languages as tags ("pt-BR").
    return installed_->Install({QString(language).replace(QLatin1Char('_'), QLatin1Char('-'))});
}

}  // namespace quindle::test_support
