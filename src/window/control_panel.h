// The window's client area, which gives every control on it the trainer's face
// and height before the control exists.
#pragma once

#include <QWidget>

namespace quindle {

class ControlPanel : public QWidget {
    Q_OBJECT

public:
    explicit ControlPanel(QWidget* parent = nullptr);
};

}  // namespace quindle
