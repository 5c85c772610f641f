// The fixed layout of the client area, read from the right for languages
// written right to left.
#pragma once

class QWidget;

namespace quindle {

// Puts every control of `clientArea` at its mirrored place, x becoming
// `clientWidth` - x - width, with its y, size, font and colours unchanged.
// Qt mirrors its own layouts, alignments, menus and dialogs under a
// right-to-left language; fixed positions it leaves where they are. Called
// once, before the window is first shown; nothing moves them afterwards.
void MirrorControls(QWidget* clientArea, int clientWidth);

}  // namespace quindle
