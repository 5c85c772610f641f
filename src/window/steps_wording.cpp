// An answer's worked steps, written as a chain of equations from the engine's
// numbers: "60 + 5% of 60 = 60 + 60 × 5 ÷ 100 = 60 + 3 = 63". The code joins
// the pieces with "="; each language words the pieces and picks its signs.
#include <QStringList>

#include "wording.h"

namespace {

QString Digits(std::int32_t value) {
    return QString::number(value);
}

QString FractionText(std::int32_t numerator, std::int32_t denominator) {
    return Digits(numerator) + QLatin1Char('/') + Digits(denominator);
}

// The signs are translated texts of Wording's context, so the helper takes
// them rather than calling tr() itself.
struct Signs {
    QString times;
    QString divided;
};

QString Working(const quindle::WorkedSteps& steps, const Signs& signs) {
    const QString number = Digits(steps.number);
    if (steps.route == quindle::PercentRoute::Scaled)
        return number + QLatin1Char(' ') + signs.times + QLatin1Char(' ') + Digits(steps.percent) +
               QLatin1Char(' ') + signs.divided + QStringLiteral(" 100");
    return number + QLatin1Char(' ') + signs.divided + QLatin1Char(' ') + Digits(steps.divisor);
}

}  // namespace

QString Wording::WorkedSteps(const quindle::WorkedSteps& steps) {
    const QString percent =
        //: A percentage written on its own, as in "5% = 5/100"; %1 is the number.
        tr("%1%").arg(Digits(steps.percent));
    const QString hundredths = FractionText(steps.percent, 100);
    const QString equals = QStringLiteral(" = ");
    switch (steps.form) {
        case quindle::ExerciseForm::PercentToFraction:
            return percent + equals + hundredths + equals +
                   FractionText(steps.reduced.numerator, steps.reduced.denominator) +
                   QLatin1Char(' ') +
                   //: After reducing a fraction such as 5/100 to 1/20; %1 is the divisor (5).
                   tr("(both divided by %1)").arg(Digits(steps.common));
        case quindle::ExerciseForm::FractionToPercent:
            return FractionText(steps.reduced.numerator, steps.reduced.denominator) + equals +
                   hundredths + equals + percent + QLatin1Char(' ') +
                   //: After expanding a fraction such as 1/20 to 5/100; %1 is the factor (5).
                   tr("(both multiplied by %1)").arg(Digits(steps.common));
        default:
            break;
    }
    //: The multiplication sign as the language's school books write it.
    const Signs signs{tr("×"),
                      //: The division sign as the language's school books write it.
                      tr("÷")};
    const QString number = Digits(steps.number);
    QStringList chain;
    //: %1 is the percentage, %2 the number, as in "5% of 60".
    chain << tr("%1% of %2").arg(Digits(steps.percent), number);
    switch (steps.route) {
        case quindle::PercentRoute::Tenth:
            //: The mental route for 10%; %1 is the number.
            chain << tr("a tenth of %1").arg(number);
            break;
        case quindle::PercentRoute::Quarter:
            //: The mental route for 25%; %1 is the number.
            chain << tr("a quarter of %1").arg(number);
            break;
        case quindle::PercentRoute::Half:
            //: The mental route for 50%; %1 is the number.
            chain << tr("half of %1").arg(number);
            break;
        case quindle::PercentRoute::Scaled:
            break;
    }
    chain << Working(steps, signs) << Digits(steps.part);
    if (steps.form != quindle::ExerciseForm::Calculation) {
        // An operation carries the number and its sign through every step
        // of the percentage, then ends in the result.
        const QString base =
            number + (steps.form == quindle::ExerciseForm::Addition ? QStringLiteral(" + ")
                                                                    : QStringLiteral(" \u2212 "));
        for (QString& step : chain) step.prepend(base);
        chain << Digits(steps.result);
    }
    // A chain too long for its line breaks between steps, never inside one.
    for (QString& step : chain) step.replace(QLatin1Char(' '), QChar::Nbsp);
    return chain.join(equals);
}
