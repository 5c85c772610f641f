#include "wording.h"

namespace {

// Numbers are plain decimal digits in every language, as the learner types
// them and as the engine writes its answers.
QString Digits(std::int32_t value) {
    return QString::number(value);
}

QString FractionText(const quindle::Fraction& fraction) {
    return Digits(fraction.numerator) + QLatin1Char('/') + Digits(fraction.denominator);
}

}  // namespace

QString Wording::TestDescription(std::int32_t testKind) {
    switch (testKind) {
        case 2:
            return tr("Add/subtract a given percentage to/from a given number.");
        case 3:
            return tr(
                "Convert a percentage into a fraction or vice-versa. Reduce the fraction "
                "as much as possible.");
    }
    return tr("Calculate a given percentage of a given number.");
}

QString Wording::TestExample(std::int32_t testKind) {
    switch (testKind) {
        case 2:
            //: The example must be worded as the operation exercises are.
            return tr("Ex: Subtract 5% from 60; result = 57.");
        case 3:
            //: The example must be worded as the conversion exercises are.
            return tr("Ex: Convert 5% to a fraction; result = 1/20.");
    }
    //: The example must be worded as the calculation exercises are.
    return tr("Ex: Calculate 5% of 60; result = 3.");
}

QString Wording::QuestionHeading() {
    return tr("Question");
}

QString Wording::QuestionNumber(std::int32_t question) {
    //: %1 is the number of the question in the series.
    return tr("Question %1").arg(Digits(question));
}

QString Wording::StartCaption() {
    return tr("Start");
}

QString Wording::NextCaption() {
    return tr("Next");
}

QString Wording::Exercise(const quindle::ExerciseParts& parts) {
    const QString percent = Digits(parts.percent);
    switch (parts.form) {
        case quindle::ExerciseForm::Calculation:
            //: %1 is the percentage, %2 the number; the answer is %1 percent of %2.
            return tr("Calculate %1% of %2").arg(percent, Digits(parts.number));
        case quindle::ExerciseForm::Addition:
            //: %1 is the percentage, %2 the number; the answer is %2 increased by %1 percent.
            return tr("Add %1% to %2").arg(percent, Digits(parts.number));
        case quindle::ExerciseForm::Subtraction:
            //: %1 is the percentage, %2 the number; the answer is %2 decreased by %1 percent.
            return tr("Subtract %1% from %2").arg(percent, Digits(parts.number));
        case quindle::ExerciseForm::PercentToFraction:
            //: %1 is the percentage; the answer is a fraction such as 1/20.
            return tr("Convert %1% into a fraction").arg(percent);
        case quindle::ExerciseForm::FractionToPercent:
            break;
    }
    //: %1 is a fraction such as 1/20; the answer is a percentage such as 5%.
    return tr("Convert %1 into a percentage").arg(FractionText(parts.fraction));
}

QString Wording::Verdict(const quindle::Verdict& verdict) {
    if (verdict.correct) return tr("Your answer is correct!");
    //: %1 is the expected answer exactly as the learner would type it (57, 1/20, 5%).
    return tr("False! Correct answer is: %1").arg(QString::fromStdString(verdict.expected));
}

QString Wording::Summary(const quindle::SeriesSummary& summary) {
    //: %1 answers right out of %2 questions; %3 is the success percentage.
    return tr("Correct answers = %1 / %2; Success = %3%")
        .arg(Digits(summary.correct), Digits(summary.questions), Digits(summary.percent));
}

QString Wording::AnswerHint() {
    return tr("Type the answer here, then press Solve");
}

QString Wording::EvalResetDescription(const QString& shortcut) {
    //: Read by screen readers for the Eval/Reset button; %1 is its key, such as Ctrl+R.
    return tr("Shows the score of the series and starts a new one. Shortcut: %1").arg(shortcut);
}

QString Wording::AboutTitle() {
    return tr("About \"Quindle\"");
}

QString Wording::AboutMessage() {
    // Qt's message label lays out CR LF as one line break and draws no glyph for
    // the carriage return, so the breaks keep their classic form.
    return tr("Mathematics trainer: Generation of arithmetic exercises concerning percentages.") +
           QStringLiteral("\r\n\r\n") +
           //: %1 is the version number.
           tr("Version %1, February 2019.").arg(QStringLiteral(QUINDLE_VERSION));
}
