#include "whole_captions.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QTextLayout>
#include <QVariant>
#include <QtMath>
#include <algorithm>

namespace quindle::worksheet {
namespace {

// The minimum width KeepCaptionsWhole set, so that a second run replaces
// its own and nothing else.
constexpr char kSetWidth[] = "quindleWholeCaptionWidth";

// The caption's text without its marks, and the underlined letters: "&&"
// stands for "&", a single "&" underlines the letter after it.
struct MarkedText {
    QString text;
    QList<QTextLayout::FormatRange> underlined;
};

MarkedText WithoutMarks(const QString& caption) {
    MarkedText marked;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != QLatin1Char('&')) {
                QTextLayout::FormatRange key;
                key.start = static_cast<int>(marked.text.size());
                key.length = 1;
                key.format.setFontUnderline(true);
                marked.underlined << key;
            }
        } else if (caption[i] == QLatin1Char('&')) {
            continue;  // a trailing "&" marks nothing and is not drawn
        }
        marked.text += caption[i];
    }
    return marked;
}

// The width of the caption's one line as drawn: laid out in the control's
// direction with its key's letter in a format of its own, as Qt draws it.
qreal DrawnWidth(const QWidget& control, const MarkedText& marked) {
    QTextLayout layout(marked.text, control.font(), &control);
    QTextOption option;
    option.setTextDirection(control.layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(marked.underlined);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1 << 24);
    layout.endLayout();
    return line.naturalTextWidth();
}

// How many pixels wider than its measure `caption` is when `control` draws
// it with its access key underlined; 0 where it is not wider.
int DrawnOverhang(const QWidget& control, const QString& caption) {
    const MarkedText marked = WithoutMarks(caption);
    if (marked.underlined.isEmpty()) return 0;
    const int measured = control.fontMetrics().size(Qt::TextShowMnemonic, caption).width();
    return std::max(0, qCeil(DrawnWidth(control, marked)) - measured);
}

// The caption of a control whose caption runs on from where it starts to
// its edge, or nothing: a label (with a buddy, which gives it its key), a
// check box, a radio button. A push button centres its caption between
// margins wider than what the key's letter adds, and keeps it whole.
QString CaptionOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->buddy() && label->textFormat() != Qt::RichText ? label->text() : QString();
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) return box->text();
    if (const auto* choice = qobject_cast<const QRadioButton*>(&control)) return choice->text();
    return {};
}

void KeepWhole(QWidget& control) {
    const QString caption = CaptionOf(control);
    if (!caption.contains(QLatin1Char('&'))) return;
    const QVariant set = control.property(kSetWidth);
    if (control.minimumWidth() != 0 && control.minimumWidth() != set.toInt()) return;
    const int overhang = DrawnOverhang(control, caption);
    const int width = overhang > 0 ? control.sizeHint().width() + overhang : 0;
    control.setMinimumWidth(width);
    control.setProperty(kSetWidth, width);
}

}  // namespace

void KeepCaptionsWhole(QWidget& root) {
    for (QWidget* control : root.findChildren<QWidget*>()) KeepWhole(*control);
}

}  // namespace quindle::worksheet
