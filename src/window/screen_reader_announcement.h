// Has the screen reader speak a new description of the control it is on.
#pragma once

class QString;
class QWidget;

// Tells AT-SPI listeners that `control`'s description is now `description`,
// in a form that Orca 43 speaks. Qt 6.4 sends such a change with the
// accessible object in place of the new text, which Orca cannot speak.
//
// Orca speaks a description change only for the control it takes as
// focused. Call this before moving the focus to `control`: where the focus
// is already there, Orca speaks the text once, by this event; where the
// focus moves, it ignores the event and speaks the text once with the focus
// change. Sent after the focus move, the text would be spoken twice.
//
// Does nothing while no assistive technology is listening.
void AnnounceDescription(QWidget* control, const QString& description);
