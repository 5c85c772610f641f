// Test selection, settings, About and the question cycle of the trainer window.
#include "quindle_u1.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <algorithm>

#include "caption_height.h"
#include "engine/generators.h"
#include "engine/random_source.h"
#include "engine/scoring.h"
#include "engine/tick_count.h"
#include "engine/types.h"
#include "i18n/number_script.h"
#include "i18n/wording.h"
#include "readable_text.h"
#include "right_to_left.h"
#include "screen_reader.h"
#include "typed_answer.h"
#include "window_icon.h"

TfQuindle* fQuindle = nullptr;

namespace {

QColor ColourOf(quindle::Colour colour) {
    switch (colour) {
        case quindle::Colour::Lime:
            return QColor(0, 255, 0);
        case quindle::Colour::Yellow:
            return QColor(255, 255, 0);
        case quindle::Colour::Red:
            break;
    }
    return QColor(255, 0, 0);
}

// A field's text stands on its Base colour. Where the trainer fixes that colour,
// the theme's text colour may not suit it (a dark theme's light text on cream
// or lime), so the text takes a colour readable on the field's own background.
void KeepTextReadable(QWidget* field) {
    QPalette palette = field->palette();
    const QColor themeText = QApplication::palette(field).color(QPalette::Text);
    palette.setColor(QPalette::Text,
                     quindle::ReadableTextOn(palette.color(QPalette::Base), themeText));
    field->setPalette(palette);
}

// Fusion paints a line edit's face with the Base role, read-only or not.
void SetBackground(QLineEdit* edit, const QColor& colour) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
    KeepTextReadable(edit);
}

// QLineEdit::clear() is an edit that Ctrl+Z takes back; setting the text
// anew also forgets the undo history, so a discarded answer stays discarded.
void DiscardAnswer(QLineEdit* answer) {
    answer->setText(QString());
}

// The layout puts the client area, 528 by 348, below a menu bar of 25 pixels.
// A menu font too tall for that bar makes the window taller rather than the
// client area shorter or the menu titles hidden behind an overflow button.
void GrowForMenuFont(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    const int designed = bar->minimumHeight();
    const int needed = std::max(designed, bar->heightForWidth(window.width()));
    window.resize(window.width(), window.height() - designed + needed);
}

quindle::SpokenControls SpokenControlsOf(TfQuindle& w) {
    return {w.edAnswer, w.btStart};
}

// The labels size themselves to their caption, growing from their laid-out
// corner away from the side the language starts at (to the right, or to the
// left under a right-to-left language) and keeping their laid-out height
// unless the caption's ink reaches below it.
void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    const QRect laid = label->geometry();
    const int width = label->sizeHint().width();
    const int height = quindle::CaptionHeight(*label, caption, laid.height());
    if (label->isRightToLeft())
        label->setGeometry(laid.x() + laid.width() - width, laid.y(), width, height);
    else
        label->resize(width, height);
}

}  // namespace

QColor clForm() {
    return QApplication::palette().color(QPalette::Window);
}

void NewTest(std::int32_t testKind, std::string evaluationText, QColor evaluationColour,
             std::int32_t& questions, std::int32_t& correct) {
    TfQuindle& w = *fQuindle;
    // The title's caption is also the Test menu item's, which the layout holds.
    SetCaption(w.laTest, Wording::TestTitle(testKind));
    w.edDescription->clear();
    w.edDescription->appendPlainText(Wording::TestDescription(testKind));
    w.edDescription->appendPlainText(Wording::TestExampleShown(testKind));
    SetCaption(w.laQuestion, Wording::QuestionHeading());
    w.edQuestion->clear();
    DiscardAnswer(w.edAnswer);
    const QString evaluation = QString::fromStdString(evaluationText);
    w.edEvaluation->setText(evaluation);
    SetBackground(w.edEvaluation, evaluationColour);
    w.btStart->setText(Wording::StartCaption());
    w.btStart->setEnabled(true);
    w.btSolve->setEnabled(false);
    w.btReset->setEnabled(false);
    quindle::TellNewSeries(SpokenControlsOf(w), evaluation, Wording::AnswerHint(w.btSolve->text()));
    questions = 0;
    correct = 0;
}

TfQuindle::TfQuindle(QWidget* parent) : QMainWindow(parent) {
    fQuindle = this;
    setupUi(this);
    // The layout is drawn for left-to-right languages; one written from the
    // right reads it mirrored, placed once, before the window is shown.
    if (isRightToLeft()) {
        quindle::MirrorControls(centralWidget(), width());
        quindle::AlignParagraphsFromTheRight(edDescription);
    }

    // What the .ui format cannot hold is set here, once, beside the layout:
    // the icon in several sizes (the format names one file), the border
    // icons, the position (uic applies only the size of a top-level form) and
    // the system colour of the exercise field (the format stores fixed
    // colours). The controls' font comes from their parent, ControlPanel.
    quindle::SetWindowIconAfterFirstFrame(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    move(238, 149);
    SetBackground(edQuestion, clForm());
    KeepTextReadable(edDescription);
    GrowForMenuFont(*this);
    // The Settings items name their limit in the layout's 0-9; the window
    // shows every number in the learner's digits.
    for (QAction* limit : {mSettingsNumbers, mSettingsPercent})
        limit->setText(quindle::NumberScript::Current().Shown(limit->text()));
    // Eval/Reset is no Tab stop, so it has a key, which no edit of the
    // answer field uses. It is set here, after the captions: setting a
    // button's text replaces its shortcut with the text's mnemonic. The key
    // is named where a screen reader's user looks for it.
    btReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    btReset->setAccessibleDescription(
        Wording::EvalResetDescription(btReset->shortcut().toString(QKeySequence::NativeText)));

    FormCreate();
}

void TfQuindle::FormCreate() {
    iTest = 1;
    iMaxNumber = 1000;
    iMaxPercent = 400;
    NewTest(iTest, std::string(), clForm(), iQuestions, iCorrect);
    quindle::SeedRandom(quindle::TickCountMilliseconds());
}

void TfQuindle::mTestCalcClick() {
    iTest = 1;
    NewTest(iTest, std::string(), clForm(), iQuestions, iCorrect);
}

void TfQuindle::mTestOperationClick() {
    iTest = 2;
    NewTest(iTest, std::string(), clForm(), iQuestions, iCorrect);
}

void TfQuindle::mTestConversionClick() {
    iTest = 3;
    NewTest(iTest, std::string(), clForm(), iQuestions, iCorrect);
}

void TfQuindle::mTestExitClick() {
    close();
}

// Qt flips a checkable action's mark before it emits triggered(). The limit
// still tells which mark the user saw, so the toggles decide by the limit and
// then set the mark themselves.
void TfQuindle::mSettingsNumbersClick() {
    if (iMaxNumber == 100) {
        mSettingsNumbers->setChecked(false);
        iMaxNumber = 1000;
    } else {
        mSettingsNumbers->setChecked(true);
        iMaxNumber = 100;
    }
}

void TfQuindle::mSettingsPercentClick() {
    if (iMaxPercent == 100) {
        mSettingsPercent->setChecked(false);
        iMaxPercent = 400;
    } else {
        mSettingsPercent->setChecked(true);
        iMaxPercent = 100;
    }
}

void TfQuindle::mHelpAboutClick() {
    QMessageBox::information(this, Wording::AboutTitle(), Wording::AboutMessage(), QMessageBox::Ok);
}

void TfQuindle::btStartClick() {
    ++iQuestions;
    SetCaption(laQuestion, Wording::QuestionNumber(iQuestions));
    edEvaluation->clear();
    SetBackground(edEvaluation, clForm());
    const quindle::Exercise exercise =
        quindle::GenerateExercise(static_cast<quindle::TestKind>(iTest), iMaxNumber, iMaxPercent);
    sQuestion = exercise.question;
    sAnswer = exercise.answer;
    const QString worded = Wording::Exercise(exercise.parts);
    edQuestion->setText(worded);
    quindle::TellExercise(SpokenControlsOf(*this), worded);
    edAnswer->setFocus();
    // Emptied once it has the focus: Orca takes a caret move in a field
    // that has the focus by the time it reads the move as a silent focus
    // change, and would then never speak the field and its exercise.
    DiscardAnswer(edAnswer);
    btStart->setText(Wording::NextCaption());
    btSolve->setEnabled(true);
    if (iQuestions > 5) btReset->setEnabled(true);
}

void TfQuindle::btSolveClick() {
    const std::string typed = quindle::AnswerForJudging(
        edAnswer->text(), quindle::NumberScript::Current(), Wording::WritesPercentFirst());
    const quindle::Verdict verdict =
        quindle::CheckAnswer(typed, sAnswer, static_cast<quindle::TestKind>(iTest));
    SetBackground(edEvaluation, ColourOf(verdict.colour));
    const QString worded = Wording::Verdict(verdict);
    edEvaluation->setText(worded);
    quindle::TellVerdict(SpokenControlsOf(*this), worded);
    if (verdict.correct) ++iCorrect;
    btSolve->setEnabled(false);
    if (iQuestions >= 5) btReset->setEnabled(true);
    btStart->setFocus();
}

void TfQuindle::btResetClick() {
    const quindle::SeriesSummary summary = quindle::EvaluateSeries(iCorrect, iQuestions);
    NewTest(iTest, Wording::Summary(summary).toStdString(), ColourOf(summary.colour), iQuestions,
            iCorrect);
    // The focus ends on Start, where the next series begins, whether it was
    // there (after Solve) or in the answer field (a question left open).
    // NewTest has told the screen reader the summary before the focus moves.
    btStart->setFocus();
}
