#include "whole_captions.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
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

// Reads the style option a push button paints and measures itself with.
struct ButtonOption : QPushButton {
    static QStyleOptionButton Of(const QPushButton& button) {
        QStyleOptionButton option;
        (button.*(&ButtonOption::initStyleOption))(&option);
        return option;
    }
};

// How much more width `button` asks for when its caption is `extra` pixels
// wider: its style's answer for contents that much wider, so that the
// least width a style gives a captioned button absorbs what it has room for.
int ButtonGrowth(const QPushButton& button, int extra) {
    const QStyleOptionButton option = ButtonOption::Of(button);
    QSize contents = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (!button.icon().isNull())
        contents = QSize(contents.width() + option.iconSize.width() + 4,
                         std::max(contents.height(), option.iconSize.height()));
    QStyle* style = button.style();
    const QSize measured =
        style->sizeFromContents(QStyle::CT_PushButton, &option, contents, &button);
    const QSize drawn = style->sizeFromContents(QStyle::CT_PushButton, &option,
                                                contents + QSize(extra, 0), &button);
    return drawn.width() - measured.width();
}

// The caption of a control whose width follows it, or nothing.
QString CaptionOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->buddy() && label->textFormat() != Qt::RichText ? label->text() : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    return {};
}

// The width `control` needs for its caption drawn `extra` pixels wider than
// measured: a label's and a box's grow by as much, a button's as its style
// says.
int GrowthFor(const QWidget& control, int extra) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return ButtonGrowth(*button, extra);
    if (qobject_cast<const QLabel*>(&control) || qobject_cast<const QCheckBox*>(&control) ||
        qobject_cast<const QRadioButton*>(&control))
        return extra;
    return 0;
}

void KeepWhole(QWidget& control) {
    const QString caption = CaptionOf(control);
    if (!caption.contains(QLatin1Char('&'))) return;
    const QVariant set = control.property(kSetWidth);
    if (control.minimumWidth() != 0 && control.minimumWidth() != set.toInt()) return;
    const int growth = GrowthFor(control, DrawnOverhang(control, caption));
    const int width = growth > 0 ? control.sizeHint().width() + growth : 0;
    control.setMinimumWidth(width);
    control.setProperty(kSetWidth, width);
}

}  // namespace

int DrawnOverhang(const QWidget& control, const QString& caption) {
    const MarkedText marked = WithoutMarks(caption);
    if (marked.underlined.isEmpty()) return 0;
    const int measured = control.fontMetrics().size(Qt::TextShowMnemonic, caption).width();
    return std::max(0, qCeil(DrawnWidth(control, marked)) - measured);
}

void KeepCaptionsWhole(QWidget& root) {
    for (QWidget* control : root.findChildren<QWidget*>()) KeepWhole(*control);
}

}  // namespace quindle::worksheet
