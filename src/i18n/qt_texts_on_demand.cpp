#include "i18n/qt_texts_on_demand.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>

namespace quindle {

namespace {

// The texts the build took from Qt's catalogue into the start-up's part, as
// "context|source".
bool AskedAtStart(const char* context, const char* sourceText) {
    static const QStringList messages =
        QString::fromLatin1(QUINDLE_QT_START_MESSAGES).split(QLatin1Char(','));
    return messages.contains(QLatin1String(context) + QLatin1Char('|') + QLatin1String(sourceText));
}

}  // namespace

QtTextsOnDemand::QtTextsOnDemand(QString language) : language_(std::move(language)) {
    (void)start_.load(QStringLiteral("qtbase_start_") + language_, QStringLiteral(":/i18n"));
}

QString QtTextsOnDemand::translate(const char* context, const char* sourceText,
                                   const char* disambiguation, int n) const {
    if (!start_.isEmpty() && context && sourceText && AskedAtStart(context, sourceText))
        return start_.translate(context, sourceText, disambiguation, n);
    std::call_once(read_, [this] {
        // Qt's own where the system has it, which may be newer than any the
        // trainer carries, else the trainer's.
        if (!whole_.load(QLocale(language_), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            (void)whole_.load(QStringLiteral("qtbase_") + language_, QStringLiteral(":/i18n"));
    });
    return whole_.translate(context, sourceText, disambiguation, n);
}

}  // namespace quindle
