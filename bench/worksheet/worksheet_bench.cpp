// Times quindle-worksheet's work for one sheet, in memory so that the disk
// does not count: drawing and wording the exercises, laying out and writing
// the PDF, or writing the HTML. The floor is a bare Qt program that writes
// the same texts in the same fonts, one per line, with the same PDF writer,
// or appends them to one string: it measures nothing, wraps nothing and
// paginates by counting lines. Each case and its floor alternate, round by
// round; the fastest of the repetitions and the median of the rounds'
// ratios count.
#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "html_sheet.h"
#include "pdf_sheet.h"
#include "sheet.h"
#include "sheet_files.h"
#include "sheet_layout.h"
#include "sheet_painter.h"

namespace {

using namespace quindle::worksheet;

struct Text {
    FontRole font;
    QString text;
};

// Every text of the sheet in the order the sheet shows it, in its font.
std::vector<Text> TextsOf(const Sheet& sheet) {
    std::vector<Text> texts;
    for (const SheetVersion& version : sheet.versions) {
        texts.insert(texts.end(), {{FontRole::Title, sheet.title},
                                   {FontRole::Body, version.name},
                                   {FontRole::Body, sheet.nameField},
                                   {FontRole::Body, sheet.classField},
                                   {FontRole::Body, sheet.dateField}});
        for (const TestNote& test : sheet.tests)
            texts.insert(texts.end(),
                         {{FontRole::Body, test.description}, {FontRole::Example, test.example}});
        texts.insert(texts.end(), {{FontRole::Heading, sheet.exercisesHeading},
                                   {FontRole::Body, sheet.scoreLabel},
                                   {FontRole::Body, sheet.scoreTotal}});
        for (std::size_t i = 0; i < version.entries.size(); ++i) {
            texts.push_back({FontRole::Body, QString::number(i + 1) + QLatin1Char('.')});
            texts.push_back({FontRole::Body, version.entries[i].exercise});
        }
    }
    texts.push_back({FontRole::Heading, sheet.answerKeyHeading});
    for (const SheetVersion& version : sheet.versions) {
        texts.push_back({FontRole::Answer, version.keyName});
        for (std::size_t i = 0; i < version.entries.size(); ++i) {
            texts.push_back({FontRole::Body, QString::number(i + 1) + QLatin1Char('.')});
            texts.push_back({FontRole::Answer, version.entries[i].answer});
            texts.push_back({FontRole::Steps, version.entries[i].steps});
        }
    }
    return texts;
}

// A role's font naming its first face alone, as the sheet names it where
// that face draws every letter of the sheet, as Liberation Sans draws every
// letter of these English sheets: the floor pays no more for its fonts than
// the sheet does.
QFont FloorFont(FontRole role) {
    QFont font = FontOf(role);
    font.setFamilies({font.families().first()});
    return font;
}

void FloorPdf(const std::vector<Text>& texts, const QString& footer) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setPageSize(PageSizeOf(Paper::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    std::array<QFont, kFontRoles> fonts;
    for (std::size_t role = 0; role < kFontRoles; ++role)
        fonts[role] = FloorFont(static_cast<FontRole>(role));
    // Like the sheet's painter, the floor's sets a font only where the role
    // changes.
    std::optional<FontRole> current;
    const auto use = [&](FontRole role) {
        if (current == role) return;
        painter.setFont(fonts[static_cast<std::size_t>(role)]);
        current = role;
    };
    const int line = 260, top = 850, bottom = writer.height() - 1100;
    const auto drawFooter = [&] {
        use(FontRole::Footer);
        painter.drawText(850, writer.height() - 850, footer);
    };
    int y = top;
    for (const Text& text : texts) {
        if (y > bottom) {
            drawFooter();
            writer.newPage();
            y = top;
        }
        use(text.font);
        painter.drawText(850, y, text.text);
        y += line;
    }
    drawFooter();
    painter.end();
}

QByteArray FloorHtml(const std::vector<Text>& texts) {
    QString html;
    for (const Text& text : texts) html += text.text + QLatin1Char('\n');
    return html.toUtf8();
}

double Ms(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

// A case and its floor, timed in the same rounds.
struct Figures {
    double sheet = 1e300, floor = 1e300;
    std::vector<double> ratios;  // of each round, which a busy spell moves less

    void Add(double sheetMs, double floorMs) {
        sheet = std::min(sheet, sheetMs);
        floor = std::min(floor, floorMs);
        ratios.push_back(sheetMs / floorMs);
    }
    double MedianRatio() const {
        std::vector<double> sorted = ratios;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
};

// A single sheet of `count` exercises, or a class set of `versions` of them.
struct Case {
    int versions;
    int count;
};

void Report(const char* what, const Case& size, const Figures& figures) {
    const QByteArray exercises =
        size.versions == 1
            ? QByteArray::number(size.count)
            : QByteArray::number(size.versions) + " versions × " + QByteArray::number(size.count);
    std::printf("| %s | %s | %.2f | %.2f | %.2f | %.2f |\n", what, exercises.constData(),
                figures.sheet, figures.floor, figures.sheet / figures.floor, figures.MedianRatio());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // A single sheet at four counts, to show the cost linear in the count;
    // a class set grows with versions × exercises: 30 versions of 30 cost
    // three times 10 of 30, and about as much as one sheet of 900.
    const Case cases[] = {{1, 100}, {1, 250}, {1, 500}, {1, 1000}, {10, 30}, {30, 30}};
    constexpr int kSingles = 4;
    constexpr int kCases = 6;
    Figures pdf[kCases], html[kCases];
    // Rounds of one repetition each, so that a busy spell on a shared
    // machine falls on cases and floors alike.
    for (int round = 0; round < repetitions; ++round) {
        for (int c = 0; c < kCases; ++c) {
            SheetOptions options;
            options.kinds = {2};
            options.versions = cases[c].versions;
            options.count = cases[c].count;
            options.seed = 7;
            const Sheet prepared = ComposeSheet(options, QString());
            const std::vector<Text> texts = TextsOf(prepared);
            const double pdfMs = Ms([&] {
                QBuffer buffer;
                buffer.open(QIODevice::WriteOnly);
                buffer.write(PdfOf(ComposeSheet(options, QString())).value_or(QByteArray()));
            });
            pdf[c].Add(pdfMs, Ms([&] { FloorPdf(texts, prepared.keyFooter); }));
            const double htmlMs = Ms([&] {
                const QByteArray written = SheetHtml(ComposeSheet(options, {})).toUtf8();
                Q_UNUSED(written);
            });
            html[c].Add(htmlMs, Ms([&] { FloorHtml(texts); }));
        }
    }
    std::printf(
        "| sheet | exercises | fastest ms | floor ms | ratio | median ratio |\n"
        "|---|---|---|---|---|---|\n");
    for (int c = 0; c < kCases; ++c) Report("PDF", cases[c], pdf[c]);
    for (int c = 0; c < kCases; ++c) Report("HTML", cases[c], html[c]);
    // Linear in the count: each step's extra exercises cost what the last
    // step's did, the fixed cost of a sheet (fonts, writer) aside.
    std::printf("\nPDF ms per exercise between counts:");
    for (int c = 1; c < kSingles; ++c)
        std::printf(" %d-%d %.4f (floor %.4f)", cases[c - 1].count, cases[c].count,
                    (pdf[c].sheet - pdf[c - 1].sheet) / (cases[c].count - cases[c - 1].count),
                    (pdf[c].floor - pdf[c - 1].floor) / (cases[c].count - cases[c - 1].count));
    std::printf(
        "\n30 against 10 versions of 30 exercises: PDF %.2f times (floor %.2f), HTML %.2f times "
        "(floor %.2f)\n",
        pdf[5].sheet / pdf[4].sheet, pdf[5].floor / pdf[4].floor, html[5].sheet / html[4].sheet,
        html[5].floor / html[4].floor);
    return 0;
}
