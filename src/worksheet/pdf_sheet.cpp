#include "pdf_sheet.h"

#include <QPdfWriter>

#include "paper.h"
#include "sheet_layout.h"
#include "sheet_painter.h"

namespace quindle::worksheet {
namespace {

// Fine enough that text placed in its units keeps the fonts' own metrics.
constexpr int kResolution = 1200;

}  // namespace

bool WritePdf(const Sheet& sheet, SheetPart part, QIODevice& device) {
    QPdfWriter writer(&device);
    writer.setResolution(kResolution);
    writer.setPageSize(PageSizeOf(sheet.paper));
    // The sheet keeps its own margins, so the writer's coordinates are the
    // whole sheet of paper.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(sheet.title);
    writer.setCreator(QStringLiteral("Quindle " QUINDLE_VERSION));
    const SheetLayout layout =
        LayOutSheet(sheet, writer, PageSizeOf(sheet.paper).sizePixels(kResolution), part);
    return PaintPages(writer, layout, sheet.direction);
}

bool WritePdf(const Sheet& sheet, QIODevice& device) {
    return WritePdf(sheet, sheet.OwnPart(), device);
}

}  // namespace quindle::worksheet
