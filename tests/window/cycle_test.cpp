// The question cycle: Start/Next, Solve and Eval/Reset with their states,
// thresholds, colours, focus moves and keys.
#include <QPushButton>
#include <QTest>

#include "engine/tick_count.h"
#include "window_fixture.h"

using namespace quindle_test;

class CycleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfQuindle> window;
    QLabel* laQuestion = nullptr;
    QLineEdit *edQuestion = nullptr, *edAnswer = nullptr, *edEvaluation = nullptr;
    QAbstractButton *btStart = nullptr, *btSolve = nullptr, *btReset = nullptr;

    // Asks the next question and answers it right, wrong, or not at all.
    enum class Reply { Right, Wrong, Skip };
    void Question(Reply reply) {
        Click(btStart);
        if (reply == Reply::Skip) return;
        const std::string answer = window->sAnswer;
        TypeAnswer(edAnswer, QString::fromStdString(reply == Reply::Right ? answer : answer + "0"));
        Click(btSolve);
    }
    void ExpectFresh(const QString& evaluation, const QColor& colour) {
        QCOMPARE(laQuestion->text(), QStringLiteral("Question"));
        QCOMPARE(edQuestion->text(), QString());
        QCOMPARE(edAnswer->text(), QString());
        QCOMPARE(edEvaluation->text(), evaluation);
        QCOMPARE(PaintedFace(edEvaluation), colour);
        QCOMPARE(btStart->text(), QStringLiteral("Start"));
        QVERIFY(btStart->isEnabled());
        QVERIFY(!btSolve->isEnabled());
        QVERIFY(!btReset->isEnabled());
        QCOMPARE(window->iQuestions, 0);
        QCOMPARE(window->iCorrect, 0);
    }
    QColor Form() const { return window->palette().color(QPalette::Window); }

private slots:
    void init();
    void cleanup() { window.reset(); }

    void startsAsAFreshTest();
    void seedsFromTheTickCount();
    void startShowsQuestionOne();
    void solveJudgesTheTypedAnswer_data();
    void solveJudgesTheTypedAnswer();
    void solvePressedFromAfarStillMovesTheFocus();
    void nextWithoutSolveSkipsTheQuestion();
    void editingAfterSolveChangesNothing();
    void fiveSolvedEnableEvalResetByTheFifthSolve();
    void fifthSkippedEnablesEvalResetAtTheSixthQuestion();
    void evalResetCountsTheOpenQuestion();
    void evalResetShowsTheGrade_data();
    void evalResetShowsTheGrade();
    void tabCyclesStartAnswerSolve();
    void enterAndEscapeTriggerNothing();
};

void CycleTest::init() {
    window = OpenWindow();
    laQuestion = window->laQuestion;
    edQuestion = window->edQuestion;
    edAnswer = window->edAnswer;
    edEvaluation = window->edEvaluation;
    btStart = window->btStart;
    btSolve = window->btSolve;
    btReset = window->btReset;
    quindle::SeedRandom(20190201);
}

void CycleTest::startsAsAFreshTest() {
    ExpectFresh(QString(), Form());
    QCOMPARE(window->iTest, 1);
    QCOMPARE(window->iMaxNumber, 1000);
    QCOMPARE(window->iMaxPercent, 400);
    QCOMPARE(window->laTest->text(), QString::fromLatin1(TextsOf(1).title));
}

void CycleTest::seedsFromTheTickCount() {
    window.reset();
    quindle::SeedRandom(12345);
    const std::uint32_t before = quindle::TickCountMilliseconds();
    window = OpenWindow();
    const std::uint32_t after = quindle::TickCountMilliseconds();
    const auto draws = [] {
        std::string drawn;
        for (int n = 0; n < 3; ++n) drawn += quindle::CalculationQuestion(1000, 400).question + ";";
        return drawn;
    };
    const std::string drawn = draws();
    bool matched = false;
    for (std::uint32_t tick = before; tick != after + 1 && !matched; ++tick) {
        quindle::SeedRandom(tick);
        matched = draws() == drawn;
    }
    QVERIFY2(matched, drawn.c_str());
}

void CycleTest::startShowsQuestionOne() {
    const quindle::Exercise expected = ExpectedExercise(1, 1000, 400, 11);
    Click(btStart);
    QCOMPARE(laQuestion->text(), QStringLiteral("Question 1"));
    QCOMPARE(window->sQuestion, expected.question);
    QCOMPARE(window->sAnswer, expected.answer);
    QCOMPARE(edQuestion->text(), QString::fromStdString(expected.question));
    QCOMPARE(btStart->text(), QStringLiteral("Next"));
    QVERIFY(btSolve->isEnabled());
    QVERIFY(!btReset->isEnabled());
    QCOMPARE(window->focusWidget(), edAnswer);
    QCOMPARE(QApplication::focusWidget(), edAnswer);
    QCOMPARE(edEvaluation->text(), QString());
    QCOMPARE(PaintedFace(edEvaluation), Form());
    QCOMPARE(window->iQuestions, 1);
    QCOMPARE(window->iCorrect, 0);
}

void CycleTest::solveJudgesTheTypedAnswer_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("correct");
    // "@" stands for the expected answer.
    QTest::newRow("right") << "@" << true;
    QTest::newRow("right with spaces") << " @ " << true;
    QTest::newRow("wrong") << "@0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("only spaces") << "   " << false;
}

void CycleTest::solveJudgesTheTypedAnswer() {
    QFETCH(QString, form);
    QFETCH(bool, correct);
    Click(btStart);
    const QString answer = QString::fromStdString(window->sAnswer);
    const QString question = edQuestion->text();
    const QString typed = QString(form).replace(QLatin1Char('@'), answer);
    TypeAnswer(edAnswer, typed);
    Click(btSolve);

    QCOMPARE(edEvaluation->text(), correct ? QStringLiteral("Your answer is correct!")
                                           : QStringLiteral("False! Correct answer is: ") + answer);
    QCOMPARE(PaintedFace(edEvaluation), correct ? kLime : kRed);
    QCOMPARE(window->iCorrect, correct ? 1 : 0);
    QCOMPARE(window->iQuestions, 1);
    QVERIFY(!btSolve->isEnabled());
    QVERIFY(!btReset->isEnabled());
    QCOMPARE(window->focusWidget(), btStart);
    QCOMPARE(edAnswer->text(), typed);
    QCOMPARE(edQuestion->text(), question);
    QCOMPARE(laQuestion->text(), QStringLiteral("Question 1"));
    QCOMPARE(btStart->text(), QStringLiteral("Next"));
}

void CycleTest::solvePressedFromAfarStillMovesTheFocus() {
    // An assistive tool presses the button without focusing it first.
    Click(btStart);
    QCOMPARE(window->focusWidget(), edAnswer);
    static_cast<QPushButton*>(btSolve)->click();
    QVERIFY(!edEvaluation->text().isEmpty());
    QCOMPARE(window->focusWidget(), btStart);
}

void CycleTest::nextWithoutSolveSkipsTheQuestion() {
    Question(Reply::Wrong);
    QCOMPARE(PaintedFace(edEvaluation), kRed);
    Click(btStart);
    QCOMPARE(edEvaluation->text(), QString());
    QCOMPARE(PaintedFace(edEvaluation), Form());
    QTest::keyClicks(edAnswer, QStringLiteral("5"));
    const quindle::Exercise third = ExpectedExercise(1, 1000, 400, 3);
    Click(btStart);
    QCOMPARE(laQuestion->text(), QStringLiteral("Question 3"));
    QCOMPARE(edAnswer->text(), QString());
    QCOMPARE(edQuestion->text(), QString::fromStdString(third.question));
    QVERIFY(btSolve->isEnabled());
    QCOMPARE(window->iQuestions, 3);
    QCOMPARE(window->iCorrect, 0);
    QCOMPARE(window->focusWidget(), edAnswer);
}

void CycleTest::editingAfterSolveChangesNothing() {
    Question(Reply::Right);
    const Snapshot judged = Take(*window);
    QTest::keyClicks(edAnswer, QStringLiteral("12"));
    Click(btSolve);
    QTest::keyClick(edAnswer, Qt::Key_Return);
    Snapshot after = Take(*window);
    QCOMPARE(after.texts[5], judged.texts[5] + QStringLiteral("12"));
    after.texts[5] = judged.texts[5];
    after.focus = judged.focus;
    QVERIFY2(after == judged, qPrintable(Describe(after)));
    QCOMPARE(window->iCorrect, 1);
}

void CycleTest::fiveSolvedEnableEvalResetByTheFifthSolve() {
    for (int n = 1; n <= 5; ++n) {
        Click(btStart);
        QVERIFY(!btReset->isEnabled());
        TypeAnswer(edAnswer, QString::fromStdString(window->sAnswer));
        Click(btSolve);
        QCOMPARE(btReset->isEnabled(), n == 5);
    }
    // Once available it stays so for the rest of the series.
    for (Reply reply : {Reply::Skip, Reply::Wrong, Reply::Right}) {
        Question(reply);
        QVERIFY(btReset->isEnabled());
    }
}

void CycleTest::fifthSkippedEnablesEvalResetAtTheSixthQuestion() {
    for (int n = 1; n <= 4; ++n) Question(Reply::Right);
    QVERIFY(!btReset->isEnabled());
    Question(Reply::Skip);
    QCOMPARE(laQuestion->text(), QStringLiteral("Question 5"));
    QVERIFY(!btReset->isEnabled());
    Click(btStart);
    QCOMPARE(laQuestion->text(), QStringLiteral("Question 6"));
    QVERIFY(btReset->isEnabled());
}

void CycleTest::evalResetCountsTheOpenQuestion() {
    for (Reply reply : {Reply::Right, Reply::Wrong, Reply::Right, Reply::Skip, Reply::Right,
                        Reply::Right, Reply::Skip})
        Question(reply);
    QCOMPARE(laQuestion->text(), QStringLiteral("Question 7"));
    QVERIFY(btSolve->isEnabled());
    const QString title = window->laTest->text();
    const QString description = window->edDescription->toPlainText();
    Click(btReset);
    ExpectFresh(QStringLiteral("Correct answers = 4 / 7; Success = 57%"), kYellow);
    QCOMPARE(window->laTest->text(), title);
    QCOMPARE(window->edDescription->toPlainText(), description);
    QCOMPARE(window->iTest, 1);

    // The summary stays until the next Start, which starts a series of one.
    Click(btStart);
    QCOMPARE(edEvaluation->text(), QString());
    QCOMPARE(PaintedFace(edEvaluation), Form());
    QCOMPARE(laQuestion->text(), QStringLiteral("Question 1"));
    QVERIFY(!btReset->isEnabled());
}

void CycleTest::evalResetShowsTheGrade_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("all right") << 5 << 5 << "Correct answers = 5 / 5; Success = 100%" << kLime;
    QTest::newRow("none right") << 0 << 5 << "Correct answers = 0 / 5; Success = 0%" << kRed;
    QTest::newRow("three of five") << 3 << 5 << "Correct answers = 3 / 5; Success = 60%" << kLime;
    QTest::newRow("two of five") << 2 << 5 << "Correct answers = 2 / 5; Success = 40%" << kRed;
    QTest::newRow("half") << 5 << 10 << "Correct answers = 5 / 10; Success = 50%" << kYellow;
    QTest::newRow("tie to even") << 5 << 8 << "Correct answers = 5 / 8; Success = 62%" << kLime;
}

void CycleTest::evalResetShowsTheGrade() {
    QFETCH(int, right);
    QFETCH(int, questions);
    QFETCH(QString, summary);
    QFETCH(QColor, colour);
    for (int n = 0; n < questions; ++n) Question(n < right ? Reply::Right : Reply::Wrong);
    Click(btReset);
    ExpectFresh(summary, colour);
}

void CycleTest::tabCyclesStartAnswerSolve() {
    const auto tab = [this] { QTest::keyClick(window->focusWidget(), Qt::Key_Tab); };
    btStart->setFocus();
    tab();
    QCOMPARE(window->focusWidget(), edAnswer);
    tab();  // Solve is disabled before the first question
    QCOMPARE(window->focusWidget(), btStart);

    Click(btStart);
    QCOMPARE(window->focusWidget(), edAnswer);
    for (QWidget* next : std::initializer_list<QWidget*>{btSolve, btStart, edAnswer, btSolve}) {
        tab();
        QCOMPARE(window->focusWidget(), next);
    }
    // Pressing Solve by keyboard judges and passes the focus to Start/Next.
    QTest::keyClick(btSolve, Qt::Key_Space);
    QCOMPARE(edEvaluation->text().isEmpty(), false);
    QCOMPARE(window->focusWidget(), btStart);
    tab();
    QCOMPARE(window->focusWidget(), edAnswer);
    tab();
    QCOMPARE(window->focusWidget(), btStart);

    // Back-tab runs the same ring the other way.
    Click(btStart);
    QTest::keyClick(window->focusWidget(), Qt::Key_Backtab);
    QCOMPARE(window->focusWidget(), btStart);
    QTest::keyClick(window->focusWidget(), Qt::Key_Backtab);
    QCOMPARE(window->focusWidget(), btSolve);
}

void CycleTest::enterAndEscapeTriggerNothing() {
    const auto press = [](QWidget* target) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(target, key);
    };
    btStart->setFocus();
    press(btStart);
    ExpectFresh(QString(), Form());

    Click(btStart);
    TypeAnswer(edAnswer, QString::fromStdString(window->sAnswer));
    const Snapshot open = Take(*window);
    press(edAnswer);
    const Snapshot after = Take(*window);
    QVERIFY2(after == open, qPrintable(Describe(after)));
    QVERIFY(window->isVisible());
}

QTEST_MAIN(CycleTest)
#include "cycle_test.moc"
