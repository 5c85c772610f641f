// What a screen reader says about the trainer beyond the controls' fixed names.
#pragma once

class TfQuindle;

// Screen readers such as Orca speak the control that takes the focus (its
// name, role and description) and stay silent about changes elsewhere, so
// the texts a learner has to hear are mirrored into the descriptions of the
// controls that take or keep the focus: the exercise into the answer field,
// which Start/Next focuses, and the verdict or the series summary into
// Start/Next, which Solve focuses and which Eval/Reset leaves focused. The
// descriptions follow what the window shows, so none outlives its text.
//
// Call it once the exercise and evaluation fields hold their new texts and
// before the focus moves: a reader then meets the new description with the
// focus and speaks it once. A description that changes under a control that
// keeps the focus, as Start's does on Eval/Reset, is announced by an event;
// readers that follow it speak it at once, and Orca 43, which cannot read the
// event as Qt 6.4 sends it, speaks it on Where Am I.
void DescribeShownTexts(TfQuindle& window);
