// A sheet in a right-to-left language is laid out from the right: its
// title, its fields and its numbered exercises start at the right margin,
// as a left-to-right sheet's start at the left one. Drawn as the dialog's
// preview draws the first page, from the same blocks as the PDF.
#include <QBuffer>
#include <QPdfWriter>
#include <QtTest>

#include "sheet.h"
#include "sheet_painter.h"

using namespace quindle::worksheet;

namespace {

// The leftmost and rightmost dark pixel between two heights of the page,
// as fractions of its width.
std::pair<qreal, qreal> InkBetween(const QImage& page, qreal top, qreal bottom) {
    int left = page.width(), right = -1;
    for (int y = qRound(top * page.height()); y < qRound(bottom * page.height()); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {qreal(left) / page.width(), qreal(right) / page.width()};
}

}  // namespace

class SheetDirectionTest : public QObject {
    Q_OBJECT

private slots:
    void sheetStartsOnTheLeadingSide_data() {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }
    void sheetStartsOnTheLeadingSide() {
        QFETCH(int, direction);
        SheetOptions options;
        options.count = 3;
        options.seed = 7;
        options.title = QStringLiteral("Short");
        Sheet sheet = ComposeSheet(options, QString());
        sheet.direction = Qt::LayoutDirection(direction);
        const QImage page = PreviewOfFirstPage(sheet, 600);
        // The title is the first band of ink below the top margin (18 mm of 297).
        const auto [left, right] = InkBetween(page, 0.06, 0.085);
        QVERIFY(right >= 0);
        const qreal margin = 18.0 / 210.0;
        if (direction == Qt::LeftToRight) {
            QVERIFY2(qAbs(left - margin) < 0.02, qPrintable(QString::number(left)));
            QVERIFY(right < 0.5);
        } else {
            QVERIFY2(qAbs(right - (1 - margin)) < 0.02, qPrintable(QString::number(right)));
            QVERIFY(left > 0.5);
        }
        // The numbers of the exercises stand on the leading side of their cells.
        QBuffer scratch;
        scratch.open(QIODevice::WriteOnly);
        QPdfWriter device(&scratch);
        device.setResolution(1200);
        const SheetLayout layout =
            LayOutSheet(sheet, device, PageSizeOf(sheet.paper).sizePixels(1200));
        const std::vector<Block> blocks = PlacedBlocks(layout, 0, sheet.direction);
        const auto first = std::find_if(blocks.begin(), blocks.end(), [](const Block& b) {
            return b.text == QLatin1String("1.");
        });
        QVERIFY(first != blocks.end());
        if (direction == Qt::LeftToRight)
            QCOMPARE(first->rect.left(), layout.content.left());
        else
            QCOMPARE(first->rect.right(), layout.content.right());
    }
};

QTEST_MAIN(SheetDirectionTest)
#include "sheet_direction_test.moc"
