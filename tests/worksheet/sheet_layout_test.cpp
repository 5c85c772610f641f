// How a sheet's exercises and answers fill its pages, in every language:
// spread evenly over the pages they need, so that no last page holds a
// handful, and a chain of worked steps too long for its line broken only
// between steps, each line after the first starting with its "=" (or the
// note of a conversion, whole).
#include "sheet_layout.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QtTest>
#include <map>
#include <memory>

#include "i18n/script_faces.h"
#include "language_rows.h"
#include "paper.h"
#include "sheet.h"
#include "sheet_wording.h"

using namespace quindle::worksheet;

namespace {

// The sheet laid out as the PDF writer lays it out.
struct LaidOutSheet {
    QBuffer scratch;
    std::unique_ptr<QPdfWriter> device;
    Sheet sheet;
    SheetLayout layout;

    LaidOutSheet(const SheetOptions& options, const QString& translation) {
        scratch.open(QIODevice::WriteOnly);
        device = std::make_unique<QPdfWriter>(&scratch);
        device->setResolution(1200);
        sheet = ComposeSheet(options, translation);
        layout = LayOutSheet(sheet, *device, PageSizeOf(options.paper).sizePixels(1200));
    }

    // How many numbered cells each page holds, the exercises' pages and the key's apart.
    std::pair<std::vector<int>, std::vector<int>> CellsPerPage() const {
        static const QRegularExpression label(QStringLiteral("^\\d+\\.$"));
        std::vector<int> exercises, key;
        for (const PageBlocks& page : layout.pages) {
            // A blank page only lets the key start on an odd page.
            if (page.part == kBlankPart) continue;
            int cells = 0;
            for (const Block& block : page.blocks)
                if (block.font == FontRole::Body && label.match(block.text).hasMatch()) ++cells;
            (page.part == kKeyPart ? key : exercises).push_back(cells);
        }
        return {exercises, key};
    }
};

// Bidi marks and isolates, which draw nothing.
QString WithoutMarks(QString text) {
    static const QRegularExpression marks(
        QStringLiteral("[\\x{061c}\\x{200e}\\x{200f}\\x{2066}-\\x{2069}]"));
    return text.remove(marks).trimmed();
}

}  // namespace

class SheetLayoutTest : public QObject {
    Q_OBJECT

    quindle::test_support::RowTranslation translation;
    QString installed;

    void Install(const QString& language) { installed = translation.Install(language); }

private slots:
    void cleanup() { translation.Remove(); }

    // Sheets in several languages in one process each name their own
    // language's faces: a Japanese sheet after an English one draws its kanji
    // in the Japanese face, not in the first CJK face English falls back to.
    void eachLanguageNamesItsOwnFaces() {
        Install(QStringLiteral("C"));
        const QStringList english = FontOf(FontRole::Body).families();
        Install(QStringLiteral("ja"));
        QCOMPARE(installed, QStringLiteral("ja"));
        const QStringList japanese = FontOf(FontRole::Body).families();
        QCOMPARE(japanese, quindle::ScriptFaces(QLocale::Japanese));
        QVERIFY(japanese != english);
        Install(QStringLiteral("C"));
        QCOMPARE(FontOf(FontRole::Body).families(), english);
    }

    // Rows of one test, count and paper; what a page holds depends on them,
    // the language's texts and the header on the first page.
    void exercisesSpreadEvenly_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("paper");
        QTest::newRow("30 conversions") << 3 << 30 << int(Paper::A4);
        QTest::newRow("78 conversions") << 3 << 78 << int(Paper::A4);
        QTest::newRow("50 operations") << 2 << 50 << int(Paper::A4);
        QTest::newRow("50 calculations on Letter") << 1 << 50 << int(Paper::Letter);
        QTest::newRow("130 calculations") << 1 << 130 << int(Paper::A4);
        QTest::newRow("1000 operations") << 2 << 1000 << int(Paper::A4);
    }
    void exercisesSpreadEvenly() {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(int, paper);
        SheetOptions options;
        options.kinds = {kind};
        options.count = count;
        options.seed = 7;
        options.paper = Paper(paper);
        const LaidOutSheet laid(options, QString());
        const auto [exercises, key] = laid.CellsPerPage();
        for (const std::vector<int>& part : {exercises, key}) {
            QVERIFY(!part.empty());
            const int most = *std::max_element(part.begin(), part.end());
            // No page after the first holds fewer than a row (three cells at
            // most) under the others', and the last none fewer than the first.
            for (std::size_t page = 1; page < part.size(); ++page)
                QVERIFY2(part[page] >= most - 3,
                         qPrintable(QStringLiteral("page %1 of the part holds %2 of at most %3")
                                        .arg(page + 1)
                                        .arg(part[page])
                                        .arg(most)));
            QVERIFY2(part.back() >= part.front() - 3,
                     qPrintable(QStringLiteral("the last page holds %1, the first %2")
                                    .arg(part.back())
                                    .arg(part.front())));
        }
    }

    // A conversion sheet is as dense as a calculation sheet where the
    // answer's line fits beside the exercise: 30 of each fill one page.
    void conversionsAsDenseAsCalculations() {
        for (int kind : {1, 3}) {
            SheetOptions options;
            options.kinds = {kind};
            options.count = 30;
            options.seed = 7;
            const auto [exercises, key] = LaidOutSheet(options, QString()).CellsPerPage();
            QCOMPARE(exercises, std::vector<int>{30});
        }
    }

    void stepsBreakBetweenSteps_data() {
        quindle::test_support::AddLanguageRows(quindle::test_support::WithEnglish::Yes);
    }
    void stepsBreakBetweenSteps() {
        QFETCH(QString, language);
        Install(language);
        int wrapped = 0;
        for (int kind : {1, 2, 3}) {
            SheetOptions options;
            options.kinds = {kind};
            options.count = kind == 3 ? 78 : 120;
            options.seed = 11;
            const LaidOutSheet laid(options, installed);
            for (const PageBlocks& page : laid.layout.pages)
                for (const Block& block : page.blocks) {
                    if (block.font != FontRole::Steps || block.lines.size() < 2) continue;
                    ++wrapped;
                    QVERIFY2(!WithoutMarks(block.lines.first()).endsWith(QLatin1Char('=')),
                             qPrintable(block.text));
                    for (qsizetype i = 1; i < block.lines.size(); ++i) {
                        const QString line = WithoutMarks(block.lines[i]);
                        QVERIFY2(
                            line.startsWith(QLatin1Char('=')) || line.startsWith(QLatin1Char('(')),
                            qPrintable(QStringLiteral("line %1 of: ").arg(i + 1) +
                                       block.lines.join(QStringLiteral(" | "))));
                    }
                }
        }
        // The operations' chains are long enough to wrap in every language.
        QVERIFY(wrapped > 0);
    }

    // A font names its first face alone only where that face draws every
    // letter of the sheet, as English and German do; where a letter needs
    // another face (Chinese from WenQuanYi Micro Hei), it names them all.
    void firstFaceAloneOnlyWhereItDrawsAll_data() {
        quindle::test_support::AddLanguageRows(quindle::test_support::WithEnglish::Yes);
    }
    void firstFaceAloneOnlyWhereItDrawsAll() {
        QFETCH(QString, language);
        Install(language);
        SheetOptions options;
        options.kinds = {1, 2, 3};
        options.count = 60;
        options.seed = 11;
        const LaidOutSheet laid(options, installed);
        QString drawn;
        for (const PageBlocks& page : laid.layout.pages)
            for (const Block& block : page.blocks) drawn += block.text;
        drawn.remove(QRegularExpression(QStringLiteral("[\\s\\p{Cf}]")));
        bool alone = true;
        for (std::size_t r = 0; r < kFontRoles; ++r) {
            const QFont& font = laid.layout.fonts.Of(static_cast<FontRole>(r));
            const QStringList all = FontOf(static_cast<FontRole>(r)).families();
            if (font.families() == all) {
                alone = false;
                continue;
            }
            QCOMPARE(font.families(), QStringList{all.first()});
            const QRawFont face = QRawFont::fromFont(font);
            QCOMPARE(face.familyName(), all.first());
            for (const QChar c : std::as_const(drawn))
                QVERIFY2(face.supportsCharacter(c),
                         qPrintable(QStringLiteral("%1 lacks U+%2")
                                        .arg(all.first())
                                        .arg(c.unicode(), 4, 16, QLatin1Char('0'))));
        }
        if (language == QLatin1String("C") || language == QLatin1String("de")) QVERIFY(alone);
        if (language == QLatin1String("zh_CN")) QVERIFY(!alone);
    }
};

QTEST_MAIN(SheetLayoutTest)
#include "sheet_layout_test.moc"
