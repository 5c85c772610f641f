// Descriptions that carry the exercise, the verdict and the summary to a
// screen reader.
#include "spoken_texts.h"

#include <QWidget>

namespace {

// Qt tells assistive technology about a new description itself; setting an
// unchanged one would make some readers repeat it, so it is left alone.
void SetDescription(QWidget* control, const QString& description) {
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

// The answer field takes the focus with each new exercise, so it carries the
// exercise. Without one it carries the summary, for a learner who reads the
// field again after Eval/Reset.
QString AnswerDescription(const QString& exercise, const QString& evaluation,
                          const QString& answerHint) {
    if (!exercise.isEmpty()) return exercise;
    if (!evaluation.isEmpty()) return evaluation;
    return answerHint;
}

}  // namespace

void DescribeShownTexts(QWidget* answerField, QWidget* startNext, const QString& exercise,
                        const QString& evaluation, const QString& answerHint) {
    SetDescription(answerField, AnswerDescription(exercise, evaluation, answerHint));
    // Empty while nothing is judged: Start/Next still has the focus when a
    // new exercise clears the verdict, and a reader would speak any text put
    // there in its place, whereas an emptied description goes unspoken.
    SetDescription(startNext, evaluation);
}
