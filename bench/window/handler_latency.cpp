// In-process latency of the three button handlers of the real trainer window.
// Qt Test's QBENCHMARK gives the mean time per call; percentiles() times single
// calls with a steady clock and prints the median, the 99th percentile and the
// worst of 10000 calls, letting the window repaint between calls as it would.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "window_fixture.h"

namespace {

// Every handler call below happens in a state the window can really be in:
// Solve after a question is shown, Eval/Reset once the series is long enough.
void ShowQuestion(TfQuindle& window, const char* typed) {
    window.btStartClick();
    window.edAnswer->setText(QString::fromLatin1(typed));
}

void FillSeries(TfQuindle& window) {
    while (window.iQuestions < 5) ShowQuestion(window, "7");
}

struct Percentiles {
    double median, p99, worst;
};

Percentiles Measure(const std::function<void()>& prepare, const std::function<void()>& handler) {
    constexpr int kCalls = 10000;
    std::vector<double> micros;
    micros.reserve(kCalls);
    for (int i = 0; i < kCalls; ++i) {
        prepare();
        QCoreApplication::processEvents();
        auto start = std::chrono::steady_clock::now();
        handler();
        auto stop = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    std::sort(micros.begin(), micros.end());
    return {micros[kCalls / 2], micros[kCalls * 99 / 100], micros.back()};
}

}  // namespace

class HandlerLatency : public QObject {
    Q_OBJECT

private slots:
    void init() { window = quindle::test_support::OpenWindow(); }
    void cleanup() { window.reset(); }

    void btStartClick_data() { TestKinds(); }
    void btStartClick() {
        SelectTest();
        QBENCHMARK {
            window->btStartClick();
        }
    }

    void btSolveClick_data() { TestKinds(); }
    void btSolveClick() {
        SelectTest();
        ShowQuestion(*window, "7");
        const QString right = QString::fromStdString(window->sAnswer);
        bool typeRight = false;
        // Solve disables itself and a repeated verdict changes nothing on
        // screen, so each round re-arms it and flips between a right and a
        // wrong answer; the two cheap setters are part of the figure.
        QBENCHMARK {
            typeRight = !typeRight;
            window->edAnswer->setText(typeRight ? right : QStringLiteral("x"));
            window->btSolve->setEnabled(true);
            window->btSolveClick();
        }
    }

    void btResetClick() {
        // Eval/Reset reads only the two counters, so setting them stands for
        // the five questions the window would need before it.
        FillSeries(*window);
        QBENCHMARK {
            window->iQuestions = 5;
            window->iCorrect = 3;
            window->btResetClick();
        }
    }

    void percentiles() {
        TfQuindle& w = *window;
        std::printf("handler             calls  median_us  p99_us  worst_us\n");
        Report("btStartClick", Measure([] {}, [&w] { w.btStartClick(); }));
        Report("btSolveClick", Measure([&w] { ShowQuestion(w, "7"); }, [&w] { w.btSolveClick(); }));
        Report("btResetClick", Measure([&w] { FillSeries(w); }, [&w] { w.btResetClick(); }));
        std::fflush(stdout);
    }

private:
    static void TestKinds() {
        QTest::addColumn<int>("test");
        QTest::newRow("calculation") << 1;
        QTest::newRow("operations") << 2;
        QTest::newRow("conversion") << 3;
    }
    void SelectTest() {
        QFETCH(int, test);
        if (test == 2) window->mTestOperationClick();
        if (test == 3) window->mTestConversionClick();
    }
    static void Report(const char* name, Percentiles p) {
        std::printf("%-18s  10000  %9.1f  %6.1f  %8.1f\n", name, p.median, p.p99, p.worst);
    }

    std::unique_ptr<TfQuindle> window;
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HandlerLatency benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "handler_latency.moc"
