// Quindle: a trainer for percentage arithmetic in one window.
#include "quindle_u1.h"
#include "trainer_application.h"

int main(int argc, char* argv[]) {
    quindle::TrainerApplication app(argc, argv);
    // The layout is compiled into the window class, so the window can never
    // open without it.
    TfQuindle window;
    window.show();
    return app.exec();
}
