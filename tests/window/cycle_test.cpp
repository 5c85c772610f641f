// The question cycle: Start/Next, Solve and Eval/Reset with their states,
// thresholds, colours, focus moves and keys.
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/tick_count.h"
#include "window_fixture.h"

using namespace quindle::test_support;

namespace {

// Milliseconds since the system started, read from the kernel's own uptime
// count (in hundredths of a second) and not through the engine, so that a
// tick count in other units cannot agree with it.
std::optional<std::uint64_t> UptimeMilliseconds() {
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!uptime.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> parts = uptime.readLine().split(' ').front().split('.');
    bool secondsRead = false, hundredthsRead = false;
    const std::uint64_t seconds = parts.value(0).toULongLong(&secondsRead);
    const std::uint64_t hundredths = parts.value(1).toULongLong(&hundredthsRead);
    if (!secondsRead || !hundredthsRead || parts.value(1).size() != 2) return std::nullopt;
    return seconds * 1000 + hundredths * 10;
}

// The questions of three calculation exercises drawn from the random source.
std::string DrawThreeQuestions() {
    std::string drawn;
    for (int n = 0; n < 3; ++n) drawn += quindle::CalculationQuestion(1000, 400).question + ";";
    return drawn;
}

}  // namespace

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
        TypeReply(*window, reply == Reply::Right);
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
    // Eval/Reset's key, pressed wherever the focus is. A button pressed by
    // its key shows itself down and clicks a moment later.
    void PressEvalResetKey() {
        QTest::keyClick(window->focusWidget(), Qt::Key_R, Qt::ControlModifier);
    }
    static constexpr int kAnimatedClickMs = 100;

private slots:
    void init();
    void cleanup() { window.reset(); }

    void startsAsAFreshTest();
    void seedsFromTheTickCount();
    void seedCountsMillisecondsSinceStartUp();
    void newSeriesGoOnWithTheRandomSequence_data();
    void newSeriesGoOnWithTheRandomSequence();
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
    void tabLeavesEvalResetOutOnceEnabled();
    void evalResetKeyEndsTheSeries_data();
    void evalResetKeyEndsTheSeries();
    void evalResetKeyDoesNothingWhileDisabled_data();
    void evalResetKeyDoesNothingWhileDisabled();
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
    const std::string drawn = DrawThreeQuestions();
    bool matched = false;
    for (std::uint32_t tick = before; tick != after + 1 && !matched; ++tick) {
        quindle::SeedRandom(tick);
        matched = DrawThreeQuestions() == drawn;
    }
    QVERIFY2(matched, drawn.c_str());
}

void CycleTest::seedCountsMillisecondsSinceStartUp() {
    // Two starts a few milliseconds apart must get different exercises, so the
    // seed is the uptime in milliseconds; the uptime file counts in steps of
    // 10 ms, hence the margin after the second reading.
    window.reset();
    quindle::SeedRandom(12345);
    const std::optional<std::uint64_t> before = UptimeMilliseconds();
    window = OpenWindow();
    const std::optional<std::uint64_t> after = UptimeMilliseconds();
    if (!before || !after) QSKIP("/proc/uptime cannot be read, so there is no clock to compare");
    const std::string drawn = DrawThreeQuestions();
    bool matched = false;
    for (std::uint64_t ms = *before; ms <= *after + 10 && !matched; ++ms) {
        quindle::SeedRandom(static_cast<std::uint32_t>(ms));
        matched = DrawThreeQuestions() == drawn;
    }
    QVERIFY2(matched, qPrintable(QStringLiteral("no seed from %1 to %2 ms since start-up draws %3")
                                     .arg(*before)
                                     .arg(*after + 10)
                                     .arg(QString::fromStdString(drawn))));
}

void CycleTest::newSeriesGoOnWithTheRandomSequence_data() {
    QTest::addColumn<int>("firstSeries");
    QTest::addColumn<QString>("newSeries");
    QTest::addColumn<int>("nextTest");
    QTest::newRow("after Eval/Reset") << 5 << "btReset" << 1;
    QTest::newRow("after the same Test item") << 3 << "mTestCalc" << 1;
    QTest::newRow("after another Test item") << 3 << "mTestConversion" << 3;
    QTest::newRow("after Eval/Reset in conversion") << 6 << "btReset" << 3;
}

void CycleTest::newSeriesGoOnWithTheRandomSequence() {
    // The random source is seeded once, at start-up: the exercises of a new
    // series follow on from those of the last one and never repeat them.
    QFETCH(int, firstSeries);
    QFETCH(QString, newSeries);
    QFETCH(int, nextTest);
    const std::int32_t firstTest = newSeries == QLatin1String("btReset") ? nextTest : 1;
    if (firstTest == 3) window->mTestConversion->trigger();
    std::vector<std::int32_t> tests(static_cast<std::size_t>(firstSeries), firstTest);
    tests.resize(tests.size() * 2, nextTest);
    const std::vector<quindle::Exercise> expected = ExpectedExercises(tests, 1000, 400, 8642);

    std::vector<std::string> shown;
    for (std::size_t n = 0; n < tests.size(); ++n) {
        if (n == static_cast<std::size_t>(firstSeries)) {
            if (newSeries == QLatin1String("btReset"))
                Click(btReset);
            else
                Control<QAction>(window.get(), qPrintable(newSeries))->trigger();
            QCOMPARE(window->iQuestions, 0);
        }
        Question(Reply::Right);
        shown.push_back(window->sQuestion);
        QCOMPARE(window->sQuestion, expected[n].question);
        QCOMPARE(window->sAnswer, expected[n].answer);
    }
    const auto second = shown.begin() + firstSeries;
    QVERIFY(!std::equal(shown.begin(), second, second));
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
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<bool>("correct");
    // "@" stands for the expected answer.
    QTest::newRow("right") << "@" << false << true;
    QTest::newRow("right with spaces") << " @ " << false << true;
    QTest::newRow("wrong") << "@0" << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("only spaces") << "   " << false << false;
    // Only plain spaces are ignored: the field is judged as typed, not trimmed.
    const QString noBreakSpace(QChar(0x00A0));
    QTest::newRow("no-break space before") << noBreakSpace + "@" << false << false;
    QTest::newRow("no-break space after") << "@" + noBreakSpace << false << false;
    // A tab key moves the focus, so a tab only gets into the field by pasting.
    QTest::newRow("right, pasted") << "@" << true << true;
    QTest::newRow("tab before, pasted") << "\t@" << true << false;
    QTest::newRow("tab after, pasted") << "@\t" << true << false;
}

void CycleTest::solveJudgesTheTypedAnswer() {
    QFETCH(QString, form);
    QFETCH(bool, pasted);
    QFETCH(bool, correct);
    Click(btStart);
    const QString answer = QString::fromStdString(window->sAnswer);
    const QString question = edQuestion->text();
    const QString typed = QString(form).replace(QLatin1Char('@'), answer);
    pasted ? PasteAnswer(edAnswer, typed) : TypeAnswer(edAnswer, typed);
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

void CycleTest::tabLeavesEvalResetOutOnceEnabled() {
    for (int n = 0; n < 5; ++n) Question(Reply::Right);
    Click(btStart);
    QVERIFY(btReset->isEnabled());
    QCOMPARE(window->focusWidget(), edAnswer);
    for (QWidget* next :
         std::initializer_list<QWidget*>{btSolve, btStart, edAnswer, btSolve, btStart}) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(window->focusWidget(), next);
    }
}

void CycleTest::evalResetKeyEndsTheSeries_data() {
    QTest::addColumn<bool>("sixthOpen");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("focus on Next after the fifth Solve")
        << false << "Correct answers = 4 / 5; Success = 80%" << kLime;
    QTest::newRow("focus in the answer field, sixth question open")
        << true << "Correct answers = 4 / 6; Success = 67%" << kLime;
}

void CycleTest::evalResetKeyEndsTheSeries() {
    QFETCH(bool, sixthOpen);
    QFETCH(QString, summary);
    QFETCH(QColor, colour);
    for (Reply reply : {Reply::Right, Reply::Wrong, Reply::Right, Reply::Right, Reply::Right})
        Question(reply);
    if (sixthOpen) {
        QTest::keyClick(btStart, Qt::Key_Space);
        TypeAnswer(edAnswer, QString::fromStdString(window->sAnswer));
    }
    QCOMPARE(window->focusWidget(), sixthOpen ? static_cast<QWidget*>(edAnswer) : btStart);
    PressEvalResetKey();
    QTRY_COMPARE(window->iQuestions, 0);
    ExpectFresh(summary, colour);
    // The next series starts from the button that starts it.
    QCOMPARE(window->focusWidget(), btStart);
}

void CycleTest::evalResetKeyDoesNothingWhileDisabled_data() {
    QTest::addColumn<int>("answered");
    QTest::addColumn<bool>("open");
    QTest::newRow("fresh test") << 0 << false;
    QTest::newRow("first question open, answer typed") << 0 << true;
    QTest::newRow("four answered") << 4 << false;
    QTest::newRow("fifth question open, answer typed") << 4 << true;
}

void CycleTest::evalResetKeyDoesNothingWhileDisabled() {
    QFETCH(int, answered);
    QFETCH(bool, open);
    for (int n = 0; n < answered; ++n) Question(Reply::Right);
    if (open) {
        QTest::keyClick(btStart, Qt::Key_Space);
        TypeAnswer(edAnswer, QStringLiteral("12"));
    }
    QVERIFY(!btReset->isEnabled());
    const Snapshot before = Take(*window);
    PressEvalResetKey();
    QVERIFY(!btReset->isDown());
    QTest::qWait(3 * kAnimatedClickMs);
    const Snapshot after = Take(*window);
    QVERIFY2(after == before, qPrintable(Describe(after)));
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
