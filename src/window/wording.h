// The sentences the window shows and a screen reader speaks, written once per
// language: English here, the other languages in translations/*.ts.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "engine/types.h"

class Wording {
    Q_DECLARE_TR_FUNCTIONS(Wording)

public:
    // The two lines of the description box: what the test asks, an example.
    static QString TestDescription(std::int32_t testKind);
    static QString TestExample(std::int32_t testKind);

    static QString QuestionHeading();
    static QString QuestionNumber(std::int32_t question);
    static QString StartCaption();
    static QString NextCaption();

    // The engine's exercise, verdict and summary in the learner's language.
    // In English each is the engine's own text, byte for byte.
    static QString Exercise(const quindle::ExerciseParts& parts);
    static QString Verdict(const quindle::Verdict& verdict);
    static QString Summary(const quindle::SeriesSummary& summary);

    // What the answer field tells a screen reader while it has nothing else.
    static QString AnswerHint();
    static QString EvalResetDescription(const QString& shortcut);

    static QString AboutTitle();
    static QString AboutMessage();
};
