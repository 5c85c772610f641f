// Whether a text fits the control that shows it, by the rule the control
// paints with: one rule for the layout test's English texts and the language
// tests' translations alike.
#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace quindle::test_support {

// The room a single-line field leaves its text, by the rule QLineEdit paints
// with: the style's contents rectangle less the text margins and the field's
// own margin of 2 pixels on either side.
int TextRoom(QLineEdit* field);

// QLineEdit scrolls a text whose rounded width plus one exceeds its room.
bool FitsField(QLineEdit* field, const QString& text);

// The width Qt's styles ask of a push button for its caption, without the
// minimum width they add for looks, within the button's own width.
bool FitsButton(QPushButton* button, const QString& caption);

// FitsField or FitsButton, whichever `control` is; false for any other kind.
bool FitsControl(QWidget* control, const QString& text);

// Whether `control` (a single-line field, a push button or a label) shows the
// whole height of `text`'s ink: the marks above and below the line too, such
// as Devanagari's vowel signs and Vietnamese's stacked accents, and a label's
// underline. Drawn as the
// control draws it and beside a twin of it taller by far, the text must ink
// as many rows in both; a control that clips its text inks fewer.
bool InkUncut(QWidget* control, const QString& text);

// The caption of a label, a button or check box, or a group box.
QString CaptionText(QWidget* control);

// Whether `control` (a label, a button or check box, or a group box) draws
// the whole width of its caption's ink, the access key's underline with it.
// Drawn as the control draws it at its size and again widened by far, the
// caption must ink as many columns in both; a control given less than its
// caption takes as drawn inks fewer.
bool CaptionInkWhole(QWidget* control);

}  // namespace quindle::test_support
