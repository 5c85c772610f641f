// The Test, Settings and Help menus: switching tests, the two limits, About
// and Exit.
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "window_fixture.h"

using namespace quindle::test_support;

class MenusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfQuindle> window;

    void AnswerRight() {
        Click(window->btStart);
        TypeAnswer(window->edAnswer, QString::fromStdString(window->sAnswer));
        Click(window->btSolve);
    }
    // Starts a question whose exercise the generator makes from `seed` under
    // the given limits, and checks that the window showed just that one.
    void ExpectNextExercise(std::int32_t maxNumber, std::int32_t maxPercent, std::uint32_t seed) {
        const quindle::Exercise expected =
            ExpectedExercise(window->iTest, maxNumber, maxPercent, seed);
        Click(window->btStart);
        QCOMPARE(window->sQuestion, expected.question);
        QCOMPARE(window->sAnswer, expected.answer);
    }

private slots:
    void init() {
        window = OpenWindow();
        quindle::SeedRandom(4711);
    }
    void cleanup() { window.reset(); }

    void openingAMenuChangesNothing();
    void testItemStartsAFreshTest_data();
    void testItemStartsAFreshTest();
    void testItemClearsTheSummary();
    void settingsToggleMarkAndLimit_data();
    void settingsToggleMarkAndLimit();
    void settingsApplyFromTheNextExercise_data();
    void settingsApplyFromTheNextExercise();
    void limitsSurviveTestChangeAndEvalReset();
    void aboutShowsTheMessageAndChangesNothing();
    void exitEndsTheEventLoop();
};

void MenusTest::openingAMenuChangesNothing() {
    Click(window->btStart);
    const Snapshot before = Take(*window);
    QMenuBar* bar = window->menuBar();
    for (QMenu* menu : {window->mTest, window->mSettings, window->mHelp}) {
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        // The bar keeps the keyboard until a second Escape hands it back.
        if (bar->hasFocus()) QTest::keyClick(bar, Qt::Key_Escape);
        const Snapshot after = Take(*window);
        QVERIFY2(after == before, qPrintable(Describe(after)));
    }
}

void MenusTest::testItemStartsAFreshTest_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < 3; ++i) QTest::newRow(kTestKinds[i].item) << i;
}

void MenusTest::testItemStartsAFreshTest() {
    QFETCH(int, index);
    const TestKindText& kind = kTestKinds[index];
    // In the middle of a series of test 1, with a verdict on show; choosing
    // test 1 itself drops the series just the same.
    AnswerRight();
    Click(window->btStart);
    TypeAnswer(window->edAnswer, QStringLiteral("x"));
    Click(window->btSolve);
    const std::string question = window->sQuestion, answer = window->sAnswer;

    Control<QAction>(window.get(), kind.item)->trigger();
    QCOMPARE(window->iTest, kind.kind);
    QCOMPARE(window->laTest->text(), QString::fromLatin1(kind.title));
    QCOMPARE(window->edDescription->toPlainText(), QString::fromLatin1(kind.description));
    QCOMPARE(window->edDescription->blockCount(), 2);
    QCOMPARE(window->laQuestion->text(), QStringLiteral("Question"));
    QCOMPARE(window->edQuestion->text(), QString());
    QCOMPARE(window->edAnswer->text(), QString());
    QCOMPARE(window->edEvaluation->text(), QString());
    QCOMPARE(PaintedFace(window->edEvaluation), window->palette().color(QPalette::Window));
    QCOMPARE(window->btStart->text(), QStringLiteral("Start"));
    QVERIFY(window->btStart->isEnabled());
    QVERIFY(!window->btSolve->isEnabled());
    QVERIFY(!window->btReset->isEnabled());
    QCOMPARE(window->iQuestions, 0);
    QCOMPARE(window->iCorrect, 0);
    // The dropped exercise stays stored until the next Start replaces it.
    QCOMPARE(window->sQuestion, question);
    QCOMPARE(window->sAnswer, answer);
    QCOMPARE(window->iMaxNumber, 1000);
    QCOMPARE(window->iMaxPercent, 400);

    ExpectNextExercise(1000, 400, 99);
    QCOMPARE(window->laQuestion->text(), QStringLiteral("Question 1"));
}

void MenusTest::testItemClearsTheSummary() {
    for (int n = 0; n < 5; ++n) AnswerRight();
    Click(window->btReset);
    QCOMPARE(PaintedFace(window->edEvaluation), kLime);
    window->mTestOperation->trigger();
    QCOMPARE(window->edEvaluation->text(), QString());
    QCOMPARE(PaintedFace(window->edEvaluation), window->palette().color(QPalette::Window));
}

void MenusTest::settingsToggleMarkAndLimit_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("numbers");
    QTest::newRow("numbers") << "mSettingsNumbers" << true;
    QTest::newRow("percentages") << "mSettingsPercent" << false;
}

void MenusTest::settingsToggleMarkAndLimit() {
    QFETCH(QString, item);
    QFETCH(bool, numbers);
    auto* action = Control<QAction>(window.get(), qPrintable(item));
    QAction* other = numbers ? window->mSettingsPercent : window->mSettingsNumbers;
    const auto limit = [&] { return numbers ? window->iMaxNumber : window->iMaxPercent; };
    const std::int32_t wide = numbers ? 1000 : 400;
    const Snapshot before = Take(*window);

    action->trigger();
    QVERIFY(action->isChecked());
    QCOMPARE(limit(), 100);
    action->trigger();
    QVERIFY(!action->isChecked());
    QCOMPARE(limit(), wide);
    QVERIFY(!other->isChecked());

    // A direct call of the handler acts on the mark just as a click does.
    numbers ? window->mSettingsNumbersClick() : window->mSettingsPercentClick();
    QVERIFY(action->isChecked());
    QCOMPARE(limit(), 100);
    numbers ? window->mSettingsNumbersClick() : window->mSettingsPercentClick();
    QVERIFY(!action->isChecked());
    QCOMPARE(limit(), wide);
    QVERIFY2(Take(*window) == before, qPrintable(Describe(Take(*window))));
}

void MenusTest::settingsApplyFromTheNextExercise_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<bool>("limitNumbers");
    QTest::addColumn<bool>("limitPercent");
    for (int test = 1; test <= 3; ++test) {
        QTest::addRow("test %d, numbers", test) << test << true << false;
        QTest::addRow("test %d, percentages", test) << test << false << true;
        QTest::addRow("test %d, both", test) << test << true << true;
    }
}

void MenusTest::settingsApplyFromTheNextExercise() {
    QFETCH(int, test);
    QFETCH(bool, limitNumbers);
    QFETCH(bool, limitPercent);
    QAction* items[] = {window->mTestCalc, window->mTestOperation, window->mTestConversion};
    items[test - 1]->trigger();
    Click(window->btStart);
    TypeAnswer(window->edAnswer, QString::fromStdString(window->sAnswer));
    const Snapshot open = Take(*window);

    if (limitNumbers) window->mSettingsNumbers->trigger();
    if (limitPercent) window->mSettingsPercent->trigger();
    Snapshot toggled = Take(*window);
    QCOMPARE(toggled.maxNumber, limitNumbers ? 100 : 1000);
    QCOMPARE(toggled.maxPercent, limitPercent ? 100 : 400);
    toggled.numbersMarked = open.numbersMarked;
    toggled.percentMarked = open.percentMarked;
    toggled.maxNumber = open.maxNumber;
    toggled.maxPercent = open.maxPercent;
    QVERIFY2(toggled == open, qPrintable(Describe(toggled)));

    // The open question is still judged against its stored answer.
    Click(window->btSolve);
    QCOMPARE(window->edEvaluation->text(), QStringLiteral("Your answer is correct!"));

    // The next exercises follow the new limits; for tests 1 and 2 some of them
    // would have come out otherwise under the old ones.
    bool differs = false;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        ExpectNextExercise(window->iMaxNumber, window->iMaxPercent, seed);
        differs = differs || ExpectedExercise(test, 1000, 400, seed).question != window->sQuestion;
    }
    QCOMPARE(differs, test != 3);
}

void MenusTest::limitsSurviveTestChangeAndEvalReset() {
    window->mSettingsNumbers->trigger();
    window->mSettingsPercent->trigger();
    window->mTestOperation->trigger();
    QVERIFY(window->mSettingsNumbers->isChecked());
    QVERIFY(window->mSettingsPercent->isChecked());
    for (int n = 0; n < 5; ++n) AnswerRight();
    Click(window->btReset);
    QCOMPARE(window->iMaxNumber, 100);
    QCOMPARE(window->iMaxPercent, 100);
    QVERIFY(window->mSettingsNumbers->isChecked());
    QVERIFY(window->mSettingsPercent->isChecked());
    ExpectNextExercise(100, 100, 5);
    window->mTestCalc->trigger();
    ExpectNextExercise(100, 100, 6);
}

void MenusTest::aboutShowsTheMessageAndChangesNothing() {
    Click(window->btStart);
    QTest::keyClicks(window->edAnswer, QStringLiteral("12"));
    const Snapshot before = Take(*window);

    struct Seen {
        bool found = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QMessageBox::StandardButton> buttons;
        bool modal = false;
    } seen;
    // The box runs its own event loop; it is looked for and closed from there.
    std::function<void()> closeBox = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            QTimer::singleShot(10, closeBox);
            return;
        }
        seen.found = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.modal = box->isModal();
        for (QAbstractButton* button : box->buttons()) seen.buttons << box->standardButton(button);
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, closeBox);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* stuck = QApplication::activeModalWidget()) stuck->close();
    });
    guard.start(5000);
    window->mHelpAbout->trigger();

    QVERIFY(seen.found);
    QCOMPARE(seen.title, QStringLiteral("About \"Quindle\""));
    QCOMPARE(seen.text,
             QStringLiteral("Mathematics trainer: Generation of arithmetic exercises concerning "
                            "percentages.\r\n\r\nVersion 1.0, February 2019."));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(seen.modal);
    const Snapshot after = Take(*window);
    QVERIFY2(after == before, qPrintable(Describe(after)));
}

void MenusTest::exitEndsTheEventLoop() {
    for (int n = 0; n < 3; ++n) AnswerRight();
    const Snapshot before = Take(*window);
    QTimer::singleShot(0, window->mTestExit, &QAction::trigger);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
    // Nothing was evaluated or asked on the way out.
    Snapshot after = Take(*window);
    after.focus = before.focus;
    QVERIFY2(after == before, qPrintable(Describe(after)));
}

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
