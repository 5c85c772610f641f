// The fixed layout under every language: read from the right, mirrored, where
// the language is written right to left, and exactly as laid out elsewhere;
// mixed text keeping its numbers in the order a reader expects.
#include <QFile>
#include <QGlyphRun>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>

#include "all_exercises.h"
#include "i18n/language_choice.h"
#include "i18n/wording.h"
#include "language_rows.h"
#include "window_fixture.h"

using namespace quindle::test_support;

namespace {

constexpr int kClientWidth = 528;

// The geometry of each control of the client area as the .ui lays it out.
std::map<QString, QRect> LaidOutGeometry() {
    QFile file(QStringLiteral(QUINDLE_UI_FILE));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", QUINDLE_UI_FILE);
    QXmlStreamReader ui(&file);
    std::map<QString, QRect> laid;
    QString widget;
    while (!ui.atEnd()) {
        if (ui.readNext() != QXmlStreamReader::StartElement) continue;
        if (ui.name() == QLatin1String("widget"))
            widget = ui.attributes().value(QLatin1String("name")).toString();
        if (ui.name() != QLatin1String("rect")) continue;
        int values[4] = {};
        for (int& value : values) {
            ui.readNextStartElement();
            value = ui.readElementText().toInt();
        }
        laid[widget] = QRect(values[0], values[1], values[2], values[3]);
    }
    return laid;
}

// Whether the language is written from the right, by Qt's own locale data
// rather than by the translation, which the test checks.
bool WrittenRightToLeft(const QString& language) {
    return language != QLatin1String("C") && QLocale(language).textDirection() == Qt::RightToLeft;
}

// The horizontal centre of the glyphs that draw character `at` of a laid-out
// text, wherever the bidi algorithm put them.
qreal CentreOf(const QTextLayout& layout, int at) {
    const QList<QGlyphRun> runs = layout.glyphRuns(at, 1);
    if (runs.isEmpty()) return -1;
    return runs.first().boundingRect().center().x();
}

}  // namespace

class RightToLeftTest : public QObject {
    Q_OBJECT

    std::unique_ptr<quindle::InstalledTranslations> translators;
    std::unique_ptr<TfQuindle> window;

    // The window in `language` on a desktop of locale `desktop`.
    void Open(const QString& language, const QString& desktop = QStringLiteral("C")) {
        window.reset();
        translators = std::make_unique<quindle::InstalledTranslations>();
        translators->Install({QString(language).replace(QLatin1Char('_'), QLatin1Char('-'))},
                             QLocale(desktop));
        window = OpenWindow();
    }

    static void LanguageRows() {
        quindle::test_support::AddLanguageRows(quindle::test_support::WithEnglish::Yes);
    }

private slots:
    void cleanup() {
        window.reset();
        translators.reset();
    }

    void directionComesFromTheTrainersOwnTranslation_data() { LanguageRows(); }
    void directionComesFromTheTrainersOwnTranslation();
    void controlsStandAtTheirPlaces_data() { LanguageRows(); }
    void controlsStandAtTheirPlaces();
    void menusAndTabOrderFollowTheDirection_data() { LanguageRows(); }
    void menusAndTabOrderFollowTheDirection();
    void descriptionStandsAtTheSideItReadsFrom_data() { LanguageRows(); }
    void descriptionStandsAtTheSideItReadsFrom();
    void numbersReadInOrderInMixedText_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("desktop");
        QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("C");
        for (const QString& language : quindle::InstalledTranslations::Available())
            QTest::newRow(qPrintable(language)) << language << QStringLiteral("C");
        // Arabic-Indic digits, which the bidi algorithm treats apart.
        QTest::newRow("ar on an Egyptian desktop")
            << QStringLiteral("ar") << QStringLiteral("ar_EG");
    }
    void numbersReadInOrderInMixedText();
};

// Qt's translations are only recommended, so the trainer's own says which way
// its language is written, and Qt turns the application round by it alone.
void RightToLeftTest::directionComesFromTheTrainersOwnTranslation() {
    QFETCH(QString, language);
    if (language == QLatin1String("C")) {
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        return;
    }
    QTranslator own;
    QVERIFY(own.load(QStringLiteral(":/i18n/quindle_") + language));
    const bool rightToLeft = WrittenRightToLeft(language);
    QCOMPARE(own.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
             rightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR"));
    QCoreApplication::installTranslator(&own);
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCoreApplication::removeTranslator(&own);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void RightToLeftTest::controlsStandAtTheirPlaces() {
    QFETCH(QString, language);
    Open(language);
    const bool mirrored = WrittenRightToLeft(language);
    QCOMPARE(window->layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    const std::map<QString, QRect> laid = LaidOutGeometry();
    // Through a question and a summary, which resize the labels; a widened
    // window moves nothing.
    Click(window->btStart);
    window->resize(800, window->height());
    QTRY_COMPARE(window->width(), 800);
    const QList<QWidget*> controls =
        window->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 10);
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        QVERIFY2(laid.count(name) == 1, qPrintable(name));
        QRect expected = laid.at(name);
        if (mirrored) expected.moveLeft(kClientWidth - expected.x() - expected.width());
        const QRect shown = control->geometry();
        QCOMPARE(shown.y(), expected.y());
        if (qobject_cast<QLabel*>(control) != nullptr && name != QLatin1String("StaticText1")) {
            // The labels take their caption's width, from the laid-out edge
            // the language starts at, and grow downwards only where a face
            // inks below the laid-out height (the ink test says how far).
            QVERIFY2(shown.height() >= expected.height(), qPrintable(name));
            QCOMPARE(shown.width(), control->sizeHint().width());
            if (mirrored)
                QCOMPARE(shown.right(), expected.right());
            else
                QCOMPARE(shown.left(), expected.left());
        } else {
            QCOMPARE(shown, expected);
        }
    }
    // However the labels grew, no control covers another.
    for (QWidget* control : controls)
        for (QWidget* other : controls)
            if (control != other && control->geometry().intersects(other->geometry()))
                QFAIL(qPrintable(control->objectName() + QStringLiteral(" covers ") +
                                 other->objectName()));
}

void RightToLeftTest::menusAndTabOrderFollowTheDirection() {
    QFETCH(QString, language);
    Open(language);
    // The first menu stands at the side the language starts at.
    QMenuBar* bar = window->menuBar();
    const QRect first = bar->actionGeometry(bar->actions().first());
    const QRect last = bar->actionGeometry(bar->actions().last());
    QCOMPARE(first.x() > last.x(), WrittenRightToLeft(language));
    // Tab goes through the same controls in the same order.
    Click(window->btStart);
    window->btStart->setFocus();
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"btStart", "edAnswer", "btSolve"}));
    QCOMPARE(QApplication::focusWidget(), window->btStart);
}

// A line of the description that does not fill the box, such as a
// one-line paragraph, stands against the edge its language starts at: the
// right one under a right-to-left translation, as every other text of the
// window does, and the left one elsewhere. On an Egyptian desktop too,
// whose digits begin the example's numbers.
void RightToLeftTest::descriptionStandsAtTheSideItReadsFrom() {
    QFETCH(QString, language);
    for (const QString& desktop : {QStringLiteral("C"), QStringLiteral("ar_EG")}) {
        Open(language, desktop);
        const bool fromTheRight = WrittenRightToLeft(language);
        QPlainTextEdit* box = window->edDescription;
        const qreal margin = box->document()->documentMargin();
        const qreal left = margin, right = box->viewport()->width() - margin;
        for (QAction* item : {window->mTestCalc, window->mTestOperation, window->mTestConversion}) {
            item->trigger();
            int lines = 0;
            for (QTextBlock block = box->document()->begin(); block.isValid();
                 block = block.next()) {
                const QTextLayout* layout = block.layout();
                for (int i = 0; i < layout->lineCount(); ++i, ++lines) {
                    const QRectF line =
                        layout->lineAt(i).naturalTextRect().translated(layout->position());
                    const QString where = desktop + QStringLiteral(": ") + block.text();
                    QVERIFY2(line.width() > 0, qPrintable(where));
                    if (fromTheRight)
                        QVERIFY2(qAbs(line.right() - right) < 1, qPrintable(where));
                    else
                        QVERIFY2(qAbs(line.left() - left) < 1, qPrintable(where));
                }
            }
            QVERIFY(lines >= 2);
        }
    }
}

void RightToLeftTest::numbersReadInOrderInMixedText() {
    QFETCH(QString, language);
    QFETCH(QString, desktop);
    Open(language, desktop);
    // Digits of either script, the slash between them and a percent sign.
    static const QRegularExpression number(
        QStringLiteral("[0-9\\x{0660}-\\x{0669}]+(/[0-9\\x{0660}-\\x{0669}]+)?"));
    static const QRegularExpression percentSign(QStringLiteral("[%\\x{066A}]"));
    const bool arabic = QLocale(language).script() == QLocale::ArabicScript;
    std::map<quindle::ExerciseForm, int> perForm;
    for (const auto& [question, made] : AllExercises()) {
        if (++perForm[made.parts.form] > 40) continue;
        const QString text = Wording::Exercise(made.parts);
        QTextLayout layout(text, window->edQuestion->font());
        QTextOption option;
        option.setTextDirection(window->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const auto& match : number.globalMatch(text)) {
            // A number, or a fraction such as 1/20, reads left to right.
            for (qsizetype i = match.capturedStart(); i + 1 < match.capturedEnd(); ++i)
                QVERIFY2(CentreOf(layout, int(i)) < CentreOf(layout, int(i + 1)), qPrintable(text));
        }
        // A percentage keeps its sign beside its number (a no-break space
        // between them where the language writes one) and after it in reading
        // order: to its left in Arabic, whose readers read it from the right
        // in either digits, to its right wherever the number reads as in
        // left-to-right text, Hebrew included. Turkish writes it before.
        for (const auto& sign : percentSign.globalMatch(text)) {
            const qsizetype at = sign.capturedStart();
            const bool first = at + 1 < text.size() && text.at(at + 1).isDigit();
            qsizetype digit = first ? at + 1 : at - 1;
            if (!first && digit > 0 && text.at(digit).isSpace()) --digit;
            QVERIFY2(digit >= 0 && text.at(digit).isDigit(), qPrintable(text));
            const bool signRightOfDigit = CentreOf(layout, int(at)) > CentreOf(layout, int(digit));
            QVERIFY2(signRightOfDigit == (!first && !arabic), qPrintable(text));
        }
    }
}

QTEST_MAIN(RightToLeftTest)
#include "right_to_left_test.moc"
