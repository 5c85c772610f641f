// The height a label needs for the whole ink of its caption.
#pragma once

class QLabel;
class QString;

namespace quindle {

// The label's laid-out height, or more where `caption`, drawn in the label's
// font, inks below it: a face the caption falls back to may sit lower or put
// its underline lower than Liberation Sans, for which the layout was drawn
// (Lohit Bengali and Lohit Devanagari underline some 6 pixels below the
// baseline, past a 23-pixel label).
int CaptionHeight(const QLabel& label, const QString& caption, int laidHeight);

}  // namespace quindle
