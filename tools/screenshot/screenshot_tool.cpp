// quindle_screenshot: opens the real trainer window, plays the start of a
// series with fixed exercises and saves a picture of the window to the file
// named on the command line. scripts/screenshot.sh runs it under Xvfb.
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "window_fixture.h"

using namespace quindle::test_support;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quindle_screenshot OUTPUT.png\n");
        return 2;
    }
    auto window = OpenWindow();
    quindle::SeedRandom(20190201);
    // Two questions answered, one right and one wrong, and the third right.
    PlaySeries(*window, {true, false, true});
    QTest::qWait(100);
    if (!window->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "quindle_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
