// The face the desktop's font comes to, which the menus draw in.
#pragma once

#include <QFont>
#include <QLocale>
#include <QString>

namespace quindle {

// The family of the face `desktop` comes to for text of no particular script,
// as QFontInfo names it. Where the build cut that face for `language`
// (face_cuts.h), fontconfig names it and the whole face stays closed: its
// cut draws the menus, and opening the face only to learn its name maps a few
// hundred kilobytes of a file that nothing draws from. Every other face Qt
// opens, as it will draw from it anyway.
QString DesktopFaceName(const QFont& desktop, QLocale::Language language);

}  // namespace quindle
