// The trainer under the desktop's own theme, as tests/display/gtk-theme.sh
// starts it on an X server: GTK's Adwaita in its dark variant through Qt's
// gtk3 platform theme, with a large desktop font. The offscreen platform
// cannot load that theme, so this test is run by that script, not directly.
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "appearance.h"
#include "readable_text.h"
#include "trainer_application.h"
#include "window_fixture.h"

using namespace quindle::test_support;
using quindle::ContrastRatio;

class PlatformThemeTest : public QObject {
    Q_OBJECT

private slots:
    void themeIsDarkWithTheDesktopFont();
    void textReadableOnFixedBackgrounds_data();
    void textReadableOnFixedBackgrounds();
    void everyMenuTitleShown();
};

// Without this the rest would pass under a theme that was never loaded.
void PlatformThemeTest::themeIsDarkWithTheDesktopFont() {
    const QPalette palette = QApplication::palette();
    QVERIFY2(ContrastRatio(palette.color(QPalette::Window), Qt::black) < 2.0,
             qPrintable(palette.color(QPalette::Window).name()));
    QVERIFY2(ContrastRatio(palette.color(QPalette::Text), Qt::white) < 2.0,
             qPrintable(palette.color(QPalette::Text).name()));
    const QString points = qEnvironmentVariable("QUINDLE_EXPECTED_FONT_POINTS");
    QVERIFY2(!points.isEmpty(), "QUINDLE_EXPECTED_FONT_POINTS names the desktop font's size");
    QCOMPARE(QApplication::font().pointSizeF(), points.toDouble());
}

void PlatformThemeTest::textReadableOnFixedBackgrounds_data() {
    AddFixedBackgroundRows();
}

void PlatformThemeTest::textReadableOnFixedBackgrounds() {
    QFETCH(FixedBackground, shown);
    auto window = OpenWindow();
    const QString unreadable = UnreadableText(Show(*window, shown));
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable));
}

void PlatformThemeTest::everyMenuTitleShown() {
    auto window = OpenWindow();
    QMenuBar* bar = window->menuBar();
    QCOMPARE(HiddenMenuTitles(bar), QStringList());
    QCOMPARE(window->centralWidget()->geometry(), QRect(0, bar->height(), 528, 348));
}

int main(int argc, char* argv[]) {
    quindle::TrainerApplication app(argc, argv);
    PlatformThemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "platform_theme_test.moc"
