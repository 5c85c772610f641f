// A model-based random walk: a small reference model of the trainer's state
// tables is driven side by side with the real window through thousands of
// random user events, and every control, counter and the focus are compared
// after each event. Fixed seeds make any failure replay.
#include <QSet>
#include <QTest>
#include <cmath>
#include <random>

#include "window_fixture.h"

using namespace quindle::test_support;

namespace {

// Each step of the walk draws an event from one seeded generator, applies it to the model,
// performs it on the window, and then lists where the two differ. The model stores the series, the
// typed text and the focus, and derives which buttons are enabled from its phase and question
// count. The answer generator reads the model's current answer, so the walk can type right and
// nearly right texts on purpose. Every random choice comes from the same generator, so adding,
// removing or moving a draw changes all later events of a seed.
enum class Phase { Fresh, Open, Answered, Evaluated };

// The trainer as its state tables describe it.
struct Model {
    std::int32_t test = 1;
    std::int32_t questions = 0;
    std::int32_t correct = 0;
    bool limitNumbers = false;
    bool limitPercent = false;
    Phase phase = Phase::Fresh;
    std::string question, answer;
    QString typed;
    QString evaluation;
    QColor colour;  // invalid stands for the window background
    QString focus;

    std::int32_t MaxNumber() const { return limitNumbers ? 100 : 1000; }
    std::int32_t MaxPercent() const { return limitPercent ? 100 : 400; }
    bool SolveEnabled() const { return phase == Phase::Open; }
    // Five questions must lie behind the learner. Start() counts a question as soon as it is
    // asked, so an open sixth one means five before it, while an answered fifth one is enough by
    // itself.
    bool ResetEnabled() const {
        return (phase == Phase::Open && questions >= 6) ||
               (phase == Phase::Answered && questions >= 5);
    }
    // Before a series and after its evaluation no exercise is displayed: Compare() then expects an
    // empty question field, no number and the caption "Start".
    bool Shown() const { return phase == Phase::Open || phase == Phase::Answered; }

    // Spaces never count; in the conversion test a missing "%" is supplied.
    bool Judge(QString text) const {
        text.remove(QLatin1Char(' '));
        // The answer must not be empty here, which holds because callers judge only in the Open
        // phase, after Start() has set it. For the answer "25%", a typed "2 5" becomes "25" and
        // then "25%", which is right; in the other tests the missing sign stays an error.
        if (test == 3 && answer.back() == '%' && !text.endsWith(QLatin1Char('%')))
            text += QLatin1Char('%');
        return text == QString::fromStdString(answer);
    }

    // Question and answer are kept on purpose: the window still holds the last ones after a series
    // ends, and Compare() checks them. The evaluation is left to the callers, since Reset() has
    // just written its summary while ChooseTest() wants it empty.
    void NewSeries(Phase next) {
        phase = next;
        questions = 0;
        correct = 0;
        typed.clear();
        // Qt hands the focus of a button that gets disabled on along the tab
        // ring, which leads to Start/Next.
        if (focus == QLatin1String("btSolve") || focus == QLatin1String("btReset"))
            focus = QStringLiteral("btStart");
    }

    void Start(const quindle::Exercise& exercise) {
        // Counted when asked, not when solved, so a question skipped with Next lowers the
        // percentage just as a wrong answer does.
        ++questions;
        phase = Phase::Open;
        question = exercise.question;
        answer = exercise.answer;
        typed.clear();
        evaluation.clear();
        colour = QColor();
        focus = QStringLiteral("edAnswer");
    }

    void Solve() {
        // Clicking a disabled button changes nothing, focus included. This also keeps a question
        // from being scored twice, as the phase leaves Open below.
        if (!SolveEnabled()) return;
        const bool right = Judge(typed);
        evaluation =
            right ? QStringLiteral("Your answer is correct!")
                  : QStringLiteral("False! Correct answer is: ") + QString::fromStdString(answer);
        colour = right ? kLime : kRed;
        correct += right ? 1 : 0;
        phase = Phase::Answered;
        focus = QStringLiteral("btStart");
    }

    void Reset() {
        if (!ResetEnabled()) return;
        // At least five questions are certain here, so there is no division by zero. Under the
        // default rounding mode nearbyint takes halves to the even number: 1 of 8 is 12.5 and
        // shows as 12, not 13.
        const auto percent = static_cast<std::int32_t>(
            std::nearbyint(static_cast<double>(correct) / static_cast<double>(questions) * 100.0));
        evaluation = QStringLiteral("Correct answers = %1 / %2; Success = %3%")
                         .arg(correct)
                         .arg(questions)
                         .arg(percent);
        // Graded by the rounded percentage, the one displayed: 25 of 42 is 59.52, rounds to 60 and
        // is lime. Yellow covers 50 to 59.
        colour = percent >= 60 ? kLime : percent >= 50 ? kYellow : kRed;
        // The click puts the focus on this button, and NewSeries() then moves it on to btStart
        // because the button gets disabled. NewSeries() has to come last, as it also clears the
        // counters used for the summary.
        focus = QStringLiteral("btReset");
        NewSeries(Phase::Evaluated);
    }

    // Choosing the test that is already active starts a new series too. Both limits survive, and a
    // focus in the answer field stays there.
    void ChooseTest(std::int32_t kind) {
        test = kind;
        evaluation.clear();
        colour = QColor();
        NewSeries(Phase::Fresh);
    }

    // The ring is btStart, edAnswer, btSolve, with btSolve left out while it is disabled. From
    // anywhere else, Tab leads to btStart.
    void Tab() {
        if (focus == QLatin1String("btStart"))
            focus = QStringLiteral("edAnswer");
        else if (focus == QLatin1String("edAnswer") && SolveEnabled())
            focus = QStringLiteral("btSolve");
        else
            focus = QStringLiteral("btStart");
    }
};

// Differences between the model and the window, or nothing.
QStringList Compare(const Model& m, TfQuindle& w) {
    QStringList wrong;
    // Differences are collected rather than stopping at the first, so one failure shows the whole
    // state that went wrong.
    const auto check = [&](const char* what, const QVariant& actual, const QVariant& expected) {
        if (actual != expected)
            wrong << QStringLiteral("%1: window %2, model %3")
                         .arg(QLatin1String(what), actual.toString(), expected.toString());
    };
    const QString number = m.Shown() ? QStringLiteral(" %1").arg(m.questions) : QString();
    // Read from the window instead of fixed, because the background depends on the platform's
    // palette.
    const QColor form = w.palette().color(QPalette::Window);
    const QColor colour = m.colour.isValid() ? m.colour : form;
    check("laTest", w.laTest->text(), QString::fromLatin1(TextsOf(m.test).title));
    check("edDescription", w.edDescription->toPlainText(),
          QString::fromLatin1(TextsOf(m.test).description));
    check("laQuestion", w.laQuestion->text(), QStringLiteral("Question") + number);
    check("edQuestion", w.edQuestion->text(),
          m.Shown() ? QString::fromStdString(m.question) : QString());
    check("edAnswer", w.edAnswer->text(), m.typed);
    check("edEvaluation", w.edEvaluation->text(), m.evaluation);
    check("edEvaluation colour", w.edEvaluation->palette().color(QPalette::Base), colour);
    // The palette may hold the right colour while the style paints another, so the painted face is
    // compared as well.
    check("edEvaluation painted", PaintedFace(w.edEvaluation), colour);
    check("btStart", w.btStart->text(),
          m.Shown() ? QStringLiteral("Next") : QStringLiteral("Start"));
    check("btStart enabled", w.btStart->isEnabled(), true);
    check("btSolve enabled", w.btSolve->isEnabled(), m.SolveEnabled());
    check("btReset enabled", w.btReset->isEnabled(), m.ResetEnabled());
    check("iTest", w.iTest, m.test);
    check("iQuestions", w.iQuestions, m.questions);
    check("iCorrect", w.iCorrect, m.correct);
    check("iMaxNumber", w.iMaxNumber, m.MaxNumber());
    check("iMaxPercent", w.iMaxPercent, m.MaxPercent());
    check("numbers mark", w.mSettingsNumbers->isChecked(), m.limitNumbers);
    check("percent mark", w.mSettingsPercent->isChecked(), m.limitPercent);
    check("sQuestion", QString::fromStdString(w.sQuestion), QString::fromStdString(m.question));
    check("sAnswer", QString::fromStdString(w.sAnswer), QString::fromStdString(m.answer));
    check("focus", w.focusWidget() ? w.focusWidget()->objectName() : QString(), m.focus);
    return wrong;
}

// An answer for the model's open exercise: the right one with the learner's
// skill as probability, otherwise one of several other forms.
QString AnswerText(const Model& m, double skill, std::mt19937& rng) {
    const QString right = QString::fromStdString(m.answer);
    // The forms below can be right as well: with skill 0.3, two of the seven (unchanged and
    // spaced) bring the chance to about 0.3 + 0.7 * 2/7 = 0.5, before counting a percent sign the
    // conversion test forgives.
    if (std::uniform_real_distribution<double>(0.0, 1.0)(rng) < skill) return right;
    switch (rng() % 7) {
        case 0:
            return right;
        case 1: {  // one or two spaces anywhere
            QString spaced = right;
            for (unsigned n = 1 + rng() % 2; n > 0; --n)
                spaced.insert(static_cast<int>(rng() % (spaced.size() + 1)), QLatin1Char(' '));
            return spaced;
        }
        case 2:  // the percent sign left out, right only in the conversion test
            return right.endsWith(QLatin1Char('%')) ? right.chopped(1) : right + QLatin1Char('%');
        case 3:
            // Wrong although the value is equal, since Judge() compares text: "025%" is not "25%".
            return QLatin1Char('0') + right;
        case 4:
            return QString();
        case 5:
            return QStringLiteral("  ");
        case 6: {  // anything, up to two characters more than the field takes
            static const char kKeys[] = "0123456789/% ";
            QString text;
            // Subtracting one from the array size keeps the terminating null character out of the
            // draw.
            for (unsigned n = 1 + rng() % 9; n > 0; --n)
                text += QLatin1Char(kKeys[rng() % (sizeof kKeys - 1)]);
            return text;
        }
    }
    return right;
}

}  // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT

private slots:
    void walk_data();
    void walk();
};

void RandomWalkTest::walk_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 2019u, 31337u}) QTest::addRow("seed %u", seed) << seed;
}

void RandomWalkTest::walk() {
    QFETCH(unsigned, seed);
    constexpr int kEvents = 2500;
    auto window = OpenWindow();
    TfQuindle& w = *window;
    std::mt19937 rng(seed);
    Model m;
    // Where the focus starts is the platform's choice.
    m.focus = w.focusWidget() ? w.focusWidget()->objectName() : QString();
    QStringList log;
    // What the walk reached, so that a walk that never got far cannot pass.
    int rightAnswers = 0, wrongAnswers = 0;
    QSet<QRgb> grades;
    // Each series gets a learner of its own, so that all grades come up.
    const double skills[] = {0.3, 0.6, 0.95};
    double skill = skills[1];

    const auto type = [&](const QString& text) {
        log << QStringLiteral("type '%1'").arg(text);
        // The field takes seven characters, so the model cuts longer text the same way. New text
        // replaces the old in the model, it is not appended.
        m.typed = text.left(7);
        m.focus = QStringLiteral("edAnswer");
        QTest::mouseClick(w.edAnswer, Qt::LeftButton);
        TypeAnswer(w.edAnswer, text);
    };
    const auto solve = [&] {
        log << QStringLiteral("Solve");
        // Judged before m.Solve(), which ends the Open phase. The click follows even when the
        // button is disabled, to show that it then does nothing.
        if (m.SolveEnabled()) ++(m.Judge(m.typed) ? rightAnswers : wrongAnswers);
        m.Solve();
        Click(w.btSolve);
    };

    for (int event = 0; event < kEvents; ++event) {
        // Out of 100 draws, 22 start a question, 25 type and solve, 6 only type, 6 only solve, 11
        // evaluate, 4 choose a test, 8 switch a limit, 11 press Tab and 7 press Enter or Escape.
        const unsigned pick = rng() % 100;
        if (pick < 22) {
            log << QStringLiteral("Start");
            // Made with the model's own limits. The click must then bring up this same question
            // and answer, which Compare() checks.
            m.Start(ExpectedExercise(m.test, m.MaxNumber(), m.MaxPercent(), rng()));
            Click(w.btStart);
        } else if (pick < 47) {
            type(m.Shown() ? AnswerText(m, skill, rng) : QStringLiteral("12"));
            solve();
        } else if (pick < 53) {
            type(AnswerText(m, skill, rng));
        } else if (pick < 59) {
            solve();
        } else if (pick < 70) {
            log << QStringLiteral("Eval/Reset");
            // Read before m.Reset(), which leaves the button disabled. Without it, a click that
            // did nothing would add a colour that is no grade.
            const bool evaluates = m.ResetEnabled();
            m.Reset();
            if (evaluates) {
                grades << m.colour.rgb();
                skill = skills[rng() % 3];
            }
            Click(w.btReset);
        } else if (pick < 74) {
            skill = skills[rng() % 3];
            const std::int32_t kind = 1 + static_cast<std::int32_t>(rng() % 3);
            log << QStringLiteral("Test %1").arg(kind);
            m.ChooseTest(kind);
            // In the order of the test numbers 1 to 3, which index it below.
            QAction* items[] = {w.mTestCalc, w.mTestOperation, w.mTestConversion};
            items[kind - 1]->trigger();
        } else if (pick < 82) {
            // Switching a limit leaves the open question, the counters and the typed text alone;
            // the new maximum counts from the next Start.
            const bool numbers = rng() % 2 == 0;
            log << (numbers ? QStringLiteral("limit numbers") : QStringLiteral("limit percent"));
            (numbers ? m.limitNumbers : m.limitPercent) ^= true;
            (numbers ? w.mSettingsNumbers : w.mSettingsPercent)->trigger();
        } else if (pick < 93) {
            log << QStringLiteral("Tab");
            m.Tab();
            QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
        } else {
            // The model is not touched: neither key may change anything, whichever control has the
            // focus.
            const Qt::Key key = rng() % 2 ? Qt::Key_Return : Qt::Key_Escape;
            log << (key == Qt::Key_Return ? QStringLiteral("Enter") : QStringLiteral("Escape"));
            QTest::keyClick(w.focusWidget(), key);
        }
        const QStringList wrong = Compare(m, w);
        if (!wrong.isEmpty()) {
            // Shows the last twelve log entries, or all of them early in the walk. Typing and
            // solving in one event makes two entries, so these may cover fewer than twelve events.
            QFAIL(qPrintable(
                QStringLiteral("after event %1, the last being: %2\n%3")
                    .arg(event)
                    .arg(log.mid(std::max<qsizetype>(0, log.size() - 12)).join(QLatin1String(", ")))
                    .arg(wrong.join(QLatin1Char('\n')))));
        }
    }
    QVERIFY(rightAnswers > 50);
    QVERIFY(wrongAnswers > 50);
    // Lime, yellow and red are the colours Reset() can give, so all three must have come up.
    QCOMPARE(grades.size(), 3);
}

QTEST_MAIN(RandomWalkTest)
#include "random_walk_test.moc"
