#include "text_fit.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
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

QString CaptionText(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(control)) return box->title();
    return {};
}

namespace {

QString TextOf(QWidget* control) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) return field->text();
    return CaptionText(control);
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

// Setting a button's caption replaces its shortcut, which is put back.
void SetCaption(QWidget* control, const QString& caption) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        const QKeySequence shortcut = button->shortcut();
        button->setText(caption);
        button->setShortcut(shortcut);
    } else {
        qobject_cast<QGroupBox*>(control)->setTitle(caption);
    }
}

// The columns `control` inks with `caption` that it leaves blank without it.
int InkColumns(QWidget* control, const QString& caption) {
    SetCaption(control, QString());
    const QImage blank = control->grab().toImage();
    SetCaption(control, caption);
    const QImage inked = control->grab().toImage();
    int columns = 0;
    for (int x = 0; x < inked.width(); ++x) {
        for (int y = 0; y < inked.height(); ++y) {
            if (inked.pixel(x, y) != blank.pixel(x, y)) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

}  // namespace

bool CaptionInkWhole(QWidget* control) {
    if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control) &&
        !qobject_cast<QGroupBox*>(control))
        return false;
    // The same control, not a twin: whatever shapes its caption (font,
    // style, direction, buddy, alignment) is the same in both drawings.
    const QString caption = CaptionText(control);
    const QSize size = control->size();
    const int shown = InkColumns(control, caption);
    control->resize(size.width() + 400, size.height());
    const int whole = InkColumns(control, caption);
    control->resize(size);
    return shown == whole;
}

bool InkUncut(QWidget* control, const QString& text) {
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QPushButton*>(control) &&
        !qobject_cast<QLabel*>(control))
        return false;
    const std::unique_ptr<QWidget> twin = TallTwin(control);
    return InkRows(control, text) == InkRows(twin.get(), text);
}

}  // namespace quindle::test_support
