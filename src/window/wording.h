// The sentences the window shows and a screen reader speaks, written once per
// language: English here, the other languages in translations/*.ts.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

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

    // What the answer field tells a screen reader while it has nothing else;
    // it names the Solve button by the caption the button shows.
    static QString AnswerHint(const QString& solveCaption);
    static QString EvalResetDescription(const QString& shortcut);

    static QString AboutTitle();
    static QString AboutMessage();

    // Some languages change a word beside a number with the number (Italian
    // "il 5%" but "l'8%"). A translation says so with choices,
    // "{%N|class:text|...|default}", and with its number classes,
    // "name=REGEX; ...", the first of whose patterns that matches the whole
    // digits of placeholder N's value names its class. Returns `text` with
    // each choice replaced by the alternative of that class, or by the
    // default; nothing where the choices or the classes are malformed.
    static std::optional<QString> ResolveNumberForms(const QString& text,
                                                     const QString& numberClasses,
                                                     const QStringList& values);
    // The installed translation's number classes; empty for none.
    static QString NumberClasses();
};
