#include "pdf_text.h"

#include <QProcess>

namespace quindle::test_support {

QString PdfText(const QString& pdf, const QStringList& options) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0)
        return QString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

}  // namespace quindle::test_support
