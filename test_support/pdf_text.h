// What a PDF reader takes from a PDF's text, as Poppler's pdftotext reads it.
#pragma once

#include <QString>
#include <QStringList>

namespace quindle::test_support {

// The text of `pdf` as `pdftotext [options] pdf -` prints it; a null string
// where pdftotext fails or takes longer than a minute.
QString PdfText(const QString& pdf, const QStringList& options = {});

}  // namespace quindle::test_support
