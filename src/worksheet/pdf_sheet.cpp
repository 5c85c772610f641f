#include "pdf_sheet.h"

#include <QBuffer>
#include <QPdfWriter>

#include "paper.h"
#include "pdf_text_map.h"
#include "sheet_layout.h"
#include "sheet_painter.h"

namespace quindle::worksheet {
namespace {

// Fine enough that text placed in its units keeps the fonts' own metrics.
constexpr int kResolution = 1200;

}  // namespace

std::optional<QByteArray> PdfOf(const Sheet& sheet, SheetPart part) {
    // Made whole in memory, so that its text maps can be mended before the
    // file is written.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    QPdfWriter writer(&written);
    writer.setResolution(kResolution);
    writer.setPageSize(PageSizeOf(sheet.paper));
    // The sheet keeps its own margins, so the writer's coordinates are the
    // whole sheet of paper.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(sheet.title);
    writer.setCreator(QStringLiteral("Quindle " QUINDLE_VERSION));
    const SheetLayout layout =
        LayOutSheet(sheet, writer, PageSizeOf(sheet.paper).sizePixels(kResolution), part);
    if (!PaintPages(writer, layout, sheet.direction)) return std::nullopt;
    QByteArray& pdf = written.buffer();
    NameRadicalsByIdeographs(pdf);
    return pdf;
}

std::optional<QByteArray> PdfOf(const Sheet& sheet) {
    return PdfOf(sheet, sheet.OwnPart());
}

}  // namespace quindle::worksheet
