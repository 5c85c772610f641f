// Room for a caption with an access key as it is drawn, not as it is
// measured.
//
// Qt sizes a control by its caption measured as one run of text, but draws
// the access key's letter underlined, a format of its own, and shapes the
// text either side of it apart. Letters that join (Persian, Arabic) then
// take their wider forms beside the key, and Latin pairs lose their kerning
// ("&Test:"), so the caption drawn outgrows the width its control asked
// for, and the layout, which gives a label no more than that, cuts its ends.
#pragma once

#include <QString>

class QWidget;

namespace quindle::worksheet {

// How many pixels wider than its measure `caption` is when `control` draws
// it with its access key underlined; 0 where it is not wider.
int DrawnOverhang(const QWidget& control, const QString& caption);

// Lets each label, check box, radio button and push button under `root`
// whose caption is drawn wider than measured ask for that much more width.
// Run once the captions are set, and again when their font or style
// changes; where nothing is wider, nothing changes.
void KeepCaptionsWhole(QWidget& root);

}  // namespace quindle::worksheet
