#include "control_panel.h"

#include <QFont>
#include <QString>

namespace quindle {

namespace {

constexpr int kFontPixelHeight = 17;

}  // namespace

// The .ui format stores font sizes in points only, and 17 pixels is no whole
// number of points, so the controls' font is set here, in code. It is set on
// their parent before they are created: each control then starts out with its
// finished font, the .ui adds only bold or underline to it, and no control
// lays out text in a font it does not keep. The description box builds its
// document in that font, too, instead of in the application's.
//
// Liberation Sans has Arial's metrics: each fixed text fits the width laid out
// for it, which Debian's default DejaVu Sans, wider at the same height, does not.
// It draws Latin, Greek, Cyrillic and Hebrew. Arabic comes from DejaVu Sans and
// Chinese from WenQuanYi Micro Hei, both about as tall as Liberation Sans at
// this size, so their lines fit the fields and labels laid out for it; named
// here, a taller face the system happens to prefer for the script (Noto's
// Arabic needs 36 pixels a line) cannot take their place.
ControlPanel::ControlPanel(QWidget* parent) : QWidget(parent) {
    QFont controls;
    controls.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                          QStringLiteral("WenQuanYi Micro Hei")});
    controls.setPixelSize(kFontPixelHeight);
    setFont(controls);
}

}  // namespace quindle
