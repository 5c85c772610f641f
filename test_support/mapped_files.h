// The files a process reads from, as the kernel maps them: a start-up that
// maps a file it needs no text or glyph of pays for its resident pages.
#pragma once

#include <QStringList>

namespace quindle::test_support {

// The files this process has mapped, by their canonical paths.
QStringList MappedFiles();

}  // namespace quindle::test_support
