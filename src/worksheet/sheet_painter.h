// Draws laid-out pages with a QPainter: into the PDF writer, and into an
// image for the dialog's preview, from the same blocks.
#pragma once

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

#include "sheet_layout.h"

namespace quindle::worksheet {

// The blocks of page `index` where they are drawn: as laid out, or mirrored
// inside the margins for a right-to-left sheet.
std::vector<Block> PlacedBlocks(const SheetLayout& layout, std::size_t index,
                                Qt::LayoutDirection direction);

// Draws page `index` of `layout` in the painter's coordinates, which are
// the layout's units, as PlacedBlocks places it.
void PaintPage(QPainter& painter, const SheetLayout& layout, std::size_t index,
               Qt::LayoutDirection direction);

// Paints every page of `layout` onto `device`, each after the first on a page
// of its own; false where the device refuses a page or the painter.
bool PaintPages(QPagedPaintDevice& device, const SheetLayout& layout,
                Qt::LayoutDirection direction);

// The pages of `part` of the sheet as the PDF writer lays them out, for
// what is drawn or printed elsewhere to fall on the same pages.
SheetLayout LayOutAsPdf(const Sheet& sheet, SheetPart part, LayoutUse use = LayoutUse::Drawing);

// The sheet's pages for a preview, measured as the PDF writer measures them,
// so that the preview wraps as the file will.
SheetLayout LayOutForPreview(const Sheet& sheet);

// Page `index` of a preview's layout as a picture `width` pixels wide,
// white like paper.
QImage PreviewOfPage(const SheetLayout& layout, std::size_t index, Qt::LayoutDirection direction,
                     int width);

// The first page as a picture `width` pixels wide.
QImage PreviewOfFirstPage(const Sheet& sheet, int width);

}  // namespace quindle::worksheet
