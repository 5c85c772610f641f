// A typed answer that Start/Next or a new test discards is gone for good:
// Ctrl+Z in the answer field cannot bring it back.
#include <QTest>
#include <functional>

#include "window_fixture.h"

using namespace quindle::test_support;

using Discard = std::function<void(TfQuindle&)>;
// Lets QTest keep the callable in a data column and QFETCH return it by type.
Q_DECLARE_METATYPE(Discard)

class DiscardedAnswerTest : public QObject {
    Q_OBJECT

private slots:
    void undoCannotRestoreADiscardedAnswer_data();
    void undoCannotRestoreADiscardedAnswer();
};

void DiscardedAnswerTest::undoCannotRestoreADiscardedAnswer_data() {
    QTest::addColumn<int>("questionsBefore");
    QTest::addColumn<Discard>("discard");
    // The lambda is wrapped because QTest matches a value's type to its column, and a bare lambda
    // has a type of its own.
    QTest::newRow("Next without Solve") << 1 << Discard([](TfQuindle& w) { Click(w.btStart); });
    QTest::newRow("Next after Solve") << 1 << Discard([](TfQuindle& w) {
        Click(w.btSolve);
        Click(w.btStart);
    });
    QTest::newRow("Test menu item")
        << 1 << Discard([](TfQuindle& w) { w.mTestOperation->trigger(); });
    QTest::newRow("Eval/Reset") << 6 << Discard([](TfQuindle& w) { Click(w.btReset); });
}

void DiscardedAnswerTest::undoCannotRestoreADiscardedAnswer() {
    QFETCH(int, questionsBefore);
    QFETCH(Discard, discard);
    auto window = OpenWindow();
    // One click for the first three rows, six for Eval/Reset, all before the answer is typed.
    for (int i = 0; i < questionsBefore; ++i) Click(window->btStart);
    TypeAnswer(window->edAnswer, QStringLiteral("12"));
    discard(*window);

    // Sent after the discard, straight to the field, so any edit left in its history would be
    // undone here.
    QTest::keyClick(window->edAnswer, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->edAnswer->text(), QString());
    // Empty text after one undo does not prove the history is empty, as further steps could still
    // bring "12" back.
    QVERIFY(!window->edAnswer->isUndoAvailable());
}

QTEST_MAIN(DiscardedAnswerTest)
#include "discarded_answer_test.moc"
