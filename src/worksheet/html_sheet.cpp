#include "html_sheet.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include "i18n/script_faces.h"
#include "sheet_layout.h"
#include "sheet_painter.h"
#include "sheet_wording.h"

namespace quindle::worksheet {
namespace {

// A text as a CSS string, for the style sheet's generated content.
QString CssString(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\A "));
    escaped.replace(QLatin1Char('<'), QLatin1String("\\3C "));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// The CSS counter style that writes the sheet's digits, so that a page's
// number in the footer is written as every other number of the sheet.
QString CounterStyle(const NumberScript& digits) {
    switch (digits.Shown(QStringLiteral("0")).at(0).unicode()) {
        case 0x0660:
            return QStringLiteral("arabic-indic");
        case 0x06F0:
            return QStringLiteral("persian");
        case 0x0966:
            return QStringLiteral("devanagari");
        case 0x09E6:
            return QStringLiteral("bengali");
        default:
            return QStringLiteral("decimal");
    }
}

// The PDF's faces, in its order, for a browser that has them; Arial and the
// browser's own sans-serif face where it does not. The page's margin boxes
// name them too: a browser sets those in its own default (serif) face
// otherwise.
QString FontFamilies() {
    QStringList families;
    for (const QString& face : ScriptFaces(QLocale().language()))
        families << QLatin1Char('\'') + face + QLatin1Char('\'');
    return families.join(QStringLiteral(", ")) + QStringLiteral(", Arial, sans-serif");
}

// Where the pieces of the HTML print: on the pages the PDF lays the same
// part out on, each page named, so that the browser breaks where the PDF
// does and every page's footer counts the pages of its own part, as the
// PDF's does. A browser in print takes a break to a right-hand page as a
// plain page break (Chromium does), so the blank page that lets a part
// start on an odd page is one of the document's own.
QString PageClass(std::size_t page) {
    return QStringLiteral("page-%1").arg(page + 1);
}

// The page rules: each page's name, with its footer in the bottom margin; a
// blank page has none.
QString PageRules(const SheetLayout& layout) {
    QString rules;
    for (std::size_t page = 0; page < layout.pages.size(); ++page) {
        const QString name = PageClass(page);
        rules += QStringLiteral(".%1 { page: %1; }\n").arg(name);
        if (!layout.pages[page].footer.isEmpty())
            rules += QStringLiteral(
                         "@page %1 { @bottom-center { content: %2; font-family: %3;"
                         " font-size: 8pt; } }\n")
                         .arg(name, CssString(layout.pages[page].footer), FontFamilies());
    }
    return rules;
}

// The page a part's first entry of `version` prints on, where its heading goes.
std::size_t FirstPageOf(const SheetLayout& layout, int part, std::size_t version) {
    for (std::size_t page = 0; page < layout.pages.size(); ++page)
        if (layout.pages[page].part == part)
            for (const EntryRun& run : layout.pages[page].runs)
                if (run.version == version) return page;
    return 0;
}

// The blank pages that follow `part`, before the next part's odd page.
QString BlankPagesAfter(const SheetLayout& layout, int part) {
    QString html;
    for (std::size_t page = 1; page < layout.pages.size(); ++page)
        if (layout.pages[page].part == kBlankPart && layout.pages[page - 1].part == part)
            html += QStringLiteral("<div class=\"blank-page %1\" aria-hidden=\"true\"></div>\n")
                        .arg(PageClass(page));
    return html;
}

// A version's entries in `part` as lists of `listClass`, one for each page
// they print on, each in as many columns as the PDF's page sets them.
template <typename Item>
QString EntryLists(const Sheet& sheet, const SheetLayout& layout, int part, std::size_t version,
                   const QString& listClass, const QString& listStyle, Item item) {
    const std::vector<SheetEntry>& entries = sheet.versions[version].entries;
    QString html;
    for (std::size_t page = 0; page < layout.pages.size(); ++page) {
        if (layout.pages[page].part != part) continue;
        for (const EntryRun& run : layout.pages[page].runs) {
            if (run.version != version) continue;
            const QString start =
                run.first == 0 ? QString() : QStringLiteral(" start=\"%1\"").arg(run.first + 1);
            html += QStringLiteral("<ol class=\"%1 %2 columns-%3\"%4%5>\n")
                        .arg(listClass, PageClass(page), QString::number(run.columns), start,
                             listStyle);
            for (std::size_t entry = run.first; entry < run.first + run.count; ++entry)
                html += item(entries[entry]);
            html += QStringLiteral("</ol>\n");
        }
    }
    return html;
}

QString RoomBelowExercise(WorkRoom room) {
    switch (room) {
        case WorkRoom::Small:
            return QStringLiteral("0.4em");
        case WorkRoom::Medium:
            return QStringLiteral("1.2em");
        case WorkRoom::Large:
            return QStringLiteral("6em");
    }
    return QStringLiteral("1.2em");
}

QString StyleSheet(const Sheet& sheet, const SheetLayout& layout) {
    const QString size =
        sheet.paper == Paper::Letter ? QStringLiteral("letter") : QStringLiteral("A4");
    // In print the footer stands in every page's bottom margin, with the
    // page's number; the footers after each part are for the screen only,
    // where there are no pages, and would otherwise stand twice on a page.
    // Each version and the key start on a right-hand (odd) page, so that a
    // double-sided print comes apart in one copy per pupil: a browser that
    // honours the break to a right-hand page finds itself there already
    // after the sheet's own blank page. Each page's share of a list is set
    // in the PDF page's columns, under a header as tight as the PDF's and
    // in lines of the faces' own height, or it would not fit on its page.
    // The key is set in columns as in the PDF: its answers are short and
    // one column would take twice the pages. Printed, the text has the PDF's
    // sizes, so that a page holds as much as the PDF's.
    return QStringLiteral(
               "body { font-family: %2; line-height: 1.4;"
               " max-width: 50em; margin: 2em auto; padding: 0 1em; color: #000; background: #fff; "
               "}\n"
               ".fields { display: flex; gap: 2em; }\n"
               ".fields p { flex: 1; border-bottom: 1px solid; padding-top: 1em; }\n"
               ".fields p:first-child { flex: 2; }\n"
               ".exercises-heading { display: flex; justify-content: space-between;"
               " align-items: center; gap: 2em; }\n"
               ".score { border: 1px solid; padding: 0.3em 0.6em; margin: 0; white-space: nowrap; "
               "}\n"
               ".score-line { display: inline-block; min-width: 5em; border-bottom: 1px solid; }\n"
               "ol.exercises { columns: 17em; column-gap: 2em; }\n"
               "ol.answer-key { columns: 2; column-gap: 3em; }\n"
               "ol li { break-inside: avoid; margin-bottom: 1.2em; }\n"
               "ol.exercises li { margin-bottom: %3; }\n"
               "ol.answer-key li { margin-bottom: 0.6em; }\n"
               ".answer-room { display: inline-block; min-width: 7em; border-bottom: 1px solid; }\n"
               ".answer { font-weight: bold; }\n"
               ".steps { display: block; font-size: 0.9em; }\n"
               "footer { font-size: 0.8em; margin-top: 2em; }\n"
               ".blank-page { display: none; }\n"
               "@page { size: %1; margin: 18mm; }\n"
               "%4"
               "@media print {\n"
               "  body { max-width: none; margin: 0; padding: 0;"
               " font-size: 11pt; line-height: 1.3; }\n"
               "  h1 { font-size: 17pt; }\n"
               "  h2 { font-size: 13pt; }\n"
               "  .steps { font-size: 9.5pt; }\n"
               "  ol.answer-key li { margin-bottom: 2mm; line-height: 1.2; }\n"
               "  header h1, header p, .exercises-heading h2 { margin: 0; }\n"
               "  header h1 { margin-bottom: 2mm; }\n"
               "  .version-name { margin-top: -1mm; }\n"
               "  .fields { margin: 0 0 5mm; }\n"
               "  .fields p { padding-top: 0.8em; }\n"
               "  .example { margin-bottom: 2mm; }\n"
               "  .exercises-heading { margin: 3mm 0 2mm; }\n"
               "  ol.exercises { margin: 0; }\n"
               "  ol.exercises li { line-height: normal; }\n"
               "  section.answer-key h1 { margin: 0 0 3mm; }\n"
               "  section.answer-key h2 { margin: 0 0 2mm; }\n"
               "  section.answer-key h3 { font-size: 11pt; margin: 2mm 0 1.5mm; }\n"
               "  ol.answer-key { margin: 0; }\n"
               "  section.version + section.version, section.answer-key { break-before: page;"
               " break-before: recto; page-break-before: always; }\n"
               "  footer { display: none; }\n"
               "  .blank-page { display: block; height: 1px; }\n"
               "  ol.columns-1 { columns: 1; }\n"
               "  ol.columns-2 { columns: 2; }\n"
               "  ol.columns-3 { columns: 3; }\n"
               "}\n")
        .arg(size, FontFamilies(), RoomBelowExercise(sheet.room), PageRules(layout));
}

QString Footer(const QString& footer) {
    return QStringLiteral("<footer><p>%1</p></footer>\n").arg(footer.toHtmlEscaped());
}

// A list's numbers in the sheet's digits.
QString ListStyle(const Sheet& sheet) {
    const QString style = CounterStyle(sheet.digits);
    return style == QLatin1String("decimal")
               ? QString()
               : QStringLiteral(" style=\"list-style-type: %1\"").arg(style);
}

QString PupilPages(const Sheet& sheet, const SheetLayout& layout, std::size_t index) {
    const SheetVersion& version = sheet.versions[index];
    const int part = static_cast<int>(index);
    const QString id = QString::number(index + 1);
    const QString first = PageClass(FirstPageOf(layout, part, index));
    QString html =
        QStringLiteral(
            "<section class=\"version version-%1\">\n<header class=\"%3\">\n<h1>%2</h1>\n")
            .arg(id, sheet.title.toHtmlEscaped(), first);
    if (!version.name.isEmpty())
        html +=
            QStringLiteral("<p class=\"version-name\">%1</p>\n").arg(version.name.toHtmlEscaped());
    html += QStringLiteral("<div class=\"fields\"><p>%1</p><p>%2</p><p>%3</p></div>\n")
                .arg(sheet.nameField.toHtmlEscaped(), sheet.classField.toHtmlEscaped(),
                     sheet.dateField.toHtmlEscaped());
    for (const TestNote& test : sheet.tests)
        html += QStringLiteral(
                    "<p class=\"description\">%1</p>\n<p class=\"example\"><em>%2</em></p>\n")
                    .arg(test.description.toHtmlEscaped(), test.example.toHtmlEscaped());
    html +=
        QStringLiteral(
            "</header>\n<main>\n<section class=\"exercises\" aria-labelledby=\"exercises-%1\">\n"
            "<div class=\"exercises-heading %5\"><h2 id=\"exercises-%1\">%2</h2>"
            "<p class=\"score\">%3 <span class=\"score-line\"></span> %4</p></div>\n")
            .arg(id, sheet.exercisesHeading.toHtmlEscaped(), sheet.scoreLabel.toHtmlEscaped(),
                 sheet.scoreTotal.toHtmlEscaped(), first);
    html += EntryLists(sheet, layout, part, index, QStringLiteral("exercises"), ListStyle(sheet),
                       [](const SheetEntry& entry) {
                           return QStringLiteral(
                                      "<li>%1 <span class=\"answer-room\" "
                                      "aria-hidden=\"true\"></span></li>\n")
                               .arg(entry.exercise.toHtmlEscaped());
                       });
    return html + QStringLiteral("</section>\n</main>\n") + Footer(version.footer) +
           BlankPagesAfter(layout, part) + QStringLiteral("</section>\n");
}

QString AnswerKey(const Sheet& sheet, const SheetLayout& layout, bool alone) {
    const QString first = PageClass(FirstPageOf(layout, kKeyPart, 0));
    QString html =
        QStringLiteral("<section class=\"answer-key\" aria-labelledby=\"answer-key\">\n");
    if (alone)
        html +=
            QStringLiteral("<h1 class=\"%1\">%2</h1>\n").arg(first, sheet.title.toHtmlEscaped());
    html += QStringLiteral("<h2 id=\"answer-key\" class=\"%1\">%2</h2>\n")
                .arg(first, sheet.answerKeyHeading.toHtmlEscaped());
    for (std::size_t index = 0; index < sheet.versions.size(); ++index) {
        const SheetVersion& version = sheet.versions[index];
        if (!version.keyName.isEmpty())
            html += QStringLiteral("<h3 class=\"%1\">%2</h3>\n")
                        .arg(PageClass(FirstPageOf(layout, kKeyPart, index)),
                             version.keyName.toHtmlEscaped());
        html += EntryLists(sheet, layout, kKeyPart, index, QStringLiteral("answer-key"),
                           ListStyle(sheet), [](const SheetEntry& entry) {
                               return QStringLiteral(
                                          "<li><span class=\"answer\">%1</span> <span "
                                          "class=\"steps\">%2</span></li>\n")
                                   .arg(entry.answer.toHtmlEscaped(), entry.steps.toHtmlEscaped());
                           });
    }
    return html + Footer(sheet.keyFooter) + QStringLiteral("</section>\n");
}

}  // namespace

QString SheetHtml(const Sheet& sheet) {
    return SheetHtml(sheet, sheet.OwnPart());
}

QString SheetHtml(const Sheet& sheet, SheetPart part) {
    // Where the PDF's pages break, which the HTML form follows; nothing of
    // it is drawn.
    const SheetLayout layout = LayOutAsPdf(sheet, part, LayoutUse::PagesOnly);
    const QString direction =
        sheet.direction == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html lang=\"%1\" dir=\"%2\">\n<head>\n"
                       "<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<meta name=\"generator\" content=\"Quindle %3\">\n"
                       "<title>%4</title>\n<style>\n%5</style>\n</head>\n<body>\n")
                       .arg(sheet.language, direction, QStringLiteral(QUINDLE_VERSION),
                            sheet.title.toHtmlEscaped(), StyleSheet(sheet, layout));
    if (part != SheetPart::Key)
        for (std::size_t version = 0; version < sheet.versions.size(); ++version)
            html += PupilPages(sheet, layout, version);
    if (part != SheetPart::Pupils) html += AnswerKey(sheet, layout, part == SheetPart::Key);
    return html + QStringLiteral("</body>\n</html>\n");
}

}  // namespace quindle::worksheet
