#include "typed_answer.h"

#include <QRegularExpression>

namespace quindle {
namespace {

// "%25" becomes "25%", which the engine judges; spaces stay where they were,
// as the engine ignores them. A sign on both sides stays doubled, and wrong.
QString PercentSignAfter(const QString& answer) {
    const qsizetype first = answer.indexOf(QRegularExpression(QStringLiteral("[^ ]")));
    if (first < 0 || answer.at(first) != QLatin1Char('%')) return answer;
    if (answer.indexOf(QLatin1Char('%'), first + 1) >= 0) return answer;
    QString moved = answer;
    moved.remove(first, 1);
    return moved + QLatin1Char('%');
}

}  // namespace

std::string AnswerForJudging(const QString& typed, const NumberScript& script, bool percentFirst) {
    QString answer = script.Ascii(typed);
    if (percentFirst) answer = PercentSignAfter(answer);
    return answer.toStdString();
}

}  // namespace quindle
