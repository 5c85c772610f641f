#include "sheet_layout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <optional>

#include "sheet_wording.h"
#include "word_measure.h"

namespace quindle::worksheet {
namespace {

constexpr qreal kMarginMm = 18;
constexpr qreal kColumnGapMm = 5;
constexpr qreal kAnswerRoomMm = 24;
constexpr int kMostColumns = 3;

// Measures and places blocks page after page. A sheet of a thousand
// exercises measures thousands of texts, so each role's metrics are made once.
class Placer {
public:
    // `sample` holds texts of the sheet's language: where its script comes
    // from a fallback face with a taller ascent or descent (Chinese from
    // WenQuanYi Micro Hei), the lines are made that much taller, so that no
    // glyph reaches over a margin or into the line above.
    // The words' glyphs are kept, for the lines to be drawn from, only
    // where `keepGlyphs`: a right-to-left sheet's lines are laid out again by
    // Qt as they are drawn, and a layout that tells where pages break is
    // not drawn at all.
    Placer(const QPaintDevice& device, QSizeF page, const QString& sample, const SheetFonts& fonts,
           bool keepGlyphs)
        : device(device), keepGlyphs(keepGlyphs) {
        layout.fonts = fonts.ForDevice(device);
        for (std::size_t role = 0; role < kFontRoles; ++role) {
            const QFont& font = layout.fonts.Of(static_cast<FontRole>(role));
            metrics.emplace_back(font, &device);
            measures->emplace_back(font, device, keepGlyphs);
            roleLines.push_back(LineOf(font, metrics.back(), sample));
        }
        layout.page = page;
        const qreal margin = Mm(kMarginMm);
        layout.content = QRectF(QPointF(margin, margin), page - QSizeF(2 * margin, 2 * margin));
        layout.pages.emplace_back();
        y = layout.content.top();
    }

    qreal Mm(qreal mm) const { return mm * device.logicalDpiY() / 25.4; }
    const QFontMetricsF& Metrics(FontRole role) const {
        return metrics[static_cast<std::size_t>(role)];
    }
    // Measuring shapes the text, which costs far more than a look-up: an
    // answer key repeats every exercise's number and many of its answers.
    qreal Width(FontRole role, const QString& text) const {
        QHash<QString, qreal>& known = widths[static_cast<std::size_t>(role)];
        const auto found = known.constFind(text);
        if (found != known.cend()) return *found;
        return *known.insert(text, (*measures)[static_cast<std::size_t>(role)].Width(text));
    }
    qreal LineHeight(FontRole role) const { return Metrics(role).leading() + LineOf(role).height; }
    // The ascent and the height of one line of the role's text.
    struct Line {
        qreal ascent;
        qreal height;
    };
    const Line& LineOf(FontRole role) const { return roleLines[static_cast<std::size_t>(role)]; }
    // The lines of a text that does not fit on one line of `width`, none
    // where it does; `natural` is its width on one line, where known.
    QStringList Lines(FontRole role, qreal width, const QString& text, qreal natural = -1) const {
        if (natural < 0) natural = Width(role, text);
        if (natural <= width) return {};
        if (std::optional<QStringList> lines =
                (*measures)[static_cast<std::size_t>(role)].Lines(text, width))
            return *lines;
        return WrappedLines(layout.fonts.Of(role), device, width, text);
    }
    qreal HeightOf(FontRole role, const QStringList& lines) const {
        return LineOf(role).height * std::max<qsizetype>(1, lines.size());
    }
    qreal Height(FontRole role, qreal width, const QString& text, qreal natural = -1) const {
        return HeightOf(role, Lines(role, width, text, natural));
    }

    // Keeps room for the footer below the body of every page.
    void ReserveFooter(qreal height) { bodyBottom = layout.content.bottom() - height; }

    // The top of a band `height` high: here, or on a new page when the band
    // would run into the footer. A band taller than a page starts a page.
    qreal Take(qreal height) {
        if (y + height > bodyBottom && y > layout.content.top()) NewPage();
        const qreal top = y;
        y += height;
        return top;
    }
    void Skip(qreal height) { y = std::min(y + height, bodyBottom); }
    void NewPage() {
        layout.pages.emplace_back().part = part;
        y = layout.content.top();
    }
    // Starts the pages of `next` on a page of their own, an odd one: a blank
    // page goes before it where the pages so far are odd in number.
    void StartPart(int next) {
        part = next;
        if (started) {
            if (layout.pages.size() % 2 == 1) {
                NewPage();
                layout.pages.back().part = kBlankPart;
            }
            NewPage();
        }
        layout.pages.back().part = part;
        started = true;
    }
    // A text in `rect`, wrapped into `lines` where it does not fit on one.
    void Text(FontRole role, const QRectF& rect, const QString& text, QStringList lines = {}) {
        layout.pages.back().blocks.push_back(
            {false, rect, text, role, lines, LineOf(role).ascent, LineOf(role).height});
    }
    // The layout, with the words its lines are drawn from where they are
    // kept. The device may be gone by the time it is drawn.
    SheetLayout Finished() {
        if (keepGlyphs) {
            for (WordMeasure& measure : *measures) measure.ForgetDevice();
            layout.words = measures;
        }
        return std::move(layout);
    }
    void Rule(const QRectF& rect) {
        layout.pages.back().blocks.push_back({true, rect, {}, {}, {}, 0, 0});
    }
    void Frame(const QRectF& rect) {
        layout.pages.back().blocks.push_back({false, rect, {}, {}, {}, 0, 0, true});
    }

    // A wrapped paragraph across the whole width.
    void Paragraph(FontRole role, const QString& text) {
        const qreal width = layout.content.width();
        const QStringList lines = Lines(role, width, text);
        const qreal height = HeightOf(role, lines);
        Text(role, QRectF(layout.content.left(), Take(height), width, height), text, lines);
    }

    const QPaintDevice& device;
    const bool keepGlyphs;
    std::vector<QFontMetricsF> metrics;
    std::vector<Line> roleLines;

private:
    mutable std::array<QHash<QString, qreal>, kFontRoles> widths;
    // Measures each text as the sum of its words where it can; handed on
    // with the layout, whose lines are drawn from its words' glyphs.
    std::shared_ptr<std::vector<WordMeasure>> measures =
        std::make_shared<std::vector<WordMeasure>>();

    Line LineOf(const QFont& font, const QFontMetricsF& primary, const QString& sample) const {
        QTextLayout layout(sample, font, &device);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const qreal ascent = std::max(primary.ascent(), line.isValid() ? line.ascent() : 0);
        const qreal descent = std::max(primary.descent(), line.isValid() ? line.descent() : 0);
        return {ascent, ascent + descent};
    }

public:
    SheetLayout layout;
    qreal y = 0;
    qreal bodyBottom = 0;
    int part = 0;
    bool started = false;
};

// The pupil's three fields on one line: a name takes half of it.
void PlaceFields(Placer& placer, const Sheet& sheet) {
    const QRectF& content = placer.layout.content;
    const qreal gap = placer.Mm(kColumnGapMm);
    const qreal height = placer.LineHeight(FontRole::Body) * 1.8;
    const qreal top = placer.Take(height);
    const qreal widths[] = {0.5, 0.25, 0.25};
    const QString labels[] = {sheet.nameField, sheet.classField, sheet.dateField};
    qreal x = content.left();
    for (int i = 0; i < 3; ++i) {
        const qreal field = widths[i] * (content.width() - 2 * gap);
        const qreal label =
            std::min(placer.Width(FontRole::Body, labels[i]) + placer.Mm(1), field / 2);
        const qreal line = placer.LineHeight(FontRole::Body);
        placer.Text(FontRole::Body, QRectF(x, top + height - line, label, line), labels[i]);
        placer.Rule(QRectF(x + label, top, field - label, height));
        x += field + gap;
    }
}

// One cell of a grid: its number, its first text and what goes under it.
struct Cell {
    QString label, first, second;
};

struct Grid {
    FontRole first, second;
    bool answerRoom;  // a line to write the answer on, right of the first text
    qreal rowGap;
    // At least this many columns, the second text wrapping in them, while
    // the first still fits on its line: an answer key's steps may take two
    // lines where a page of one column would hold half as many answers.
    int fewestColumns;
};

// How many columns of `natural` width the content holds, within the bounds.
int ColumnsFor(const Placer& placer, qreal natural) {
    const qreal gap = placer.Mm(kColumnGapMm);
    return std::clamp(static_cast<int>((placer.layout.content.width() + gap) / (natural + gap)), 1,
                      kMostColumns);
}

// A cell as laid out: its texts' lines, the width they wrap in, and where
// its answer's line stands.
struct PlannedCell {
    QStringList first, second;
    qreal textRoom = 0;
    bool lineBelow = false;
};

struct PlannedRow {
    std::vector<PlannedCell> cells;
    qreal height = 0;
};

// How many of the rows from `from` on fit on the page from `top` down,
// each followed by `gap`, as Placer::Take and Skip place them; 0 where the
// first does not fit below other text.
std::size_t RowsThatFit(const Placer& placer, const std::vector<PlannedRow>& rows, std::size_t from,
                        qreal top, qreal gap) {
    std::size_t count = 0;
    for (qreal y = top; from + count < rows.size(); ++count) {
        const qreal height = rows[from + count].height;
        if (y + height > placer.bodyBottom && (count > 0 || y > placer.layout.content.top())) break;
        y = std::min(y + height + gap, placer.bodyBottom);
    }
    return count;
}

// How many rows go on each page: as many pages as filling them would
// take, and the rows spread evenly over them, so that no last page holds a
// handful. A page takes no more than its share of the rows still to place,
// nor more than it holds; the first page's share may be smaller where the
// header leaves less room, and a 0 starts the rows on a new page.
std::vector<std::size_t> RowsPerPage(const Placer& placer, const std::vector<PlannedRow>& rows,
                                     qreal gap) {
    const qreal top = placer.layout.content.top();
    std::size_t pages = 0;
    for (std::size_t placed = 0; placed < rows.size(); ++pages)
        placed += RowsThatFit(placer, rows, placed, pages == 0 ? placer.y : top, gap);
    std::vector<std::size_t> counts;
    for (std::size_t placed = 0; placed < rows.size();) {
        const std::size_t left = std::max<std::size_t>(1, pages - counts.size());
        const std::size_t share = (rows.size() - placed + left - 1) / left;
        const std::size_t room =
            RowsThatFit(placer, rows, placed, counts.empty() ? placer.y : top, gap);
        counts.push_back(std::min(share, room));
        placed += counts.back();
    }
    return counts;
}

// Cells in rows across as many columns as the widest cell allows, each row
// whole on one page and the rows spread evenly over their pages. Where the
// answer's line beside the widest exercise leaves room for one column only,
// two columns are set, and an exercise too wide for its line beside it has
// the line under it.
// Notes that the page being filled holds the cells from `first` on, `count`
// of them, of `version`, extending the page's last run where it goes on.
void NoteRun(Placer& placer, std::size_t version, std::size_t first, std::size_t count,
             int columns) {
    std::vector<EntryRun>& runs = placer.layout.pages.back().runs;
    if (!runs.empty() && runs.back().version == version &&
        runs.back().first + runs.back().count == first) {
        runs.back().count += count;
        return;
    }
    runs.push_back({version, first, count, columns});
}

void PlaceGrid(Placer& placer, const std::vector<Cell>& cells, const Grid& grid,
               std::size_t version) {
    const QRectF& content = placer.layout.content;
    qreal labelWidth = 0, firstWidth = 0, secondWidth = 0;
    // Each text is measured once: its width on one line decides its height.
    std::vector<std::pair<qreal, qreal>> natural;
    natural.reserve(cells.size());
    for (const Cell& cell : cells) {
        natural.emplace_back(placer.Width(grid.first, cell.first),
                             placer.Width(grid.second, cell.second));
        labelWidth = std::max(labelWidth, placer.Width(FontRole::Body, cell.label));
        firstWidth = std::max(firstWidth, natural.back().first);
        secondWidth = std::max(secondWidth, natural.back().second);
    }
    labelWidth += placer.Mm(1.5);
    const qreal gap = placer.Mm(kColumnGapMm);
    const qreal answerLine = placer.Mm(kAnswerRoomMm);
    const qreal room = grid.answerRoom ? answerLine + placer.Mm(2) : 0;
    int columns =
        ColumnsFor(placer, labelWidth + std::max(firstWidth, secondWidth) + room + placer.Mm(1));
    bool someBelow = false;
    if (grid.answerRoom && columns == 1 &&
        ColumnsFor(placer, labelWidth + std::max(firstWidth, answerLine) + placer.Mm(1)) > 1) {
        someBelow = true;
        columns = ColumnsFor(placer, labelWidth + std::max(firstWidth, answerLine) + placer.Mm(1));
    }
    if (columns < grid.fewestColumns) {
        const qreal narrow =
            (content.width() - (grid.fewestColumns - 1) * gap) / grid.fewestColumns;
        if (labelWidth + firstWidth + room + placer.Mm(1) <= narrow) columns = grid.fewestColumns;
    }
    const qreal cellWidth = (content.width() - (columns - 1) * gap) / columns;
    const qreal below = placer.LineHeight(FontRole::Body) * 1.4;

    std::vector<PlannedRow> rows;
    for (std::size_t row = 0; row < cells.size(); row += static_cast<std::size_t>(columns)) {
        const std::size_t end = std::min(cells.size(), row + static_cast<std::size_t>(columns));
        PlannedRow& planned = rows.emplace_back();
        for (std::size_t i = row; i < end; ++i) {
            PlannedCell cell;
            cell.lineBelow =
                someBelow && labelWidth + natural[i].first + room + placer.Mm(1) > cellWidth;
            const qreal beside = cell.lineBelow ? 0 : room;
            cell.textRoom = std::max(cellWidth - labelWidth - beside, cellWidth / 3);
            cell.first = placer.Lines(grid.first, cell.textRoom, cells[i].first, natural[i].first);
            cell.second =
                placer.Lines(grid.second, cell.textRoom, cells[i].second, natural[i].second);
            const qreal second =
                cells[i].second.isEmpty() ? 0 : placer.HeightOf(grid.second, cell.second);
            planned.height = std::max(planned.height, placer.HeightOf(grid.first, cell.first) +
                                                          second + (cell.lineBelow ? below : 0));
            planned.cells.push_back(std::move(cell));
        }
    }

    std::size_t next = 0;
    const std::vector<std::size_t> perPage = RowsPerPage(placer, rows, grid.rowGap);
    for (std::size_t page = 0; page < perPage.size(); ++page) {
        if (page > 0) placer.NewPage();
        for (std::size_t r = 0; r < perPage[page]; ++r, ++next) {
            const PlannedRow& row = rows[next];
            const qreal top = placer.Take(row.height);
            const std::size_t firstCell = next * static_cast<std::size_t>(columns);
            NoteRun(placer, version, firstCell, row.cells.size(), columns);
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                const Cell& cell = cells[firstCell + c];
                const PlannedCell& planned = row.cells[c];
                const qreal x = content.left() + static_cast<qreal>(c) * (cellWidth + gap);
                const qreal first = placer.HeightOf(grid.first, planned.first);
                placer.Text(FontRole::Body, QRectF(x, top, labelWidth, first), cell.label);
                placer.Text(grid.first, QRectF(x + labelWidth, top, planned.textRoom, first),
                            cell.first, planned.first);
                if (!cell.second.isEmpty())
                    placer.Text(grid.second,
                                QRectF(x + labelWidth, top + first, planned.textRoom,
                                       placer.HeightOf(grid.second, planned.second)),
                                cell.second, planned.second);
                if (planned.lineBelow)
                    placer.Rule(QRectF(x + labelWidth, top + first, answerLine, below));
                else if (grid.answerRoom)
                    placer.Rule(QRectF(x + cellWidth - answerLine, top, answerLine, first));
            }
            placer.Skip(grid.rowGap);
        }
    }
}

// The footer of a part's pages, without the page.
QString FooterOf(const Sheet& sheet, int part) {
    return part == kKeyPart ? sheet.keyFooter
                            : sheet.versions[static_cast<std::size_t>(part)].footer;
}

// Every page's footer, counting the pages of its part: a pupil's copy is
// "page 1 of 2" whichever version it is. A blank page stays blank.
void PlaceFooters(Placer& placer, const Sheet& sheet, qreal height) {
    const QRectF& content = placer.layout.content;
    std::vector<PageBlocks>& pages = placer.layout.pages;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const int part = pages[page].part;
        if (part == kBlankPart) continue;
        const auto samePart = [&](const PageBlocks& other) { return other.part == part; };
        const auto number = std::count_if(pages.begin(), pages.begin() + page + 1, samePart);
        const auto count = std::count_if(pages.begin(), pages.end(), samePart);
        const QString text = FooterOf(sheet, part) + QStringLiteral(" · ") +
                             SheetWording::PageOf(static_cast<std::int32_t>(number),
                                                  static_cast<std::int32_t>(count), sheet.digits);
        const QStringList lines = placer.Lines(FontRole::Footer, content.width(), text);
        pages[page].footer = text;
        pages[page].blocks.push_back(
            {false, QRectF(content.left(), content.bottom() - height, content.width(), height),
             text, FontRole::Footer, lines, placer.LineOf(FontRole::Footer).ascent,
             placer.LineOf(FontRole::Footer).height});
    }
}

// Qt places a text's glyphs in 1/64 of a unit from where the text starts,
// cut to that grid towards zero; a glyph run's positions are added to its
// start first and cut each on its own. Cut first, the start gives each glyph
// of the run (at whole 1/64ths from it) the place drawing the text gives it.
QPointF OnGlyphGrid(QPointF start) {
    const auto cut = [](qreal at) { return static_cast<int>(at * 64) / qreal(64); };
    return {cut(start.x()), cut(start.y())};
}

QString Label(std::size_t index, const NumberScript& digits) {
    return digits.Shown(QString::number(index + 1)) + QLatin1Char('.');
}

}  // namespace

void DrawBlockText(QPainter& painter, const QFont& font, const Block& block, const QRectF& rect,
                   WordMeasure* words) {
    if (painter.layoutDirection() == Qt::RightToLeft) {
        // Bidirectional text is left to Qt's layout, aligned to the right.
        QTextLayout layout(block.text, font, painter.device());
        QTextOption option(Qt::AlignRight | Qt::AlignTop);
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        qreal y = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(rect.width());
            line.setPosition(QPointF(0, y));
            y += block.lineHeight;
        }
        layout.endLayout();
        layout.draw(&painter, rect.topLeft());
        return;
    }
    // Drawn line by line as laid out, which costs no second layout: from the
    // words' glyphs where they make the line, which shapes nothing again, and
    // otherwise by Qt in the painter's font, which the caller set to `font`.
    const QPointF first(rect.left(), rect.top() + block.baseline);
    const qsizetype count = std::max<qsizetype>(1, block.lines.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF start = first + QPointF(0, i * block.lineHeight);
        const QString& line = block.lines.isEmpty() ? block.text : block.lines[i];
        if (!words || !words->Draw(painter, OnGlyphGrid(start), line))
            painter.drawText(start, line);
    }
}

namespace {

// What each font role draws of the sheet, for the faces to be chosen by.
std::array<QString, kFontRoles> RoleTexts(const Sheet& sheet) {
    std::array<QString, kFontRoles> texts;
    const auto add = [&](FontRole role, const QString& text) {
        texts[static_cast<std::size_t>(role)] += text;
    };
    add(FontRole::Title, sheet.title);
    add(FontRole::Heading, sheet.exercisesHeading + sheet.answerKeyHeading);
    add(FontRole::Body,
        sheet.nameField + sheet.classField + sheet.dateField + sheet.scoreLabel + sheet.scoreTotal);
    for (const TestNote& test : sheet.tests) {
        add(FontRole::Body, test.description);
        add(FontRole::Example, test.example);
    }
    // The cells' numbers and the footers' separator, which no text holds.
    add(FontRole::Body, sheet.digits.Shown(QStringLiteral("0123456789")) + QLatin1Char('.'));
    add(FontRole::Footer,
        sheet.keyFooter + QStringLiteral(" · ") + SheetWording::PageOf(1, 1, sheet.digits));
    for (const SheetVersion& version : sheet.versions) {
        add(FontRole::Body, version.name);
        add(FontRole::Answer, version.keyName);
        add(FontRole::Footer, version.footer);
        for (const SheetEntry& entry : version.entries) {
            add(FontRole::Body, entry.exercise);
            add(FontRole::Answer, entry.answer);
            add(FontRole::Steps, entry.steps);
        }
    }
    return texts;
}

// The line of the exercises' heading, with the score box at its other end:
// "Score: ____ / 20".
void PlaceHeadingWithScore(Placer& placer, const Sheet& sheet) {
    const QRectF& content = placer.layout.content;
    const qreal line = placer.LineHeight(FontRole::Body);
    const qreal pad = placer.Mm(2);
    const qreal label = placer.Width(FontRole::Body, sheet.scoreLabel);
    const qreal total = placer.Width(FontRole::Body, sheet.scoreTotal);
    const qreal blank = placer.Mm(18);
    const qreal width = pad + label + placer.Mm(1.5) + blank + placer.Mm(1.5) + total + pad;
    const qreal height = std::max(placer.LineHeight(FontRole::Heading), line * 1.8);
    const qreal top = placer.Take(height);
    const qreal heading = placer.LineHeight(FontRole::Heading);
    placer.Text(FontRole::Heading,
                QRectF(content.left(), top + (height - heading) / 2,
                       content.width() - width - placer.Mm(kColumnGapMm), heading),
                sheet.exercisesHeading);
    const QRectF box(content.right() - width, top, width, height);
    placer.Frame(box);
    const qreal textTop = top + (height - line) / 2;
    qreal x = box.left() + pad;
    placer.Text(FontRole::Body, QRectF(x, textTop, label, line), sheet.scoreLabel);
    x += label + placer.Mm(1.5);
    placer.Rule(QRectF(x, textTop, blank, line));
    x += blank + placer.Mm(1.5);
    placer.Text(FontRole::Body, QRectF(x, textTop, total, line), sheet.scoreTotal);
}

// The room between rows of exercises to work them out in, in lines of text.
qreal WorkRoomLines(WorkRoom room) {
    switch (room) {
        case WorkRoom::Small:
            return 0.4;
        case WorkRoom::Medium:
            return 1.2;
        case WorkRoom::Large:
            return 4.5;
    }
    return 1.2;
}

// A version's pages: the title, the pupil's fields, what each test asks,
// the score box and the exercises.
void PlacePupilPages(Placer& placer, const Sheet& sheet, std::size_t index) {
    const SheetVersion& version = sheet.versions[index];
    const qreal line = placer.LineHeight(FontRole::Body);
    placer.Paragraph(FontRole::Title, sheet.title);
    if (!version.name.isEmpty()) placer.Paragraph(FontRole::Body, version.name);
    placer.Skip(placer.Mm(2));
    PlaceFields(placer, sheet);
    placer.Skip(placer.Mm(5));
    for (const TestNote& test : sheet.tests) {
        placer.Paragraph(FontRole::Body, test.description);
        placer.Paragraph(FontRole::Example, test.example);
        placer.Skip(placer.Mm(2));
    }
    placer.Skip(placer.Mm(3));
    PlaceHeadingWithScore(placer, sheet);
    placer.Skip(placer.Mm(2));
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < version.entries.size(); ++i)
        cells.push_back({Label(i, sheet.digits), version.entries[i].exercise, {}});
    PlaceGrid(placer, cells,
              {FontRole::Body, FontRole::Body, true, line * WorkRoomLines(sheet.room), 1}, index);
}

// The key: each version's answers with their steps under the version's
// name; in a file of its own, under the sheet's title.
void PlaceKey(Placer& placer, const Sheet& sheet, bool alone) {
    if (alone) {
        placer.Paragraph(FontRole::Title, sheet.title);
        placer.Skip(placer.Mm(3));
    }
    placer.Paragraph(FontRole::Heading, sheet.answerKeyHeading);
    placer.Skip(placer.Mm(2));
    for (std::size_t index = 0; index < sheet.versions.size(); ++index) {
        const SheetVersion& version = sheet.versions[index];
        if (!version.keyName.isEmpty()) {
            placer.Skip(placer.Mm(2));
            placer.Paragraph(FontRole::Answer, version.keyName);
            placer.Skip(placer.Mm(1.5));
        }
        std::vector<Cell> cells;
        for (std::size_t i = 0; i < version.entries.size(); ++i)
            cells.push_back(
                {Label(i, sheet.digits), version.entries[i].answer, version.entries[i].steps});
        PlaceGrid(placer, cells, {FontRole::Answer, FontRole::Steps, false, placer.Mm(2.5), 2},
                  index);
    }
}

}  // namespace

SheetLayout LayOutSheet(const Sheet& sheet, const QPaintDevice& device, QSizeF page) {
    return LayOutSheet(sheet, device, page, sheet.OwnPart());
}

SheetLayout LayOutSheet(const Sheet& sheet, const QPaintDevice& device, QSizeF page, SheetPart part,
                        LayoutUse use) {
    QString sample = sheet.title + sheet.exercisesHeading + sheet.answerKeyHeading +
                     sheet.nameField + sheet.keyFooter;
    for (const TestNote& test : sheet.tests) sample += test.description + test.example;
    Placer placer(device, page, sample, SheetFonts(RoleTexts(sheet), device),
                  use == LayoutUse::Drawing && sheet.direction == Qt::LeftToRight);
    // The footer's room is that of the longest footer a sheet can have.
    qreal footer = 0;
    for (int footerPart = kKeyPart; footerPart < static_cast<int>(sheet.versions.size());
         ++footerPart)
        footer =
            std::max(footer, placer.Height(FontRole::Footer, placer.layout.content.width(),
                                           FooterOf(sheet, footerPart) + QStringLiteral(" · ") +
                                               SheetWording::PageOf(9999, 9999, sheet.digits)));
    placer.ReserveFooter(footer + placer.Mm(4));

    if (part != SheetPart::Key)
        for (std::size_t version = 0; version < sheet.versions.size(); ++version) {
            placer.StartPart(static_cast<int>(version));
            PlacePupilPages(placer, sheet, version);
        }
    if (part != SheetPart::Pupils) {
        placer.StartPart(kKeyPart);
        PlaceKey(placer, sheet, part == SheetPart::Key);
    }
    PlaceFooters(placer, sheet, footer);
    return placer.Finished();
}

}  // namespace quindle::worksheet
