// The floor of the start-up benchmark: the trainer's own layout, compiled from
// quindle_u1.ui with its panel font, so the floor has the very menus,
// controls, geometry, captions and font the trainer shows. It has nothing
// else: the layout's signals reach empty slots, and there is no palette, no
// state, no wording and no exercise engine. Whatever the trainer needs beyond
// this is its own cost.
#include <QApplication>
#include <QMainWindow>

#include "ui_quindle_u1.h"

namespace {

// The layout connects its menu items and buttons to slots of these names by
// name; empty ones let each connection be made as in the trainer.
class FloorWindow : public QMainWindow, public Ui::TfQuindle {
    Q_OBJECT

public:
    FloorWindow() {
        setupUi(this);
        // The .ui format cannot hold a top-level window's position.
        move(238, 149);
    }

public slots:
    void mTestCalcClick() {}
    void mTestOperationClick() {}
    void mTestConversionClick() {}
    void mTestExitClick() {}
    void mSettingsNumbersClick() {}
    void mSettingsPercentClick() {}
    void mHelpAboutClick() {}
    void btStartClick() {}
    void btSolveClick() {}
    void btResetClick() {}
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FloorWindow window;
    window.show();
    return app.exec();
}

#include "floor_main.moc"
