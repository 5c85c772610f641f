// Writing a sheet to its file: the PDF or the HTML form, through a temporary
// file beside the output that replaces it only once the sheet is complete.
#pragma once

#include <QIODevice>
#include <QString>
#include <optional>

#include "sheet.h"

namespace quindle::worksheet {

// The vector PDF of the sheet, with its fonts embedded.
bool WritePdf(const Sheet& sheet, QIODevice& device);

// The sheet as one self-contained HTML document with a print style sheet.
QString SheetHtml(const Sheet& sheet);

// Writes the sheet to `output` in `format`. A sheet that cannot be written
// leaves no file behind and an existing one as it was; the problem in one
// line, or nothing.
std::optional<QString> WriteSheetFile(const Sheet& sheet, SheetFormat format,
                                      const QString& output);

}  // namespace quindle::worksheet
