#include "text_fit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QtMath>
#include <memory>

namespace quindle::test_support {

int TextRoom(QLineEdit* field) {
    QStyleOptionFrame panel;
    panel.initFrom(field);
    panel.rect = field->rect();
    panel.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, field);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (field->isReadOnly()) panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &panel, field);
    const QMargins margins = field->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

bool FitsField(QLineEdit* field, const QString& text) {
    const qreal width = QFontMetricsF(field->font()).horizontalAdvance(text);
    return qRound(width) + 1 <= TextRoom(field);
}

bool FitsButton(QPushButton* button, const QString& caption) {
    QStyleOptionButton option;
    option.initFrom(button);
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    const qreal width = QFontMetricsF(button->font()).horizontalAdvance(caption);
    return qCeil(width) + 2 * margin + 2 * frame <= button->width();
}

bool FitsControl(QWidget* control, const QString& text) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) return FitsField(field, text);
    if (auto* button = qobject_cast<QPushButton*>(control)) return FitsButton(button, text);
    return false;
}

namespace {

QString TextOf(QWidget* control) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) return field->text();
    if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
    return qobject_cast<QLabel*>(control)->text();
}

// The rows `control` inks with `text` that it leaves blank without it.
int InkRows(QWidget* control, const QString& text) {
    const auto show = [&](const QString& shown) {
        if (auto* field = qobject_cast<QLineEdit*>(control)) field->setText(shown);
        if (auto* button = qobject_cast<QPushButton*>(control)) button->setText(shown);
        if (auto* label = qobject_cast<QLabel*>(control)) label->setText(shown);
        return control->grab().toImage();
    };
    const QString before = TextOf(control);
    const QImage blank = show(QString());
    const QImage inked = show(text);
    show(before);
    int rows = 0;
    for (int y = 0; y < inked.height(); ++y) {
        for (int x = 0; x < inked.width(); ++x) {
            if (inked.pixel(x, y) != blank.pixel(x, y)) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// A control like `control` in every way that shapes its text, and taller by
// far, where no text's ink can reach the edges.
std::unique_ptr<QWidget> TallTwin(QWidget* control) {
    std::unique_ptr<QWidget> twin;
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        auto* copy = new QLineEdit;
        copy->setReadOnly(field->isReadOnly());
        copy->setAlignment(field->alignment());
        copy->setFrame(field->hasFrame());
        copy->setTextMargins(field->textMargins());
        twin.reset(copy);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        auto* copy = new QLabel;
        copy->setAlignment(label->alignment());
        copy->setTextFormat(label->textFormat());
        twin.reset(copy);
    } else {
        twin = std::make_unique<QPushButton>();
    }
    twin->setFont(control->font());
    twin->setPalette(control->palette());
    twin->setLayoutDirection(control->layoutDirection());
    twin->setEnabled(control->isEnabled());
    twin->resize(control->width(), control->height() + 60);
    return twin;
}

}  // namespace

bool InkUncut(QWidget* control, const QString& text) {
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QPushButton*>(control) &&
        !qobject_cast<QLabel*>(control))
        return false;
    const std::unique_ptr<QWidget> twin = TallTwin(control);
    return InkRows(control, text) == InkRows(twin.get(), text);
}

}  // namespace quindle::test_support
