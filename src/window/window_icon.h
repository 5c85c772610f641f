// The trainer window's icon, which it gets only once its first frame is drawn.
#pragma once

class QWidget;

namespace quindle {

// Sets the application icon on `window` right after the window's first frame
// has gone to the screen. Call it before the window is shown.
void SetWindowIconAfterFirstFrame(QWidget* window);

}  // namespace quindle
