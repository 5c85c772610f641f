#include "sheet_painter.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <optional>

namespace quindle::worksheet {
namespace {

QRectF Mirrored(const QRectF& rect, const QRectF& content) {
    QRectF mirrored = rect;
    mirrored.moveLeft(content.left() + content.right() - rect.right());
    return mirrored;
}

}  // namespace

std::vector<Block> PlacedBlocks(const SheetLayout& layout, std::size_t index,
                                Qt::LayoutDirection direction) {
    std::vector<Block> blocks = layout.pages[index].blocks;
    if (direction == Qt::RightToLeft)
        for (Block& block : blocks) block.rect = Mirrored(block.rect, layout.content);
    return blocks;
}

void PaintPage(QPainter& painter, const SheetLayout& layout, std::size_t index,
               Qt::LayoutDirection direction) {
    painter.setLayoutDirection(direction);
    QPen rule(Qt::black);
    rule.setWidthF(layout.content.width() / 1200);
    std::optional<FontRole> painterFont;
    // A left-to-right page is drawn from its own blocks, without a copy.
    std::vector<Block> mirrored;
    if (direction == Qt::RightToLeft) mirrored = PlacedBlocks(layout, index, direction);
    const std::vector<Block>& blocks =
        direction == Qt::RightToLeft ? mirrored : layout.pages[index].blocks;
    for (const Block& block : blocks) {
        const QRectF& rect = block.rect;
        if (block.rule) {
            painter.setPen(rule);
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            continue;
        }
        if (block.frame) {
            painter.setPen(rule);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
            continue;
        }
        painter.setPen(Qt::black);
        if (block.font != painterFont) {
            painter.setFont(layout.fonts.Of(block.font));
            painterFont = block.font;
        }
        // Lines start on the leading side, the right in a right-to-left sheet.
        DrawBlockText(painter, layout.fonts.Of(block.font), block, rect,
                      layout.words && direction == Qt::LeftToRight
                          ? &(*layout.words)[static_cast<std::size_t>(block.font)]
                          : nullptr);
    }
}

bool PaintPages(QPagedPaintDevice& device, const SheetLayout& layout,
                Qt::LayoutDirection direction) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (std::size_t page = 0; page < layout.pages.size(); ++page) {
        if (page > 0 && !device.newPage()) return false;
        PaintPage(painter, layout, page, direction);
    }
    return painter.end();
}

SheetLayout LayOutAsPdf(const Sheet& sheet, SheetPart part, LayoutUse use) {
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter metrics(&scratch);
    metrics.setResolution(1200);
    return LayOutSheet(sheet, metrics, PageSizeOf(sheet.paper).sizePixels(1200), part, use);
}

SheetLayout LayOutForPreview(const Sheet& sheet) {
    return LayOutAsPdf(sheet, sheet.OwnPart());
}

QImage PreviewOfPage(const SheetLayout& layout, std::size_t index, Qt::LayoutDirection direction,
                     int width) {
    const qreal scale = width / layout.page.width();
    QImage image(width, qRound(layout.page.height() * scale), QImage::Format_RGB32);
    // A font's size is in points of the device painted on, so the image is
    // given the writer's resolution and the scale does the rest.
    image.setDotsPerMeterX(qRound(1200 / 0.0254));
    image.setDotsPerMeterY(qRound(1200 / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    PaintPage(painter, layout, index, direction);
    return image;
}

QImage PreviewOfFirstPage(const Sheet& sheet, int width) {
    return PreviewOfPage(LayOutForPreview(sheet), 0, sheet.direction, width);
}

}  // namespace quindle::worksheet
