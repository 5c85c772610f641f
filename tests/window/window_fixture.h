// Helpers shared by the window tests: opening the real trainer window and
// reading back what it shows, including the colours it paints.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/generators.h"
#include "engine/random_source.h"
#include "quindle_u1.h"

namespace quindle_test {

inline const QColor kLime(0, 255, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kCream(255, 251, 240);

// The offscreen platform warns each time a window's size limits change; the
// warning says nothing about the trainer, so it is kept out of the test logs.
inline void QuietenOffscreenSizeHints() {
    static QtMessageHandler previous = nullptr;
    static bool installed = false;
    if (installed) return;
    installed = true;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
            previous(type, context, message);
        });
}

// Opens a fresh trainer window, shown and active, so that focus moves as it
// does for a user.
inline std::unique_ptr<TfQuindle> OpenWindow() {
    QuietenOffscreenSizeHints();
    auto window = std::make_unique<TfQuindle>();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("trainer window did not become active");
    return window;
}

template <typename T>
T* Control(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("no control named %s", name);
    return control;
}

// The text a control shows, whatever its kind.
inline QString TextOf(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memo->toPlainText();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return QString();
}

// The colour painted near the right end of a field, inside its frame and away
// from left-aligned text.
inline QColor PaintedFace(QWidget* field) {
    const QImage image = field->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int x = static_cast<int>((field->width() - 8) * ratio);
    const int y = static_cast<int>((field->height() - 8) * ratio);
    return image.pixelColor(x, y).toRgb();
}

inline void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces whatever the answer field holds by typing, as a user would.
inline void TypeAnswer(QLineEdit* field, const QString& text) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Everything the user can see of the window, with the state behind it.
struct Snapshot {
    QStringList texts;
    QList<bool> enabled;
    QColor evaluationColour;
    QString focus;
    bool numbersMarked = false;
    bool percentMarked = false;
    std::int32_t test = 0, questions = 0, correct = 0, maxNumber = 0, maxPercent = 0;
    std::string question, answer;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

inline Snapshot Take(TfQuindle& w) {
    Snapshot s;
    for (QWidget* control : std::initializer_list<QWidget*>{
             w.StaticText1, w.laTest, w.edDescription, w.laQuestion, w.edQuestion, w.edAnswer,
             w.btSolve, w.edEvaluation, w.btStart, w.btReset}) {
        s.texts << TextOf(control);
        s.enabled << control->isEnabled();
    }
    s.evaluationColour = w.edEvaluation->palette().color(QPalette::Base);
    s.focus = w.focusWidget() ? w.focusWidget()->objectName() : QString();
    s.numbersMarked = w.mSettingsNumbers->isChecked();
    s.percentMarked = w.mSettingsPercent->isChecked();
    s.test = w.iTest;
    s.questions = w.iQuestions;
    s.correct = w.iCorrect;
    s.maxNumber = w.iMaxNumber;
    s.maxPercent = w.iMaxPercent;
    s.question = w.sQuestion;
    s.answer = w.sAnswer;
    return s;
}

inline QString Describe(const Snapshot& s) {
    QString enabled;
    for (bool on : s.enabled) enabled += on ? QLatin1Char('1') : QLatin1Char('0');
    const auto n = [](std::int32_t v) { return QString::number(v); };
    return QLatin1String("texts [") + s.texts.join(QLatin1String(" | ")) +
           QLatin1String("] enabled ") + enabled + QLatin1String(" colour ") +
           s.evaluationColour.name() + QLatin1String(" focus ") + s.focus +
           QLatin1String(" marks ") + n(s.numbersMarked) + n(s.percentMarked) +
           QLatin1String(" test ") + n(s.test) + QLatin1String(" counters ") + n(s.correct) +
           QLatin1Char('/') + n(s.questions) + QLatin1String(" limits ") + n(s.maxNumber) +
           QLatin1Char('/') + n(s.maxPercent) + QLatin1String(" exercise '") +
           QString::fromStdString(s.question) + QLatin1String("' -> '") +
           QString::fromStdString(s.answer) + QLatin1Char('\'');
}

// The exercise the generator of `test` makes from `seed`; the random source is
// left seeded with `seed` again, so that the window's next Start draws it too.
inline quindle::Exercise ExpectedExercise(std::int32_t test, std::int32_t maxNumber,
                                          std::int32_t maxPercent, std::uint32_t seed) {
    quindle::SeedRandom(seed);
    quindle::Exercise exercise = test == 1   ? quindle::CalculationQuestion(maxNumber, maxPercent)
                                 : test == 2 ? quindle::OperationQuestion(maxNumber, maxPercent)
                                             : quindle::ConversionQuestion();
    quindle::SeedRandom(seed);
    return exercise;
}

}  // namespace quindle_test
