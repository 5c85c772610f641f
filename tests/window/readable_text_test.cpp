// The contrast rule behind the text colours on fixed backgrounds, against
// WCAG's own reference values, and the choice it makes for each background.
#include "readable_text.h"

#include <QColor>
#include <QTest>

using quindle::ContrastRatio;
using quindle::ReadableTextOn;

// Two data-driven tests check the contrast calculation and the colour choice separately. The first
// compares computed ratios with known ones within a small tolerance; the second expects one exact
// colour for each pair of background and theme text. Together they tell a wrong ratio from a wrong
// decision based on it.
class ReadableTextTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void readableTextOn_data();
    void readableTextOn();
};

void ReadableTextTest::contrastRatio_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // Luminance runs from 0 to 1 and 0.05 is added to both sides, so the limit is 1.05 / 0.05 =
    // 21.
    QTest::newRow("black on white, the greatest") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, order does not matter")
        << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself") << QColor(255, 251, 240) << QColor(255, 251, 240) << 1.0;
    // Pure red has a luminance of 0.2126, which gives 0.2626 / 0.05 = 5.252 against black and 1.05
    // / 0.2626 = 3.998 against white.
    QTest::newRow("black on red") << QColor(Qt::black) << QColor(255, 0, 0) << 5.252;
    QTest::newRow("white on red, below 4.5") << QColor(Qt::white) << QColor(255, 0, 0) << 3.998;
    QTest::newRow("black on lime") << QColor(Qt::black) << QColor(0, 255, 0) << 15.304;
    QTest::newRow("black on yellow") << QColor(Qt::black) << QColor(255, 255, 0) << 19.556;
    // Channels at or below 10 of 255 lie on the linear part of the sRGB curve.
    QTest::newRow("dark grey on black, the curve's linear part")
        << QColor(10, 10, 10) << QColor(Qt::black) << 1.061;
    QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.542;
}

void ReadableTextTest::contrastRatio() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The expected ratios are rounded to three decimals, hence the tolerance. A failure prints
    // four, so a near miss can be seen.
    QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.001,
             qPrintable(QString::number(ContrastRatio(a, b), 'f', 4)));
}

void ReadableTextTest::readableTextOn_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("themeText");
    QTest::addColumn<QColor>("chosen");
    const QColor cream(255, 251, 240), lime(0, 255, 0), red(255, 0, 0), yellow(255, 255, 0);
    const QColor darkBlue(0, 0, 128), light(240, 240, 240), darkGrey(60, 60, 60);
    QTest::newRow("default black text on cream stays")
        << cream << QColor(Qt::black) << QColor(Qt::black);
    // Black would contrast more, but a theme colour that is readable already must be kept.
    QTest::newRow("theme's dark grey on cream stays") << cream << darkGrey << darkGrey;
    QTest::newRow("dark theme's light text on cream turns black")
        << cream << light << QColor(Qt::black);
    QTest::newRow("light text on lime turns black") << lime << light << QColor(Qt::black);
    QTest::newRow("light text on yellow turns black") << yellow << light << QColor(Qt::black);
    // White reaches only 3.998 on red and black 5.252, so even a pure white theme text is
    // replaced.
    QTest::newRow("white on red turns black") << red << QColor(Qt::white) << QColor(Qt::black);
    // The replacement is not always black: on a dark background it has to be white.
    QTest::newRow("dark text on dark blue turns white")
        << darkBlue << darkGrey << QColor(Qt::white);
    QTest::newRow("light text on a dark face stays") << QColor(53, 53, 53) << light << light;
}

void ReadableTextTest::readableTextOn() {
    QFETCH(QColor, background);
    QFETCH(QColor, themeText);
    QFETCH(QColor, chosen);
    QCOMPARE(ReadableTextOn(background, themeText), chosen);
}

// Colour arithmetic needs no application object, so none is created.
QTEST_APPLESS_MAIN(ReadableTextTest)
#include "readable_text_test.moc"
