#include "control_panel.h"

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "face_cuts.h"
#include "fallback_faces.h"
#include "i18n/script_faces.h"
#include "marks_face.h"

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
// It draws Latin, Greek, Cyrillic and Hebrew; the scripts it lacks come from
// the faces of script_faces.h, each about as tall as Liberation Sans at this
// size or drawing its vowel signs inside the lines laid out for it, in the
// order the language of the translation wants them (the default locale is
// that language's by the time the window is built). They follow it in
// fontconfig's order (fallback_faces.h), so that a taller face the system
// happens to prefer for a script cannot take their place.
//
// The font names Liberation Sans alone: Qt sorts every installed face, for
// each script a text is in, to find the fallbacks of a font that names more
// than one family, before it needs any of them. With one family it asks only
// when a character is missing, which Latin, Cyrillic and Hebrew never are.
ControlPanel::ControlPanel(QWidget* parent) : QWidget(parent) {
    const QLocale::Language language = QLocale().language();
    const QStringList faces = WithFaceCut(ScriptFaces(language), language);
    DeclareFallbackFaces(WithMarksFace(faces, language));
    QFont controls;
    controls.setFamily(faces.first());
    controls.setPixelSize(kFontPixelHeight);
    setFont(controls);
}

}  // namespace quindle
