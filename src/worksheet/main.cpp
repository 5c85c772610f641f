// quindle-worksheet: printable sheets of the trainer's exercises with their
// answer key. With options it writes one sheet and needs no display; without
// any it opens a small dialog to choose and save one.
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <optional>

#include "command_line.h"
#include "i18n/language_choice.h"
#include "startup/no_display.h"
#include "worksheet_dialog.h"

namespace {

constexpr quindle::StartAdvice kDialogAdvice{
    "quindle-worksheet",
    "start it in a desktop session to choose a sheet in its window, or write one without a "
    "display: quindle-worksheet --output FILE.pdf (see --help)"};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1) return quindle::worksheet::RunCommandLine(argc, argv);
    std::optional<quindle::NoDisplayGuard> noDisplay(std::in_place, kDialogAdvice);
    QApplication app(argc, argv);
    noDisplay.reset();
    app.setDesktopFileName(QStringLiteral(QUINDLE_APP_ID ".Worksheets"));
    quindle::InstalledTranslations translators;
    const QString translation = translators.Install(QLocale::system().uiLanguages());
    quindle::worksheet::UseDialogFaces(translation);
    quindle::worksheet::WorksheetDialog dialog(translation);
    dialog.show();
    return app.exec();
}
