// The trainer's one window: its controls come from quindle_u1.ui, its
// behaviour from the handlers below, each bound to its event in the .ui.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <cstdint>
#include <string>

#include "ui_quindle_u1.h"

// The component references come from the generated form class.
class TfQuindle : public QMainWindow, public Ui::TfQuindle {
    Q_OBJECT

public:
    explicit TfQuindle(QWidget* parent = nullptr);

public slots:
    void FormCreate();
    void mTestCalcClick();
    void mTestOperationClick();
    void mTestConversionClick();
    void mTestExitClick();
    void mSettingsNumbersClick();
    void mSettingsPercentClick();
    void mHelpAboutClick();
    void btStartClick();
    void btSolveClick();
    void btResetClick();

public:
    // State of the trainer. Public like the fields of a form, so that the
    // free routine NewTest and the tests read them directly.
    std::int32_t iTest = 0;
    std::int32_t iQuestions = 0;
    std::int32_t iCorrect = 0;
    std::int32_t iMaxNumber = 0;
    std::int32_t iMaxPercent = 0;
    std::string sQuestion;
    std::string sAnswer;
};

// The one window; set by its constructor before the layout is applied.
extern TfQuindle* fQuindle;

// The system colour of window backgrounds, which display fields rest on.
QColor clForm();

// Puts fQuindle into the starting state of a test, showing the evaluation
// text on the evaluation colour, and sets both counters to 0.
void NewTest(std::int32_t testKind, std::string evaluationText, QColor evaluationColour,
             std::int32_t& questions, std::int32_t& correct);
