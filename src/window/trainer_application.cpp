#include "trainer_application.h"

#include <QFont>
#include <QLocale>

#include "desktop_face.h"
#include "face_cuts.h"
#include "fallback_faces.h"
#include "i18n/script_faces.h"
#include "marks_face.h"
#include "screen_scaling.h"

namespace quindle {

namespace {

constexpr StartAdvice kTrainerAdvice{
    "quindle",
    "start Quindle in a desktop session, or on a virtual display with: xvfb-run -a quindle"};

}  // namespace

detail::BeforeTheApplication::BeforeTheApplication() : noDisplayGuard(kTrainerAdvice) {
    LeaveScalingToTheSystem();
}

TrainerApplication::TrainerApplication(int& argc, char** argv) : QApplication(argc, argv) {
    noDisplayGuard.Release();
    // The Wayland app id follows the desktop file name. X11's WM_CLASS does not
    // (Qt takes it from the program's name), so the desktop entry names that
    // class in StartupWMClass.
    setDesktopFileName(QStringLiteral(QUINDLE_APP_ID));
    // Before the window exists, whose layout takes its texts as it is built.
    const bool translated = !translations.Install(QLocale::system().uiLanguages()).isEmpty();
    const QLocale::Language language = QLocale().language();
    // The cuts go to Qt before it first reads the installed faces, which it
    // would read again for a face added later; so does the marks face.
    if (translated) LoadFaceCut(language);
    // English, and every language whose texts hold none of its marks, loads
    // no face for them; nor does a language whose cuts carry them, as its
    // letters come from those cuts.
    if (translated && TextsHoldMarks(QLocale()) && !FaceCutsHoldMarks(language)) LoadMarksFace();
    NameTheDesktopFace(translated);
}

// The desktop's font, which the menus, the About box and the answer field's
// context menu draw in, may come as a generic name ("Sans Serif") that no face
// carries. Qt then sorts every installed face to find one, anew for each
// script a text is in; named by the face it comes to for the common script, it
// is looked up once, as where a desktop names its face itself. Under a
// translation the scripts that face lacks come from the controls' faces, in the
// language's order, so that Japanese kanji are not drawn in WenQuanYi's Chinese
// forms; English keeps the desktop's fallbacks.
//
// In Chinese, Japanese and Korean the desktop's face is often the language's
// own, whose cut then comes first (face_cuts.h): the same glyphs, from a file
// a start-up reads a few pages of. So it is in Arabic and Persian, whose
// letters come from cuts of DejaVu Sans, the desktop's face here as in
// English.
void TrainerApplication::NameTheDesktopFace(bool translated) {
    const QLocale::Language language = QLocale().language();
    QFont desktop = font();
    // Without a translation no cut is loaded, and the menus draw from the face.
    QStringList faces = {DesktopFaceName(desktop, translated ? language : QLocale::English)};
    if (translated) {
        faces = WithFaceCut(DesktopFaceFirst(faces.first(), language), language);
        DeclareFallbackFaces(WithMarksFace(faces, language));
    }
    desktop.setFamilies({faces.first()});
    setFont(desktop);
}

}  // namespace quindle
