// The trainer's application object as the program starts it: the window at
// the layout's size and position whatever the screen's resolution, unless the
// user asks Qt to scale, the desktop entry named for Wayland, and the
// desktop's font named by the face it draws in.
//
// Qt reads its scaling variables once, when the application object is made,
// so each screen and each choice of the user is a run of its own: CTest sets
// the screen (the offscreen platform's configuration) and the variables, and
// passes the device pixel ratio and logical resolution the run must show.
// On a desktop in Japanese or Korean the menus draw the language's script in
// its own face. The invisible marks no installed face carries are needed only
// on the desktops whose texts hold one (Egyptian Arabic's percent sign),
// which CTest names; they come from the cut the language's letters are drawn
// from where the build made one that carries them, and from the face of
// invisible marks, loaded for them, where it did not.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include "face_cuts.h"
#include "marks_face.h"
#include "trainer_application.h"
#include "window_fixture.h"

using namespace quindle::test_support;

namespace {

double Expected(const char* variable, double otherwise) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariable(variable).toDouble()
                                               : otherwise;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void windowKeepsTheLayoutsGeometry();
    void desktopEntryNamedForWayland();
    void desktopFontNamedByItsFace();
    void menusDrawTheLanguagesScriptInItsFace();
    void marksFaceLoadedWhereTheTextsNeedIt();
};

void StartupTest::windowKeepsTheLayoutsGeometry() {
    const double ratio = Expected("QUINDLE_EXPECTED_PIXEL_RATIO", 1.0);
    const int dpi = static_cast<int>(Expected("QUINDLE_EXPECTED_LOGICAL_DPI", 96));
    auto window = OpenWindow();
    QCOMPARE(window->devicePixelRatioF(), ratio);
    QCOMPARE(window->logicalDpiX(), dpi);
    // In the window's own, logical pixels the layout holds on every screen;
    // the ratio says how many of the screen's pixels each one takes.
    QCOMPARE(window->pos(), QPoint(238, 149));
    QCOMPARE(window->size(), QSize(528, 373));
    QCOMPARE(window->grab().toImage().size(), (QSizeF(528, 373) * ratio).toSize());
}

void StartupTest::desktopEntryNamedForWayland() {
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(QUINDLE_APP_ID));
}

// The platform's font is the generic "Sans Serif" here, as on a desktop
// without a theme of its own; the application names the face that stands for
// it, which the menus then draw in.
void StartupTest::desktopFontNamedByItsFace() {
    const QFont desktop = QApplication::font();
    QCOMPARE(desktop.families().size(), 1);
    QVERIFY2(QFontDatabase::hasFamily(desktop.family()), qPrintable(desktop.family()));
    QCOMPARE(QFontInfo(desktop).family(), desktop.family());
    auto window = OpenWindow();
    QCOMPARE(QFontInfo(window->menuBar()->font()).family(), desktop.family());
}

void StartupTest::menusDrawTheLanguagesScriptInItsFace() {
    // CTest names the face a run's desktop language wants for its menus;
    // elsewhere the application keeps the desktop's face alone.
    const QString wanted = qEnvironmentVariable("QUINDLE_EXPECTED_MENU_FACE");
    auto window = OpenWindow();
    if (wanted.isEmpty()) {
        QVERIFY2(QApplication::font().families().size() <= 1,
                 qPrintable(QApplication::font().families().join(QLatin1Char(','))));
        return;
    }
    for (QAction* menu : window->menuBar()->actions()) {
        for (const QString& text : {menu->text(), menu->menu()->actions().first()->text()}) {
            QTextLayout layout(text, menu->menu()->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            // The language's own letters, which the desktop's face lacks;
            // Latin letters, digits and signs stay the desktop's.
            for (int i = 0; i < text.size(); ++i) {
                const QChar::Script script = text.at(i).script();
                if (script <= QChar::Script_Common) continue;
                if (script == QChar::Script_Latin) {
                    QCOMPARE(layout.glyphRuns(i, 1).value(0).rawFont().familyName(),
                             QFontInfo(QFont()).family());
                    continue;
                }
                // The face itself, or the build's cut of it, which holds the
                // same glyphs for the characters the trainer shows.
                const QString family = layout.glyphRuns(i, 1).value(0).rawFont().familyName();
                QVERIFY2(family == wanted ||
                             family == quindle::FaceCutFamily(QLocale().language(), wanted),
                         qPrintable(text.at(i) + QStringLiteral(" in ") + family));
            }
        }
    }
}

namespace {

// Whether the application object alone loaded the face, before any window
// of the fixture, which loads it as the trainer would.
bool marksFaceLoadedAtStart = false;

}  // namespace

void StartupTest::marksFaceLoadedWhereTheTextsNeedIt() {
    const bool wanted = qEnvironmentVariableIsSet("QUINDLE_EXPECTED_MARKS");
    const QLocale::Language language = QLocale().language();
    const bool fromCut = quindle::FaceCutsHoldMarks(language);
    QCOMPARE(marksFaceLoadedAtStart, wanted && !fromCut);
    if (!wanted) return;
    // Drawn from the cut of the face of the Arabic letters, or from the marks
    // face behind that face.
    const QString letters = QStringLiteral("DejaVu Sans");
    const QString cut = quindle::FaceCutFamily(language, letters);
    QTextLayout layout(QLocale().toString(5) + QLocale().percent(), QApplication::font());
    auto window = OpenWindow();
    layout.setFont(window->edQuestion->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QString text = layout.text();
    const qsizetype mark = text.indexOf(QChar(0x061C));
    QVERIFY(mark > 0);
    QCOMPARE(layout.glyphRuns(mark, 1).value(0).rawFont().familyName(),
             fromCut ? cut : quindle::MarksFaceFamily());
    QCOMPARE(layout.glyphRuns(text.indexOf(QChar(0x066A)), 1).value(0).rawFont().familyName(),
             cut.isEmpty() ? letters : cut);
}

int main(int argc, char* argv[]) {
    quindle::TrainerApplication app(argc, argv);
    marksFaceLoadedAtStart = QFontDatabase::families().contains(quindle::MarksFaceFamily());
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "startup_test.moc"
