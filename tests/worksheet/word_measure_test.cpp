// Word-by-word widths and line breaks against Qt's own, measured for the PDF
// writer: a text's width as QFontMetricsF gives it, and lines as Qt's line
// layout breaks them, or no answer where the sum cannot be sure.
#include "word_measure.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextLayout>
#include <QtTest>
#include <memory>

#include "sheet_fonts.h"

using namespace quindle::worksheet;

namespace {

const QChar kNbsp(QChar::Nbsp);

// Steps as the key words them: no-break spaces inside a step, a plain space
// before each "=".
QString Chain(std::initializer_list<const char*> steps) {
    QStringList joined;
    for (const char* step : steps)
        joined << QString::fromUtf8(step).replace(QLatin1Char(' '), kNbsp);
    return joined.join(QStringLiteral(" =") + kNbsp);
}

}  // namespace

class WordMeasureTest : public QObject {
    Q_OBJECT

    QBuffer scratch_;
    std::unique_ptr<QPdfWriter> writer_;

    QFont Font(FontRole role) const { return QFont(FontOf(role), writer_.get()); }

private slots:
    void initTestCase() {
        scratch_.open(QIODevice::WriteOnly);
        writer_ = std::make_unique<QPdfWriter>(&scratch_);
        writer_->setResolution(1200);
    }

    void widthIsQtsWidth_data() {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, FontRole role, const QString& text) {
            QTest::newRow(name) << static_cast<int>(role) << text;
        };
        row("exercise", FontRole::Body, QStringLiteral("Increase 54 by 150%"));
        row("kerned pairs inside words", FontRole::Body, QStringLiteral("AVA Tea WAY LTA"));
        row("capitals beside spaces", FontRole::Title, QStringLiteral("A Y T V W A 1 1 L T"));
        row("ligatures at a word's end", FontRole::Body, QStringLiteral("off fifi ffl fl"));
        row("italic example", FontRole::Example, QStringLiteral("Example: 10% of 50 is 5."));
        row("answer", FontRole::Answer, QStringLiteral("1000"));
        row("steps", FontRole::Steps,
            Chain({"54 + 150% of 54", "54 + 54 × 150 ÷ 100", "54 + 81", "135"}));
        row("minus and a half", FontRole::Steps,
            Chain({"665 − 50% of 665", "665 − half of 665", "332.5"}));
        row("German letters", FontRole::Body,
            QString::fromUtf8("Verringere 80 um 25 % – größer wäre Übermaß"));
        row("two spaces", FontRole::Body, QStringLiteral("Take  20%"));
        row("a space at the end", FontRole::Body, QStringLiteral("Take 20% "));
        row("Cyrillic", FontRole::Body, QString::fromUtf8("Увеличьте 54 на 150%"));
        row("Arabic", FontRole::Body, QString::fromUtf8("زد ٥٤ بنسبة ١٥٠٪"));
        row("Chinese", FontRole::Steps, QString::fromUtf8("54 增加 150% = 135"));
        row("soft hyphen", FontRole::Body, QString::fromUtf8("Prozent\u00adrechnung 20"));
    }
    void widthIsQtsWidth() {
        QFETCH(int, role);
        QFETCH(QString, text);
        const QFont font = Font(static_cast<FontRole>(role));
        // Measured with the words' glyphs kept, for drawing, and without,
        // for the HTML form's page breaks, which must be the PDF's.
        for (const bool keepGlyphs : {true, false}) {
            WordMeasure measure(font, *writer_, keepGlyphs);
            // Twice: the second time from the widths the first one kept.
            for (int pass = 0; pass < 2; ++pass)
                QCOMPARE(measure.Width(text),
                         QFontMetricsF(font, writer_.get()).horizontalAdvance(text));
        }
    }

    // A text measured as the sum of its words is drawn from their glyphs:
    // they are the glyphs Qt shapes the whole line into, its spaces' too (a
    // reader copying the text out of the PDF finds its spaces in them), each
    // where Qt places it. A text Qt measures whole is drawn by Qt.
    void glyphsAreQtsGlyphs_data() {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        const auto row = [](const char* name, FontRole role, const QString& text, bool kept) {
            QTest::newRow(name) << static_cast<int>(role) << text << kept;
        };
        row("exercise", FontRole::Body, QStringLiteral("Increase 54 by 150%"), true);
        row("kerned pairs inside words", FontRole::Body, QStringLiteral("xAVx xTax xWAx"), true);
        row("ligatures at a word's end", FontRole::Body, QStringLiteral("off fifi ffl fl"), true);
        row("italic example", FontRole::Example, QStringLiteral("Example: 10% of 50 is 5."), true);
        row("bold answer", FontRole::Answer, QStringLiteral("1000"), true);
        row("steps", FontRole::Steps,
            Chain({"54 + 150% of 54", "54 + 54 × 150 ÷ 100", "54 + 81", "135"}), true);
        row("German letters", FontRole::Body,
            QString::fromUtf8("Verringere 80 um 25 % größer wäre Übermaß"), true);
        row("a dash, which the sum leaves to Qt", FontRole::Body,
            QString::fromUtf8("Verringere 80 um 25 % – größer"), false);
        row("capitals beside spaces", FontRole::Title, QStringLiteral("A Y T V W A 1 1 L T"),
            false);
        row("two spaces", FontRole::Body, QStringLiteral("Take  20%"), false);
        row("a space at the end", FontRole::Body, QStringLiteral("Take 20% "), false);
        row("Cyrillic", FontRole::Body, QString::fromUtf8("Увеличьте 54 на 150%"), false);
        row("Arabic", FontRole::Body, QString::fromUtf8("زد ٥٤ بنسبة ١٥٠٪"), false);
        row("Chinese", FontRole::Steps, QString::fromUtf8("54 增加 150% = 135"), false);
        row("soft hyphen", FontRole::Body, QString::fromUtf8("Prozent\u00adrechnung 20"), false);
    }
    void glyphsAreQtsGlyphs() {
        QFETCH(int, role);
        QFETCH(QString, text);
        QFETCH(bool, kept);
        const QFont font = Font(static_cast<FontRole>(role));
        QTextLayout whole(text, font, writer_.get());
        whole.beginLayout();
        const QTextLine line = whole.createLine();
        whole.endLayout();
        const QList<QGlyphRun> runs = whole.glyphRuns();
        WordMeasure measure(font, *writer_);
        // Twice: the second time from the words the first one kept.
        for (int pass = 0; pass < 2; ++pass) {
            const std::optional<QGlyphRun> glyphs = measure.Glyphs(text);
            QCOMPARE(glyphs.has_value(), kept);
            if (!glyphs) continue;
            QCOMPARE(runs.size(), 1);
            QCOMPARE(glyphs->rawFont(), runs[0].rawFont());
            QCOMPARE(glyphs->glyphIndexes(), runs[0].glyphIndexes());
            QList<QPointF> onBaseline;
            for (const QPointF& at : runs[0].positions())
                onBaseline << at - QPointF(0, line.y() + line.ascent());
            QCOMPARE(glyphs->positions(), onBaseline);
        }
    }

    // At every width from a third of the text's to all of it, and at each
    // step's own end give or take a hair, the lines are Qt's wherever an
    // answer is given; where a line ends well inside the edge, one is.
    void linesAreQtsLines_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("four steps")
            << Chain({"54 + 150% of 54", "54 + 54 × 150 ÷ 100", "54 + 81", "135"});
        QTest::newRow("worded steps")
            << Chain({"92 + 25% of 92", "92 + a quarter of 92", "92 + 92 ÷ 4", "92 + 23", "115"});
        QTest::newRow("minus") << Chain(
            {"665 − 40% of 665", "665 − 665 × 40 ÷ 100", "665 − 266", "399"});
    }
    void linesAreQtsLines() {
        QFETCH(QString, text);
        const QFont font = Font(FontRole::Steps);
        const QFontMetricsF metrics(font, writer_.get());
        WordMeasure measure(font, *writer_);
        const qreal whole = metrics.horizontalAdvance(text);
        std::vector<qreal> widths;
        for (qreal width = whole / 3; width <= whole; width += whole / 97) widths.push_back(width);
        // The end of each run of steps from the first, where a line may
        // just fit or just not.
        for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0;
             at = text.indexOf(QLatin1Char(' '), at + 1))
            for (const qreal hair : {-1.0 / 16, -1.0 / 64, 0.0, 1.0 / 128, 1.0 / 64, 1.0 / 16})
                widths.push_back(metrics.horizontalAdvance(text.left(at)) + hair);
        int answered = 0;
        for (const qreal width : widths) {
            const std::optional<QStringList> lines = measure.Lines(text, width);
            if (!lines) continue;
            ++answered;
            QCOMPARE(*lines, WrappedLines(font, *writer_, width, text));
        }
        // The sum answers but near the edges: most of the widths swept.
        QVERIFY2(answered > static_cast<int>(widths.size()) / 2,
                 qPrintable(QString::number(answered)));
    }

    // Texts whose breaking the sum does not know are left to Qt.
    void leavesOtherTextsToQt_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("hyphen") << QStringLiteral("well-known half-way percentages of numbers");
        QTest::newRow("colon") << QStringLiteral("Example : 10% of 50 is five and more words");
        QTest::newRow("brackets") << QStringLiteral("135 (the whole) and more words after it");
        QTest::newRow("Chinese") << QString::fromUtf8("五十四增加百分之一百五十等于一百三十五");
        QTest::newRow("word wider than the line") << QStringLiteral("Percentagesofpercentages 54");
    }
    void leavesOtherTextsToQt() {
        QFETCH(QString, text);
        const QFont font = Font(FontRole::Steps);
        WordMeasure measure(font, *writer_);
        const qreal whole = QFontMetricsF(font, writer_.get()).horizontalAdvance(text);
        QCOMPARE(measure.Lines(text, whole / 2), std::nullopt);
    }
};

QTEST_MAIN(WordMeasureTest)
#include "word_measure_test.moc"
