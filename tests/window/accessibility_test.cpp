// What a screen reader learns from the window: each control's name, role and
// current text.
#include <QAccessible>

#include "window_fixture.h"

using namespace quindle_test;

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfQuindle> window;

    QAccessibleInterface* Interface(const char* name) {
        return QAccessible::queryAccessibleInterface(Control<QWidget>(window.get(), name));
    }
    QString Value(const char* name) { return Interface(name)->text(QAccessible::Value); }

private slots:
    void init() {
        window = OpenWindow();
        quindle::SeedRandom(77);
    }
    void cleanup() { window.reset(); }

    void controls_data();
    void controls();
    void readsTheExerciseVerdictAndSummary();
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
    row("btStart", "Start or next question", "", QAccessible::Button);
    row("btSolve", "Solve", "", QAccessible::Button);
    row("btReset", "Evaluate and reset", "", QAccessible::Button);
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

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
