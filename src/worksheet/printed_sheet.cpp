#include "printed_sheet.h"

#include "paper.h"
#include "pdf_text_map.h"
#include "sheet_layout.h"
#include "sheet_painter.h"

namespace quindle::worksheet {
namespace {

// The PDF writer's resolution: text laid out in these units wraps exactly
// as it does in the saved file.
constexpr int kResolution = 1200;

}  // namespace

bool PrintSheet(const Sheet& sheet, SheetPart part, QPrinter& printer) {
    printer.setResolution(kResolution);
    // The sheet keeps its own margins inside the whole sheet of paper.
    printer.setFullPage(true);
    printer.setPageSize(PageSizeOf(sheet.paper));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setDocName(sheet.title);
    const SheetLayout layout =
        LayOutSheet(sheet, printer, PageSizeOf(sheet.paper).sizePixels(printer.resolution()), part);
    if (!PaintPages(printer, layout, sheet.direction)) return false;
    // Printed to a PDF file, the file's text reads as the saved sheet's.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return NameRadicalsByIdeographsIn(printer.outputFileName());
    return true;
}

}  // namespace quindle::worksheet
