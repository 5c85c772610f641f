// The floor of the start-up benchmark: a plain QMainWindow with the trainer's
// menu bar and its ten controls, of the same classes, geometry, captions and
// fonts, and nothing else: no palette, no state, no exercise engine. Whatever
// the trainer needs beyond this is its own cost.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>

namespace {

struct Font {
    bool bold = false;
    bool underline = false;
};

template <typename Control>
Control* Place(QWidget* parent, QRect geometry, Font style = {}) {
    auto* control = new Control(parent);
    control->setGeometry(geometry);
    QFont font("Liberation Sans");
    font.setPixelSize(17);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    control->setFont(font);
    return control;
}

void AddMenus(QMenuBar* bar) {
    QMenu* test = bar->addMenu("Test");
    test->addAction("Percentage calculation");
    test->addAction("Percentage operations");
    test->addAction("Percentage conversion");
    test->addAction("Exit");
    QMenu* settings = bar->addMenu("Settings");
    settings->addAction("Limit numbers to 100")->setCheckable(true);
    settings->addAction("Limit percentages to 100")->setCheckable(true);
    bar->addMenu("Help")->addAction("About");
}

void AddControls(QWidget* client) {
    Place<QLabel>(client, {9, 16, 418, 25}, {.bold = true})
        ->setText("Basic arithmetic operations with percentages.");
    Place<QLabel>(client, {9, 48, 176, 23}, {.underline = true})
        ->setText("Percentage calculation.");
    Place<QPlainTextEdit>(client, {9, 88, 511, 81});
    Place<QLabel>(client, {9, 184, 69, 23})->setText("Question");
    Place<QLineEdit>(client, {9, 216, 302, 31});
    Place<QLineEdit>(client, {343, 216, 73, 31});
    QPushButton* solve = Place<QPushButton>(client, {445, 216, 75, 31});
    solve->setText("Solve");
    solve->setEnabled(false);
    Place<QLineEdit>(client, {9, 264, 407, 31});
    Place<QPushButton>(client, {445, 264, 75, 31})->setText("Start");
    QPushButton* reset = Place<QPushButton>(client, {316, 312, 100, 31});
    reset->setText("Eval/Reset");
    reset->setEnabled(false);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setGeometry(238, 149, 528, 373);
    window.setWindowTitle("Quindle Trainer");
    AddMenus(window.menuBar());
    window.menuBar()->setFixedHeight(25);  // the trainer's menu bar height
    auto* client = new QWidget(&window);
    AddControls(client);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
