// The text maps of a sheet's PDF name the ideographs a face draws with the
// glyphs of their radicals by the ideographs: in small files laid out as
// Qt's PDF writer lays them out, and in a Japanese sheet, saved and printed
// to a file, read back with pdftotext.
#include "pdf_text_map.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "language_rows.h"
#include "pdf_sheet.h"
#include "pdf_text.h"
#include "printed_sheet.h"
#include "sheet.h"
#include "sheet_options.h"
#include "sheet_wording.h"

using quindle::worksheet::NameRadicalsByIdeographs;

namespace {

// A PDF as Qt's writer lays one out: a font naming its text map, the map as
// a stream, and the cross-reference table the objects are found by.
QByteArray PdfWithTextMap(const QByteArray& map, const QByteArray& streamEntries = {}) {
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    offsets << pdf.size();
    pdf += "1 0 obj\n<< /Type /Font /ToUnicode 2 0 R >>\nendobj\n";
    offsets << pdf.size();
    pdf += "2 0 obj\n<< /Length " + QByteArray::number(map.size()) + streamEntries +
           " >>\nstream\n" + map + "\nendstream\nendobj\n";
    const qsizetype table = pdf.size();
    pdf += "xref\n0 3\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 3 >>\nstartxref\n" + QByteArray::number(table) + " \n%%EOF\n";
    return pdf;
}

QByteArray Ranges(const QByteArray& lines) {
    return "1 beginbfrange\n" + lines + "\nendbfrange";
}
QByteArray Pairs(const QByteArray& lines) {
    return "1 beginbfchar\n" + lines + "\nendbfchar";
}

bool HoldsRadicals(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) return true;
    return false;
}

}  // namespace

class PdfTextMapTest : public QObject {
    Q_OBJECT

private slots:
    void radicalsNamedByTheirIdeographs_data() {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QByteArray>("expected");
        const auto row = [](const char* name, const QByteArray& map, const QByteArray& mended) {
            QTest::newRow(name) << PdfWithTextMap(map) << PdfWithTextMap(mended);
        };
        // ⽇ U+2F47 is 日 U+65E5, ⼀ U+2F00 一 U+4E00, ⼗ U+2F17 十 U+5341, ⺟ U+2E9F 母 U+6BCD.
        row("an array of texts", Ranges("<0001> <0004> [<767E> <2F47> <2F00> <2e9f>]"),
            Ranges("<0001> <0004> [<767E> <65E5> <4E00> <6BCD>]"));
        row("pairs", "2 beginbfchar\n<0005> <2F17>\n<0006> <3092>\nendbfchar",
            "2 beginbfchar\n<0005> <5341>\n<0006> <3092>\nendbfchar");
        row("a range of one code", Ranges("<0007> <0007> <2F00>"), Ranges("<0007> <0007> <4E00>"));
        // The text of a longer range counts up along it; the ideographs do not.
        row("a range of more codes", Ranges("<0008> <0009> <2F00>"),
            Ranges("<0008> <0009> <2F00>"));
        row("glyph codes", Pairs("<2F00> <0041>"), Pairs("<2F00> <0041>"));
        row("a radical that stands for no ideograph", Pairs("<000A> <2E80>"),
            Pairs("<000A> <2E80>"));
        row("a text beyond the first plane", Pairs("<000B> <D840DC00>"),
            Pairs("<000B> <D840DC00>"));
        row("two ranges in one map",
            "2 beginbfrange\n<0001> <0001> <2F47>\n<0002> <0003> [<2F00> <0041>]\nendbfrange",
            "2 beginbfrange\n<0001> <0001> <65E5>\n<0002> <0003> [<4E00> <0041>]\nendbfrange");
        // Unchanged where the map cannot be read in place.
        const QByteArray map = Pairs("<0001> <2F47>");
        QTest::newRow("a compressed map") << PdfWithTextMap(map, " /Filter /FlateDecode")
                                          << PdfWithTextMap(map, " /Filter /FlateDecode");
        const QByteArray whole = PdfWithTextMap(map);
        const QByteArray cut = whole.left(whole.indexOf("xref"));
        QTest::newRow("no cross references") << cut << cut;
        const auto entry = [](qsizetype offset) {
            return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n";
        };
        const qsizetype second = whole.indexOf("2 0 obj");
        QByteArray misplaced = whole;
        misplaced.replace(entry(second), entry(second - 1));
        QTest::newRow("a misplaced object") << misplaced << misplaced;
    }
    void radicalsNamedByTheirIdeographs() {
        QFETCH(QByteArray, pdf);
        QFETCH(QByteArray, expected);
        const bool changes = pdf != expected;
        QCOMPARE(NameRadicalsByIdeographs(pdf), changes);
        QCOMPARE(pdf, expected);
    }

    // IPAexGothic draws the 日 of "日付" (the date line) and the 一 of
    // "十分の一" with the glyphs of the radicals ⽇ and ⼀; saved or printed
    // to a file, the sheet reads in the ideographs.
    void japaneseSheetReadsInIdeographs() {
        quindle::test_support::RowTranslation translation;
        const QString installed = translation.Install(QStringLiteral("ja"));
        QCOMPARE(installed, QStringLiteral("ja"));
        quindle::worksheet::SheetOptions options;
        options.kinds = {1, 2, 3};
        options.count = 60;
        options.seed = 7;
        const quindle::worksheet::Sheet sheet =
            quindle::worksheet::ComposeSheet(options, installed);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("saved.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const std::optional<QByteArray> pdf = quindle::worksheet::PdfOf(sheet);
        QVERIFY(pdf);
        QCOMPARE(file.write(*pdf), pdf->size());
        file.close();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        QVERIFY(quindle::worksheet::PrintSheet(sheet, sheet.OwnPart(), printer));

        const QString saved = quindle::test_support::PdfText(file.fileName());
        QVERIFY2(!HoldsRadicals(saved), qPrintable(saved));
        const QString date = SheetWording::DateField();
        QVERIFY(date.contains(QChar(0x65E5)));
        QVERIFY2(saved.contains(date), qPrintable(date));
        QCOMPARE(quindle::test_support::PdfText(printer.outputFileName()), saved);
    }
};

QTEST_MAIN(PdfTextMapTest)
#include "pdf_text_map_test.moc"
