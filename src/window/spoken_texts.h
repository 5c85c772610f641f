// What a screen reader says about the trainer beyond the controls' fixed names.
#pragma once

#include <QString>

class QWidget;

// Screen readers such as Orca speak the control that takes the focus (its
// name, role and description) and stay silent about changes elsewhere, so
// the texts a learner has to hear are mirrored into the descriptions of the
// controls that take or keep the focus: the exercise into the answer field,
// which Start/Next focuses, and the verdict or the series summary into
// Start/Next, which Solve and Eval/Reset focus. The descriptions follow what
// the window shows, so none outlives its text.
//
// Call it once the exercise and evaluation fields hold their new texts and
// before the focus moves: a reader then meets the new description with the
// focus and speaks it once. Where the focus stays on Start/Next while its
// description changes, as on Eval/Reset pressed from there, the window
// announces the summary itself (screen_reader_announcement.h).
// The answer field says `answerHint` while there is neither.
void DescribeShownTexts(QWidget* answerField, QWidget* startNext, const QString& exercise,
                        const QString& evaluation, const QString& answerHint);
