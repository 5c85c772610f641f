// What a screen reader learns from the window: each control's name, role and
// description, the exercise, verdict and summary on the controls that hold
// the focus when they appear, and the events that tell a reader of changes.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <vector>

#include "window_fixture.h"

using namespace quindle::test_support;

namespace {

// Every accessibility event the window sends, in order, as the control it is
// about and its type. Qt calls the handler in place of any platform bridge.
struct RecordedEvent {
    QObject* control;
    QAccessible::Event type;
};
std::vector<RecordedEvent> recorded;

void Record(QAccessibleEvent* event) {
    recorded.push_back({event->object(), event->type()});
}

// Where in the record `control` got an event of `type`; -1 when it got none.
int IndexOf(QObject* control, QAccessible::Event type) {
    for (std::size_t i = 0; i < recorded.size(); ++i)
        if (recorded[i].control == control && recorded[i].type == type) return int(i);
    return -1;
}

// What a reader speaks of a control besides its role.
QString Spoken(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face->text(QAccessible::Name) + QLatin1Char('\n') + face->text(QAccessible::Description);
}

// Every name, description and value in the window's accessible tree.
void CollectTexts(QAccessibleInterface* face, QStringList& texts) {
    texts << face->text(QAccessible::Name) << face->text(QAccessible::Description)
          << face->text(QAccessible::Value);
    for (int i = 0; i < face->childCount(); ++i) CollectTexts(face->child(i), texts);
}

// The steps a learner takes, as the rows of the tables below name them.
enum class Step { Start, SolveRight, SolveWrong, EvalReset, TestItem };

}  // namespace

Q_DECLARE_METATYPE(Step)

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfQuindle> window;

    QAccessibleInterface* Interface(const char* name) {
        return QAccessible::queryAccessibleInterface(Control<QWidget>(window.get(), name));
    }
    QString Value(const char* name) { return Interface(name)->text(QAccessible::Value); }

    void Solve(bool right) {
        TypeReply(*window, right);
        QTest::keyClick(window->edAnswer, Qt::Key_Tab);
        QTest::keyClick(window->btSolve, Qt::Key_Space);
    }
    // Five questions, each judged, so that Eval/Reset can be pressed.
    void SolveFive() {
        for (int n = 0; n < 5; ++n) {
            QTest::keyClick(window->btStart, Qt::Key_Space);
            Solve(n % 2 == 0);
        }
    }
    void Take(Step step) {
        switch (step) {
            case Step::Start:
                QTest::keyClick(window->btStart, Qt::Key_Space);
                break;
            case Step::SolveRight:
            case Step::SolveWrong:
                Solve(step == Step::SolveRight);
                break;
            case Step::EvalReset:
                Click(window->btReset);
                break;
            case Step::TestItem:
                window->mTestOperation->trigger();
                break;
        }
    }
    // Brings the window to where `step` can be taken.
    void PrepareFor(Step step) {
        if (step == Step::EvalReset) SolveFive();
        if (step == Step::SolveRight || step == Step::SolveWrong || step == Step::TestItem)
            QTest::keyClick(window->btStart, Qt::Key_Space);
    }

private slots:
    void initTestCase() {
        // Qt sends no accessibility events while no screen reader has
        // switched accessibility on, and on the offscreen platform none can,
        // so the test switches it on as a reader's bridge would.
        QAccessible::installUpdateHandler(Record);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() {
        window = OpenWindow();
        quindle::SeedRandom(77);
        recorded.clear();
    }
    void cleanup() { window.reset(); }

    void controls_data();
    void controls();
    void readsTheExerciseVerdictAndSummary();
    void buttonNamesFollowTheirCaptions();
    void evalResetOffersItsKeyWithItsAction();
    void answerFieldDescribesEachExerciseBeforeItTakesTheFocus_data();
    void answerFieldDescribesEachExerciseBeforeItTakesTheFocus();
    void startNextCarriesTheVerdictBeforeItTakesTheFocus_data();
    void startNextCarriesTheVerdictBeforeItTakesTheFocus();
    void theFocusedControlCarriesTheSummary_data();
    void theFocusedControlCarriesTheSummary();
    void noDescriptionOutlivesItsText_data();
    void noDescriptionOutlivesItsText();
    void eachChangeIsAnnounced_data();
    void eachChangeIsAnnounced();
};

void AccessibilityTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("role");
    const auto row = [](const char* control, const char* name, const char* description,
                        QAccessible::Role role) {
        QTest::newRow(control) << QString::fromLatin1(name) << QString::fromLatin1(description)
                               << int(role);
    };
    // The labels are read by their captions, which an accessible name would hide.
    row("StaticText1", "Basic arithmetic operations with percentages.", "Heading",
        QAccessible::StaticText);
    row("laTest", TextsOf(1).title, "Test title", QAccessible::StaticText);
    row("laQuestion", "Question", "Question number", QAccessible::StaticText);
    row("edDescription", "Test description", "What the test asks for, with an example",
        QAccessible::EditableText);
    row("edQuestion", "Exercise", "The exercise to work out", QAccessible::EditableText);
    row("edAnswer", "Your answer", "Type the answer here, then press Solve",
        QAccessible::EditableText);
    row("edEvaluation", "Verdict", "Verdict on the answer, or the score of the series",
        QAccessible::EditableText);
    // Buttons are named by their captions, so that a learner who controls
    // the desktop by voice can say what they see.
    row("btStart", "Start", "", QAccessible::Button);
    row("btSolve", "Solve", "", QAccessible::Button);
    row("btReset", "Eval/Reset",
        "Shows the score of the series and starts a new one. Shortcut: Ctrl+R",
        QAccessible::Button);
}

void AccessibilityTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, role);
    QAccessibleInterface* control = Interface(QTest::currentDataTag());
    QVERIFY(control != nullptr);
    QCOMPARE(control->text(QAccessible::Name), name);
    QCOMPARE(control->text(QAccessible::Description), description);
    QCOMPARE(int(control->role()), role);
    QCOMPARE(control->parent()->object(), window->centralWidget());
}

void AccessibilityTest::readsTheExerciseVerdictAndSummary() {
    QCOMPARE(Value("edDescription"), window->edDescription->toPlainText());
    QCOMPARE(Value("edQuestion"), QString());

    Click(window->btStart);
    QCOMPARE(Value("edQuestion"), QString::fromStdString(window->sQuestion));
    QCOMPARE(Interface("laQuestion")->text(QAccessible::Name), QStringLiteral("Question 1"));
    TypeAnswer(window->edAnswer, QStringLiteral("0"));
    QCOMPARE(Value("edAnswer"), QStringLiteral("0"));
    Click(window->btSolve);
    QCOMPARE(Value("edEvaluation"), QStringLiteral("False! Correct answer is: ") +
                                        QString::fromStdString(window->sAnswer));
    QVERIFY(Interface("btSolve")->state().disabled);

    for (int n = 0; n < 5; ++n) Click(window->btStart);
    QVERIFY(!Interface("btReset")->state().disabled);
    Click(window->btReset);
    QCOMPARE(Value("edEvaluation"), QStringLiteral("Correct answers = 0 / 6; Success = 0%"));
    QCOMPARE(Value("edQuestion"), QString());

    window->mTestConversion->trigger();
    QCOMPARE(Interface("laTest")->text(QAccessible::Name), QString::fromLatin1(TextsOf(3).title));
}

void AccessibilityTest::buttonNamesFollowTheirCaptions() {
    const auto expectNamed = [this](const char* caption) {
        QCOMPARE(window->btStart->text(), QString::fromLatin1(caption));
        QCOMPARE(Interface("btStart")->text(QAccessible::Name), QString::fromLatin1(caption));
    };
    expectNamed("Start");
    SolveFive();
    expectNamed("Next");
    QVERIFY(IndexOf(window->btStart, QAccessible::NameChanged) >= 0);
    recorded.clear();
    Click(window->btReset);
    expectNamed("Start");
    QVERIFY(IndexOf(window->btStart, QAccessible::NameChanged) >= 0);
    for (const char* button : {"btSolve", "btReset"})
        QCOMPARE(Interface(button)->text(QAccessible::Name),
                 Control<QPushButton>(window.get(), button)->text());
}

void AccessibilityTest::evalResetOffersItsKeyWithItsAction() {
    // AT-SPI reads a button's key from its press action.
    QAccessibleActionInterface* actions = Interface("btReset")->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{QStringLiteral("Ctrl+R")});
    QCOMPARE(window->btReset->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
}

void AccessibilityTest::answerFieldDescribesEachExerciseBeforeItTakesTheFocus_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<bool>("limited");
    QTest::newRow("calculation, limits 1000 and 400") << 1 << false;
    QTest::newRow("calculation, limits 100 and 100") << 1 << true;
    QTest::newRow("operations, limits 1000 and 400") << 2 << false;
    QTest::newRow("conversion") << 3 << false;
}

void AccessibilityTest::answerFieldDescribesEachExerciseBeforeItTakesTheFocus() {
    QFETCH(int, test);
    QFETCH(bool, limited);
    if (test == 2) window->mTestOperation->trigger();
    if (test == 3) window->mTestConversion->trigger();
    if (limited) {
        window->mSettingsNumbers->trigger();
        window->mSettingsPercent->trigger();
    }
    // Three questions in a row, each after a typed answer: the second after
    // a judged one, the third skipped into from the answer field, each with a
    // description of its own.
    for (int n = 1; n <= 3; ++n) {
        if (n == 3) QTest::keyClick(window->edAnswer, Qt::Key_Backtab);
        QCOMPARE(window->focusWidget(), window->btStart);
        recorded.clear();
        QTest::keyClick(window->btStart, Qt::Key_Space);
        QCOMPARE(window->focusWidget(), window->edAnswer);
        const QString exercise = QString::fromStdString(window->sQuestion);
        QVERIFY2(Spoken(window->edAnswer).contains(exercise), qPrintable(Spoken(window->edAnswer)));
        // A reader that meets the field with its old description speaks the
        // old exercise, so the new one is in place before the focus moves.
        const int described = IndexOf(window->edAnswer, QAccessible::DescriptionChanged);
        const int focused = IndexOf(window->edAnswer, QAccessible::Focus);
        QVERIFY2(described >= 0 && described < focused,
                 qPrintable(QStringLiteral("description event %1, focus event %2")
                                .arg(described)
                                .arg(focused)));
        // Orca takes a caret move in a field that has the focus by the time
        // it reads the move as a silent focus change and then ignores the
        // focus event: the previous answer is emptied only after the focus.
        for (const RecordedEvent& event : recorded) {
            if (event.control != window->edAnswer || event.type == QAccessible::Focus) continue;
            const bool textEvent = event.type == QAccessible::TextCaretMoved ||
                                   event.type == QAccessible::TextRemoved ||
                                   event.type == QAccessible::TextUpdated ||
                                   event.type == QAccessible::TextSelectionChanged;
            const int at = int(&event - recorded.data());
            QVERIFY2(
                !textEvent || at > focused,
                qPrintable(QStringLiteral("text event %1 on the answer field at %2, focus at %3")
                               .arg(int(event.type), 0, 16)
                               .arg(at)
                               .arg(focused)));
        }
        if (n == 1) Solve(true);
        if (n == 2) TypeAnswer(window->edAnswer, QStringLiteral("12"));
    }
}

void AccessibilityTest::startNextCarriesTheVerdictBeforeItTakesTheFocus_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("right answer") << QString() << true;
    QTest::newRow("wrong answer") << QStringLiteral("0") << false;
    QTest::newRow("empty answer") << QString() << false;
}

void AccessibilityTest::startNextCarriesTheVerdictBeforeItTakesTheFocus() {
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QTest::keyClick(window->btStart, Qt::Key_Space);
    TypeAnswer(window->edAnswer, right ? QString::fromStdString(window->sAnswer) : typed);
    QTest::keyClick(window->edAnswer, Qt::Key_Tab);
    recorded.clear();
    QTest::keyClick(window->btSolve, Qt::Key_Space);

    const QString verdict = right ? QStringLiteral("Your answer is correct!")
                                  : QStringLiteral("False! Correct answer is: ") +
                                        QString::fromStdString(window->sAnswer);
    QCOMPARE(window->edEvaluation->text(), verdict);
    QCOMPARE(window->focusWidget(), window->btStart);
    QVERIFY2(Spoken(window->btStart).contains(verdict), qPrintable(Spoken(window->btStart)));
    const int described = IndexOf(window->btStart, QAccessible::DescriptionChanged);
    const int focused = IndexOf(window->btStart, QAccessible::Focus);
    QVERIFY2(
        described >= 0 && described < focused,
        qPrintable(
            QStringLiteral("description event %1, focus event %2").arg(described).arg(focused)));
    // The answer field, which had the focus, keeps its exercise: changing
    // its description now would be read out on top of the verdict.
    QCOMPARE(IndexOf(window->edAnswer, QAccessible::DescriptionChanged), -1);
}

void AccessibilityTest::theFocusedControlCarriesTheSummary_data() {
    QTest::addColumn<bool>("answerLastQuestion");
    QTest::addColumn<bool>("byAction");
    QTest::addColumn<QString>("summary");
    QTest::newRow("clicked after Solve")
        << true << false << QStringLiteral("Correct answers = 4 / 6; Success = 67%");
    QTest::newRow("pressed by its action after Solve")
        << true << true << QStringLiteral("Correct answers = 4 / 6; Success = 67%");
    QTest::newRow("pressed by its action while the answer field has the focus")
        << false << true << QStringLiteral("Correct answers = 3 / 6; Success = 50%");
}

void AccessibilityTest::theFocusedControlCarriesTheSummary() {
    QFETCH(bool, answerLastQuestion);
    QFETCH(bool, byAction);
    QFETCH(QString, summary);
    SolveFive();
    QTest::keyClick(window->btStart, Qt::Key_Space);
    if (answerLastQuestion) Solve(true);
    QWidget* focusBefore = window->focusWidget();
    recorded.clear();

    if (byAction) {
        // Eval/Reset is no tab stop; a screen reader presses it through the
        // action its accessible interface offers.
        QAccessibleActionInterface* actions = Interface("btReset")->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(window->edEvaluation->text(), summary);
    } else {
        Click(window->btReset);
        QCOMPARE(window->edEvaluation->text(), summary);
    }
    // Wherever the focus was, it ends on Start, which carries the summary;
    // so does the answer field, the next stop of Tab.
    QCOMPARE(window->focusWidget(), window->btStart);
    QVERIFY2(Spoken(window->btStart).contains(summary), qPrintable(Spoken(window->btStart)));
    QCOMPARE(window->edAnswer->accessibleDescription(), summary);
    const int described = IndexOf(window->btStart, QAccessible::DescriptionChanged);
    QVERIFY(described >= 0);
    // Where the focus moves, the reader meets the new description with it.
    if (focusBefore != window->btStart) {
        const int focused = IndexOf(window->btStart, QAccessible::Focus);
        QVERIFY2(described < focused,
                 qPrintable(
                     QStringLiteral("description event %1, focus %2").arg(described).arg(focused)));
    }
}

void AccessibilityTest::noDescriptionOutlivesItsText_data() {
    QTest::addColumn<Step>("before");
    QTest::addColumn<Step>("step");
    QTest::newRow("Test item with a question open") << Step::Start << Step::TestItem;
    QTest::newRow("Test item after Solve") << Step::SolveWrong << Step::TestItem;
    QTest::newRow("Eval/Reset after Solve") << Step::SolveWrong << Step::EvalReset;
    QTest::newRow("Next after Solve") << Step::SolveWrong << Step::Start;
}

void AccessibilityTest::noDescriptionOutlivesItsText() {
    QFETCH(Step, before);
    QFETCH(Step, step);
    if (step == Step::EvalReset) SolveFive();
    QTest::keyClick(window->btStart, Qt::Key_Space);
    if (before == Step::SolveWrong) Take(Step::SolveWrong);
    const QString oldExercise = QString::fromStdString(window->sQuestion);
    const QString oldVerdict = window->edEvaluation->text();
    Take(step);
    QVERIFY2(window->edQuestion->text() != oldExercise, "the old exercise is still shown");

    QStringList texts;
    CollectTexts(QAccessible::queryAccessibleInterface(window.get()), texts);
    for (const QString& text : texts) {
        QVERIFY2(!text.contains(oldExercise), qPrintable(text));
        if (!oldVerdict.isEmpty() && step != Step::EvalReset)
            QVERIFY2(!text.contains(oldVerdict), qPrintable(text));
    }
}

void AccessibilityTest::eachChangeIsAnnounced_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("event");
    const auto row = [](const char* name, Step step, const char* control,
                        QAccessible::Event event) {
        QTest::newRow(name) << step << QString::fromLatin1(control) << int(event);
    };
    row("Start names the question", Step::Start, "laQuestion", QAccessible::NameChanged);
    row("Start shows the exercise", Step::Start, "edQuestion", QAccessible::TextInserted);
    row("Start describes the answer field", Step::Start, "edAnswer",
        QAccessible::DescriptionChanged);
    row("Start renames itself Next", Step::Start, "btStart", QAccessible::NameChanged);
    row("Solve shows the verdict", Step::SolveWrong, "edEvaluation", QAccessible::TextInserted);
    row("Solve describes Next", Step::SolveRight, "btStart", QAccessible::DescriptionChanged);
    row("Solve disables itself", Step::SolveRight, "btSolve", QAccessible::StateChanged);
    row("Eval/Reset describes Start", Step::EvalReset, "btStart", QAccessible::DescriptionChanged);
    row("Eval/Reset renames Next Start", Step::EvalReset, "btStart", QAccessible::NameChanged);
    row("Eval/Reset describes the answer field", Step::EvalReset, "edAnswer",
        QAccessible::DescriptionChanged);
    row("Test item names the test", Step::TestItem, "laTest", QAccessible::NameChanged);
    row("Test item empties the exercise", Step::TestItem, "edQuestion", QAccessible::TextRemoved);
    row("Test item describes the answer field", Step::TestItem, "edAnswer",
        QAccessible::DescriptionChanged);
}

void AccessibilityTest::eachChangeIsAnnounced() {
    QFETCH(Step, step);
    QFETCH(QString, control);
    QFETCH(int, event);
    PrepareFor(step);
    recorded.clear();
    Take(step);
    QObject* target = Control<QWidget>(window.get(), qPrintable(control));
    QVERIFY(IndexOf(target, QAccessible::Event(event)) >= 0);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
