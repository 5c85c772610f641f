// A sheet's PDF form.
#pragma once

#include <QByteArray>
#include <optional>

#include "sheet.h"

namespace quindle::worksheet {

// The vector PDF of `part` of the sheet, with its fonts embedded; without
// a part, the sheet's own file. None where the painter fails.
std::optional<QByteArray> PdfOf(const Sheet& sheet, SheetPart part);
std::optional<QByteArray> PdfOf(const Sheet& sheet);

}  // namespace quindle::worksheet
