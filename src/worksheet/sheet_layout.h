// Where each word of a sheet goes: pages of text boxes and rules, measured
// with the fonts of the device the sheet is drawn for, so that no text
// leaves the page's margins and no exercise is split over two pages.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "sheet.h"
#include "sheet_fonts.h"
#include "word_measure.h"

namespace quindle::worksheet {

struct Block {
    bool rule = false;  // a line to write on, along the rectangle's bottom edge
    QRectF rect;        // in the device's units, laid out left to right
    QString text;
    FontRole font = FontRole::Body;
    // The text's lines as they wrap (none where it fits on one), the first
    // line's baseline below the rectangle's top, and the step to the next.
    QStringList lines;
    qreal baseline = 0;
    qreal lineHeight = 0;
    bool frame = false;  // a box drawn round the rectangle, such as the score's
};

// The part of a file a page belongs to: a version's pupil pages (the
// version's index from 0), the key, or a blank page that lets the next part
// start on an odd page, so that a double-sided print comes apart in copies.
inline constexpr int kKeyPart = -1;
inline constexpr int kBlankPart = -2;

// A run of one version's exercises (or of their answers) on a page, as the
// grid set them: what the HTML form needs to break its lists where the PDF
// breaks its pages.
struct EntryRun {
    std::size_t version = 0;
    std::size_t first = 0;  // the first entry's index in the version
    std::size_t count = 0;
    int columns = 1;
};

struct PageBlocks {
    std::vector<Block> blocks;
    int part = 0;
    std::vector<EntryRun> runs;
    QString footer;  // the footer's text with the page; empty on a blank page
};

struct SheetLayout {
    QSizeF page;       // the whole sheet of paper
    QRectF content;    // inside the margins
    SheetFonts fonts;  // what the blocks were measured in, and are drawn in
    std::vector<PageBlocks> pages;
    // Each role's words as they were shaped to measure them, which a line
    // made of them is drawn from without being shaped again; none where
    // Qt shapes every line as it draws it.
    std::shared_ptr<std::vector<WordMeasure>> words;
};

// Draws a block's text into `rect` in `font`, line by line as the layout
// wrapped it, from the glyphs of its role's `words` where they draw a line
// (none: Qt shapes each line). The painter's font must be `font` already:
// setting it costs Qt a search for its faces at the next text, so a painter
// sets it only where one block's role differs from the last one's.
void DrawBlockText(QPainter& painter, const QFont& font, const Block& block, const QRectF& rect,
                   WordMeasure* words = nullptr);

// What a layout is for: to be drawn, each line keeping the glyphs it was
// measured in, or only to tell where its pages break, as the HTML form
// asks, which needs no glyphs.
enum class LayoutUse { Drawing, PagesOnly };

// The pages of `part` of `sheet` on paper of `page` size, in the units of
// `device`, with every page's footer: each version's pages, each starting
// on an odd page, then the key, starting on an odd page too.
SheetLayout LayOutSheet(const Sheet& sheet, const QPaintDevice& device, QSizeF page, SheetPart part,
                        LayoutUse use = LayoutUse::Drawing);
// The pages of the sheet's own file.
SheetLayout LayOutSheet(const Sheet& sheet, const QPaintDevice& device, QSizeF page);

}  // namespace quindle::worksheet
