// Captions with an access key drawn whole by a control alone in a window
// that gives it no more than it asks for: a label beside its field, a check
// box, a radio button, a push button; Persian, whose letters beside the key
// lose their joined forms, and English, whose "Te" loses its kerning.
#include "whole_captions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "text_fit.h"

class WholeCaptionsTest : public QObject {
    Q_OBJECT

    // The control of kind `kind` with `caption`, in `window`'s row.
    static QWidget* AddControl(QWidget& window, const QString& kind, const QString& caption) {
        auto* row = new QHBoxLayout(&window);
        row->setSizeConstraint(QLayout::SetFixedSize);
        QWidget* control = nullptr;
        if (kind == QLatin1String("label")) {
            auto* label = new QLabel(caption);
            auto* field = new QLineEdit;
            label->setBuddy(field);
            row->addWidget(label);
            row->addWidget(field);
            return label;
        }
        if (kind == QLatin1String("check box")) control = new QCheckBox(caption);
        if (kind == QLatin1String("radio button")) control = new QRadioButton(caption);
        if (kind == QLatin1String("push button")) control = new QPushButton(caption);
        row->addWidget(control);
        return control;
    }

private slots:
    void drawnWhole_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<qreal>("scale");
        // A check box and a radio button leave a few pixels beyond their
        // caption, which the overhang of a large font outgrows.
        for (const char* kind : {"label", "check box", "radio button", "push button"}) {
            for (const qreal scale : {1.0, 3.0}) {
                QTest::addRow("%s, Persian, x%g", kind, scale)
                    << QString::fromLatin1(kind) << QStringLiteral("&کد:") << Qt::RightToLeft
                    << scale;
                QTest::addRow("%s, Persian, key within a word, x%g", kind, scale)
                    << QString::fromLatin1(kind)
                    << QStringLiteral("نام فای&ل کلید پاسخ‌ها:")
                    << Qt::RightToLeft << scale;
                QTest::addRow("%s, English, x%g", kind, scale)
                    << QString::fromLatin1(kind) << QStringLiteral("&Test:") << Qt::LeftToRight
                    << scale;
            }
        }
    }

    void drawnWhole() {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(qreal, scale);
        QWidget window;
        window.setLayoutDirection(direction);
        QFont font = window.font();
        font.setPointSizeF(font.pointSizeF() * scale);
        window.setFont(font);
        QWidget* control = AddControl(window, kind, caption);
        quindle::worksheet::KeepCaptionsWhole(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(quindle::test_support::CaptionInkWhole(control), qPrintable(caption));
    }

    // Where the caption is drawn as wide as measured, the control asks for
    // what it asked for before.
    void nothingWiderNothingChanged() {
        QWidget window;
        QWidget* control = AddControl(window, QStringLiteral("check box"), QStringLiteral("&Open"));
        const QSize before = control->sizeHint();
        quindle::worksheet::KeepCaptionsWhole(window);
        QCOMPARE(control->minimumWidth(), 0);
        QCOMPARE(control->sizeHint(), before);
    }
};

QTEST_MAIN(WholeCaptionsTest)
#include "whole_captions_test.moc"
