// Lines drawn from the glyphs their words were shaped into when the layout
// measured them, against the same lines drawn by Qt's drawText, which shapes
// each line again: in every language, each word of the PDF where poppler
// reads it back (its box to a millionth of a point, and its text), and every
// pixel of the preview.
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include "language_rows.h"
#include "paper.h"
#include "pdf_text.h"
#include "sheet.h"
#include "sheet_layout.h"
#include "sheet_painter.h"

using namespace quindle::worksheet;

namespace {

// The layout with every line left to Qt's drawText.
SheetLayout DrawnByQt(SheetLayout layout) {
    layout.words.reset();
    return layout;
}

// How many lines the layout draws from the glyphs it kept.
int KeptLines(const SheetLayout& layout) {
    if (!layout.words) return 0;
    int kept = 0;
    for (const PageBlocks& page : layout.pages)
        for (const Block& block : page.blocks) {
            if (block.rule || block.frame) continue;
            WordMeasure& words = (*layout.words)[static_cast<std::size_t>(block.font)];
            for (const QString& line :
                 block.lines.isEmpty() ? QStringList{block.text} : block.lines)
                kept += words.Glyphs(line) ? 1 : 0;
        }
    return kept;
}

// The pages written as a PDF, as PdfOf writes them.
bool WriteLayout(const SheetLayout& layout, const Sheet& sheet, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(PageSizeOf(sheet.paper));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    return PaintPages(writer, layout, sheet.direction);
}

// Each word of the PDF with its box, as `pdftotext -bbox` reads it, line by
// line, without the time the writer stamps.
QStringList WordBoxes(const QString& pdf) {
    const QString text = quindle::test_support::PdfText(pdf, {QStringLiteral("-bbox")});
    if (text.isNull()) return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeIf(
        [](const QString& line) { return line.contains(QLatin1String("CreationDate")); });
    return lines;
}

// How many lines of text the layout draws.
int TextLines(const SheetLayout& layout) {
    int lines = 0;
    for (const PageBlocks& page : layout.pages)
        for (const Block& block : page.blocks)
            if (!block.rule && !block.frame) lines += std::max<qsizetype>(1, block.lines.size());
    return lines;
}

}  // namespace

class DrawnGlyphsTest : public QObject {
    Q_OBJECT

    quindle::test_support::RowTranslation translation;
    QString installed;

private slots:
    void cleanup() { translation.Remove(); }

    void drawnWhereQtDrawsThem_data() {
        quindle::test_support::AddLanguageRows(quindle::test_support::WithEnglish::Yes);
    }
    void drawnWhereQtDrawsThem() {
        QFETCH(QString, language);
        installed = translation.Install(language);
        // Every test, wrapped steps in the key, and a second version, whose
        // pages start at another height.
        SheetOptions options;
        options.kinds = {1, 2, 3};
        options.count = 40;
        options.versions = 2;
        options.seed = 11;
        const Sheet sheet = ComposeSheet(options, installed);
        const SheetLayout kept = LayOutAsPdf(sheet, sheet.OwnPart());
        const SheetLayout byQt = DrawnByQt(kept);
        // A right-to-left sheet's lines are all Qt's; a left-to-right one
        // draws at least its numbers from their glyphs, and an English one
        // nearly every line (all but those where Liberation Sans kerns a
        // capital with the space beside it).
        const int keptLines = KeptLines(kept), lines = TextLines(kept);
        if (sheet.direction == Qt::LeftToRight) QVERIFY(keptLines * 4 > lines);
        if (language == QLatin1String("C")) QVERIFY(keptLines * 10 > lines * 9);

        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString keptPdf = scratch.filePath(QStringLiteral("kept.pdf"));
        const QString byQtPdf = scratch.filePath(QStringLiteral("qt.pdf"));
        QVERIFY(WriteLayout(kept, sheet, keptPdf));
        QVERIFY(WriteLayout(byQt, sheet, byQtPdf));
        const QStringList keptWords = WordBoxes(keptPdf), byQtWords = WordBoxes(byQtPdf);
        QVERIFY(byQtWords.size() > 100);
        QCOMPARE(keptWords.size(), byQtWords.size());
        for (qsizetype i = 0; i < keptWords.size(); ++i)
            QVERIFY2(
                keptWords[i] == byQtWords[i],
                qPrintable(QStringLiteral("kept: %1\nQt's: %2").arg(keptWords[i], byQtWords[i])));

        // The raster engine places a glyph run by other code than the PDF
        // writer: the preview's pixels, of a pupil's page and of the key's.
        for (std::size_t page : {std::size_t(0), kept.pages.size() - 1})
            QVERIFY2(PreviewOfPage(kept, page, sheet.direction, 1000) ==
                         PreviewOfPage(byQt, page, sheet.direction, 1000),
                     qPrintable(QStringLiteral("page %1").arg(page + 1)));
    }
};

QTEST_MAIN(DrawnGlyphsTest)
#include "drawn_glyphs_test.moc"
