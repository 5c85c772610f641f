// What a screen reader is told about the trainer beyond the controls' fixed
// names, and when.
//
// Screen readers such as Orca speak the control that takes the focus (its
// name, role and description) and stay silent about changes elsewhere. So the
// texts a learner has to hear go into the descriptions of the two controls
// that take the focus: the exercise into the answer field, which Start/Next
// focuses, and the verdict or the series summary into Start/Next, which Solve
// and Eval/Reset focus. Each description follows what the window shows, so
// none outlives its text.
//
// Each call below takes the text its handler has just shown, and comes after
// the window shows it and before the focus moves: a reader then meets the new
// description with the focus and speaks it once. Only the summary reaches a
// control that may have the focus already (Eval/Reset pressed from
// Start/Next, where Solve left it), where Qt 6.4's own notice of the change
// goes unspoken by Orca 43; so the summary is also announced, in a form Orca
// speaks. Orca ignores that announcement where the focus then moves to
// Start/Next and speaks the summary with the focus instead; sent after the
// focus move, it would be spoken twice.
#pragma once

#include <QString>

class QWidget;

namespace quindle {

// The controls that take the focus, and so carry what a reader speaks.
struct SpokenControls {
    QWidget* answerField;  // focused by Start/Next
    QWidget* startNext;    // focused by Solve and Eval/Reset
};

// A series begins: at start-up or from a Test item with `summary` empty,
// from Eval/Reset with the summary of the series that ended. The answer field
// says `answerHint` while there is no summary.
void TellNewSeries(const SpokenControls& controls, const QString& summary,
                   const QString& answerHint);

// Start/Next has shown a new exercise.
void TellExercise(const SpokenControls& controls, const QString& exercise);

// Solve has shown its verdict.
void TellVerdict(const SpokenControls& controls, const QString& verdict);

}  // namespace quindle
