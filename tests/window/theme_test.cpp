// The window under the user's theme: text stays readable on the backgrounds
// the trainer fixes, whatever the palette, the default palette draws exactly
// what it always drew, and a large menu font grows the menu bar instead of
// hiding its titles.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include "appearance.h"
#include "window_fixture.h"

using namespace quindle::test_support;

namespace {

// A field as the trainer laid it out before it chose text colours: the same
// text on the same background, in the palette's own text colour.
std::unique_ptr<QWidget> PlainTwin(QWidget* field, const QColor& background) {
    std::unique_ptr<QWidget> twin;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field->parentWidget())) {
        auto plain = std::make_unique<QPlainTextEdit>(memo->parentWidget());
        plain->setReadOnly(true);
        plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain->setFont(memo->font());
        plain->setGeometry(memo->geometry());
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
            plain->appendPlainText(line);
        twin = std::move(plain);
    } else {
        auto* edit = qobject_cast<QLineEdit*>(field);
        auto plain = std::make_unique<QLineEdit>(edit->parentWidget());
        plain->setReadOnly(true);
        plain->setFont(edit->font());
        plain->setGeometry(edit->geometry());
        plain->setText(edit->text());
        twin = std::move(plain);
    }
    QPalette palette = twin->palette();
    palette.setColor(QPalette::Base, background);
    twin->setPalette(palette);
    twin->show();
    return twin;
}

QWidget* PixelsOf(QWidget* twin) {
    auto* memo = qobject_cast<QPlainTextEdit*>(twin);
    return memo != nullptr ? memo->viewport() : twin;
}

}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void textReadableOnFixedBackgrounds_data();
    void textReadableOnFixedBackgrounds();
    void defaultPaletteDrawsAsBefore_data();
    void defaultPaletteDrawsAsBefore();
    void menuBarFitsTheMenuFont_data();
    void menuBarFitsTheMenuFont();
    void defaultMenuFontKeepsTheDesignedBar();

private:
    const QPalette defaultPalette_ = QApplication::palette();
    const QFont defaultFont_ = QApplication::font();
};

void ThemeTest::cleanup() {
    QApplication::setPalette(defaultPalette_);
    QApplication::setFont(defaultFont_);
}

void ThemeTest::textReadableOnFixedBackgrounds_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<FixedBackground>("shown");
    for (const bool dark : {true, false}) {
        for (const FixedBackground shown : AllFixedBackgrounds()) {
            QTest::addRow("%s palette, %s", dark ? "dark" : "default", NameOf(shown))
                << dark << shown;
        }
    }
}

void ThemeTest::textReadableOnFixedBackgrounds() {
    QFETCH(bool, dark);
    QFETCH(FixedBackground, shown);
    if (dark) QApplication::setPalette(DarkPalette());
    auto window = OpenWindow();
    const QString unreadable = UnreadableText(Show(*window, shown));
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable));
}

void ThemeTest::defaultPaletteDrawsAsBefore_data() {
    AddFixedBackgroundRows();
}

void ThemeTest::defaultPaletteDrawsAsBefore() {
    QFETCH(FixedBackground, shown);
    auto window = OpenWindow();
    const FixedField fixed = Show(*window, shown);
    const auto twin = PlainTwin(fixed.field, fixed.background);
    QCOMPARE(fixed.field->grab().toImage(), PixelsOf(twin.get())->grab().toImage());
}

void ThemeTest::menuBarFitsTheMenuFont_data() {
    QTest::addColumn<qreal>("points");
    QTest::newRow("14 pt menu font") << 14.0;
    QTest::newRow("20 pt menu font") << 20.0;
    QTest::newRow("36 pt menu font") << 36.0;
}

// The controls carry fonts of their own; only the menu bar follows the
// application font, so only it may grow.
void ThemeTest::menuBarFitsTheMenuFont() {
    QFETCH(qreal, points);
    QFont large = QApplication::font();
    large.setPointSizeF(points);
    QApplication::setFont(large);
    auto window = OpenWindow();
    QMenuBar* bar = window->menuBar();
    QCOMPARE(HiddenMenuTitles(bar), QStringList());
    QVERIFY2(bar->height() > 25, qPrintable(QString::number(bar->height())));
    QCOMPARE(bar->height(), bar->sizeHint().height());
    QCOMPARE(window->centralWidget()->geometry(), QRect(0, bar->height(), 528, 348));
    QCOMPARE(window->size(), QSize(528, 348 + bar->height()));
}

void ThemeTest::defaultMenuFontKeepsTheDesignedBar() {
    auto window = OpenWindow();
    QCOMPARE(HiddenMenuTitles(window->menuBar()), QStringList());
    QCOMPARE(window->menuBar()->geometry(), QRect(0, 0, 528, 25));
    QCOMPARE(window->centralWidget()->geometry(), QRect(0, 25, 528, 348));
    QCOMPARE(window->size(), QSize(528, 373));
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
