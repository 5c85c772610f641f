// The worksheet dialog on the offscreen platform: every choice reachable by
// Tab and named for a screen reader by its label, each with an access key of
// its own, in English and in each translation, and every caption drawn
// whole, the access key's letter with it; its messages and file name in
// the dialog's language; a preview large enough to read, of every page, that
// follows the choices and shows where the focus is; the count held to what
// the test can make and the seed to what a seed can be, in 0-9 beside each
// other; and Save writing the chosen sheet and offering to open it.
#include "worksheet_dialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <map>

#include "engine/distinct_exercises.h"
#include "i18n/wording.h"
#include "language_rows.h"
#include "sheet_wording.h"
#include "text_fit.h"

using quindle::worksheet::WorksheetDialog;

// Takes the URLs QDesktopServices is asked to open, instead of the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

class WorksheetDialogTest : public QObject {
    Q_OBJECT

    quindle::test_support::RowTranslation translation;
    QString installed;

    void Install(const QString& language) { installed = translation.Install(language); }

    // Chooses the tests whose numbers `tests` lists ("13"), the others not.
    static void ChooseTests(WorksheetDialog& dialog, const QString& tests) {
        const QList<QCheckBox*> boxes = {dialog.chTest1, dialog.chTest2, dialog.chTest3};
        for (qsizetype i = 0; i < boxes.size(); ++i)
            if (tests.contains(QString::number(i + 1))) boxes[i]->setChecked(true);
        for (qsizetype i = 0; i < boxes.size(); ++i)
            if (!tests.contains(QString::number(i + 1))) boxes[i]->setChecked(false);
    }

    static void LanguageRows() {
        quindle::test_support::AddLanguageRows(quindle::test_support::WithEnglish::Yes);
    }

private slots:
    void cleanup() { translation.Remove(); }

    void everyChoiceIsReachableAndNamed_data() { LanguageRows(); }
    void everyChoiceIsReachableAndNamed() {
        QFETCH(QString, language);
        Install(language);
        WorksheetDialog dialog(installed);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), SheetWording::WorksheetsTitle());
        dialog.btNextPage->setEnabled(true);
        QVERIFY(!dialog.laPreview->accessibleName().isEmpty());
        QVERIFY(dialog.laPreview->accessibleDescription().startsWith(Wording::TestTitle(1)));
        QVERIFY(dialog.saPreview->accessibleDescription().startsWith(Wording::TestTitle(1)));
        // The only test chosen cannot be taken away, so a second one is
        // chosen for the first to be reachable.
        dialog.chTest2->setChecked(true);
        dialog.chKeyApart->setChecked(true);
        const QList<QWidget*> choices = {dialog.chTest1,   dialog.chTest2,    dialog.chTest3,
                                         dialog.sbCount,   dialog.cbNumbers,  dialog.cbPercentages,
                                         dialog.edSeed,    dialog.btNewSeed,  dialog.edTitle,
                                         dialog.cbPaper,   dialog.sbVersions, dialog.cbRoom,
                                         dialog.chAnswers, dialog.chKeyApart, dialog.edKeyFile,
                                         dialog.saPreview, dialog.btNextPage};
        // Tab walks the choices in the order they are laid out.
        dialog.chTest1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.chTest1));
        for (qsizetype i = 1; i < choices.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), choices[i]);
        }
        // A label names its field for a screen reader and gives it an Alt key.
        for (QLabel* label :
             {dialog.laTest, dialog.laCount, dialog.laNumbers, dialog.laPercentages, dialog.laSeed,
              dialog.laTitle, dialog.laPaper, dialog.laVersions, dialog.laRoom, dialog.laKeyFile}) {
            QVERIFY2(label->buddy(), qPrintable(label->objectName()));
            QVERIFY2(label->text().contains(QLatin1Char('&')), qPrintable(label->text()));
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(label->buddy());
            QVERIFY(field);
            const auto relations = field->relations(QAccessible::Label);
            QVERIFY2(!relations.isEmpty(), qPrintable(label->objectName()));
        }
    }

    // Alt with a caption's underlined letter reaches its control: no two
    // captions of the dialog may share one, in English or any translation.
    void accessKeysAreUnique_data() { LanguageRows(); }
    void accessKeysAreUnique() {
        QFETCH(QString, language);
        Install(language);
        WorksheetDialog dialog(installed);
        QStringList captions;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->buddy()) captions << label->text();
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            captions << button->text();
        QMap<QString, QString> keys;
        for (const QString& caption : captions) {
            const QString key = QKeySequence::mnemonic(caption).toString().toLower();
            QVERIFY2(!key.isEmpty(), qPrintable(QStringLiteral("no access key: ") + caption));
            QVERIFY2(
                !keys.contains(key),
                qPrintable(
                    QStringLiteral("%1 in both %2 and %3").arg(key, keys.value(key), caption)));
            keys.insert(key, caption);
        }
        QVERIFY(keys.size() >= 23);
    }

    // No caption is cut: each label, box and button is given at least the
    // width its text asks for, and the dialog still fits a small laptop's
    // screen, with every choice shown (the key's file name too).
    void everyCaptionFits_data() { LanguageRows(); }
    void everyCaptionFits() {
        QFETCH(QString, language);
        Install(language);
        WorksheetDialog dialog(installed);
        dialog.edSeed->setText(QStringLiteral("1234567"));
        dialog.chKeyApart->setChecked(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (!qEnvironmentVariableIsEmpty("QUINDLE_DIALOG_PICTURES"))
            dialog.grab().save(qEnvironmentVariable("QUINDLE_DIALOG_PICTURES") + QLatin1Char('/') +
                               language + QStringLiteral(".png"));
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label == dialog.laPreview || label->text().isEmpty()) continue;
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        // A button at its style's size for its caption draws all of it, the
        // access key's "&" an underline.
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->isHidden()) continue;
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
        for (QComboBox* choice : dialog.findChildren<QComboBox*>())
            QVERIFY2(choice->width() >= choice->sizeHint().width(),
                     qPrintable(choice->currentText()));
        const QString keyFile = dialog.edKeyFile->text();
        QVERIFY2(quindle::test_support::FitsField(dialog.edKeyFile, keyFile), qPrintable(keyFile));
        QVERIFY2(dialog.frameGeometry().width() <= 1366 && dialog.frameGeometry().height() <= 768,
                 qPrintable(QStringLiteral("%1 x %2")
                                .arg(dialog.frameGeometry().width())
                                .arg(dialog.frameGeometry().height())));
    }

    // Every caption with an access key is drawn whole. Qt measures such a
    // caption as one run of text but draws its key's letter underlined, and
    // shapes the letters either side of it apart: in Persian and Arabic their
    // joined forms give way to wider ones, so a control sized by measure
    // alone cuts the caption's ends ("&کد:" its colon). The dialog is drawn
    // in the faces the program gives it, with the Open buttons shown.
    void accessKeyCaptionsDrawnWhole_data() { LanguageRows(); }
    void accessKeyCaptionsDrawnWhole() {
        QFETCH(QString, language);
        Install(language);
        const QFont testFont = QApplication::font();
        const auto restoreFont = qScopeGuard([&] { QApplication::setFont(testFont); });
        quindle::worksheet::UseDialogFaces(installed);
        WorksheetDialog dialog(installed);
        dialog.chKeyApart->setChecked(true);
        dialog.btOpenFile->show();
        dialog.btOpenFolder->show();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(dialog.btOpenFolder->isVisible() && dialog.btOpenFolder->width() > 0);
        QList<QWidget*> captioned;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->buddy()) captioned << label;
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (button->isVisible()) captioned << button;
        for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) captioned << box;
        QVERIFY2(captioned.size() >= 23, qPrintable(QString::number(captioned.size())));
        const auto cutCaptions = [&] {
            QStringList cut;
            for (QWidget* control : captioned)
                if (!quindle::test_support::CaptionInkWhole(control))
                    cut << control->objectName() + QStringLiteral(": ") +
                               quindle::test_support::CaptionText(control);
            return cut.join(QStringLiteral("; "));
        };
        const QString cut = cutCaptions();
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        // A larger font, as a desktop may set while the dialog is open: each
        // control measures itself anew, and the room for its caption follows.
        QFont larger = dialog.font();
        larger.setPointSizeF(larger.pointSizeF() * 1.5);
        dialog.setFont(larger);
        QCoreApplication::processEvents();
        dialog.layout()->activate();
        const QString cutWhenLarger = cutCaptions();
        QVERIFY2(cutWhenLarger.isEmpty(), qPrintable(cutWhenLarger));
    }

    // The dialog writes its numbers in one set of digits, the desktop's: on
    // this desktop 0-9, as the sheet does, even where the language has digits
    // of its own (Arabic). An Egyptian desktop's are held in the digits test.
    void digitsAgreeWithinTheDialog_data() { LanguageRows(); }
    void digitsAgreeWithinTheDialog() {
        QFETCH(QString, language);
        Install(language);
        WorksheetDialog dialog(installed);
        dialog.edSeed->setText(QStringLiteral("1234567"));
        dialog.sbCount->setValue(1000);
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        QVERIFY2(digits.match(dialog.sbCount->text()).hasMatch(),
                 qPrintable(dialog.sbCount->text()));
        QVERIFY2(dialog.laPage->text().contains(QLatin1Char('1')),
                 qPrintable(dialog.laPage->text()));
    }

    // Messages and the proposed file name in the dialog's own words and
    // language, never the command line's.
    void messagesInTheDialogsLanguage_data() { LanguageRows(); }
    void messagesInTheDialogsLanguage() {
        QFETCH(QString, language);
        Install(language);
        WorksheetDialog dialog(installed);
        QTemporaryDir folder;
        const auto missing = dialog.SaveTo(folder.filePath(QStringLiteral("missing/sheet.pdf")));
        QVERIFY(missing);
        QVERIFY2(!missing->contains(QLatin1String("--")) &&
                     !missing->contains(QLatin1String("quindle-worksheet")),
                 qPrintable(*missing));
        const auto nameless = dialog.SaveTo(folder.filePath(QStringLiteral(".pdf")));
        QVERIFY(nameless);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral(".pdf"))));
        QVERIFY(WorksheetDialog::DefaultFileName().endsWith(QLatin1String(".pdf")));
        if (!installed.isEmpty()) {
            // Translated: the English texts would say the same in every row.
            Install(QStringLiteral("C"));
            WorksheetDialog english(installed);
            QVERIFY(*english.SaveTo(folder.filePath(QStringLiteral(".pdf"))) != *nameless);
            const QString translatedName = [&] {
                Install(language);
                return WorksheetDialog::DefaultFileName();
            }();
            Install(QStringLiteral("C"));
            QVERIFY(translatedName != WorksheetDialog::DefaultFileName());
        }
    }

    // The seed field takes what a seed can be, 0 to 4294967295, and no more;
    // without one there is nothing to save.
    void seedFieldHoldsASeed() {
        Install(QStringLiteral("C"));
        WorksheetDialog dialog(installed);
        dialog.edSeed->clear();
        QTest::keyClicks(dialog.edSeed, QStringLiteral("42949672959"));
        QCOMPARE(dialog.edSeed->text(), QStringLiteral("4294967295"));
        QVERIFY(dialog.edSeed->hasAcceptableInput());
        dialog.edSeed->clear();
        QTest::keyClicks(dialog.edSeed, QStringLiteral("5000000000"));
        QCOMPARE(dialog.edSeed->text(), QStringLiteral("500000000"));
        dialog.edSeed->clear();
        QVERIFY(!dialog.buttons->button(QDialogButtonBox::Save)->isEnabled());
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(dialog.SaveTo(output));
        QVERIFY(!QFile::exists(output));
        QTest::keyClicks(dialog.edSeed, QStringLiteral("0"));
        QVERIFY(dialog.buttons->button(QDialogButtonBox::Save)->isEnabled());
    }

    // The preview shows a page at about its printed size, every page can be
    // reached, and its frame shows when it has the keyboard's focus.
    void previewShowsEveryPageReadably() {
        Install(QStringLiteral("C"));
        WorksheetDialog dialog(installed);
        dialog.edSeed->setText(QStringLiteral("7"));
        dialog.sbCount->setValue(100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // At 96 dpi an A4 page is 794 pixels wide: 640 make 11 points about 12 pixels.
        QVERIFY(dialog.laPreview->pixmap().width() >= 600);
        QVERIFY(!dialog.btPreviousPage->isEnabled());
        QStringList pages;
        QList<QImage> pictures;
        for (;;) {
            pages << dialog.laPage->text();
            pictures << dialog.laPreview->pixmap().toImage();
            if (!dialog.btNextPage->isEnabled()) break;
            dialog.btNextPage->click();
            QVERIFY(pages.size() < 20);
        }
        // 100 exercises, a blank back so that the key starts on an odd page,
        // and their answers.
        QCOMPARE(pages.size(), 7);
        QCOMPARE(pages.last(), SheetWording::PageOf(7, 7));
        QVERIFY(pictures[0] != pictures[1] && pictures[4] != pictures[5]);
        QVERIFY(dialog.btPreviousPage->isEnabled());
        dialog.btPreviousPage->click();
        QCOMPARE(dialog.laPage->text(), SheetWording::PageOf(6, 7));
        // A change of choices keeps the page where it can: without the key
        // the sheet has fewer pages, and the preview shows its last.
        dialog.chAnswers->setChecked(false);
        QStringList lastPages;
        for (int last = 1; last < 7; ++last) lastPages << SheetWording::PageOf(last, last);
        QVERIFY2(lastPages.contains(dialog.laPage->text()), qPrintable(dialog.laPage->text()));
        QVERIFY(!dialog.btNextPage->isEnabled());
        // Focus is drawn.
        dialog.edSeed->setFocus();
        QTRY_VERIFY(!dialog.saPreview->hasFocus());
        const QImage unfocused = dialog.saPreview->grab().toImage();
        dialog.saPreview->setFocus();
        QTRY_VERIFY(dialog.saPreview->hasFocus());
        QVERIFY(dialog.saPreview->grab().toImage() != unfocused);
    }

    // Each Alt key reaches one choice: a letter of its caption, a key of the
    // language's keyboard, used by no other caption of the dialog; the
    // tests' boxes their number, as the command line has it.
    void accessKeysAreDistinct_data() { LanguageRows(); }
    void accessKeysAreDistinct() {
        QFETCH(QString, language);
        Install(language);
        WorksheetDialog dialog(installed);
        QStringList captions;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->buddy()) captions << label->text();
        const QList<QCheckBox*> tests = {dialog.chTest1, dialog.chTest2, dialog.chTest3};
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (!tests.contains(button)) captions << button->text();
        for (qsizetype kind = 1; kind <= tests.size(); ++kind)
            QVERIFY2(tests[kind - 1]->text().startsWith(QStringLiteral("&%1 ").arg(kind)),
                     qPrintable(tests[kind - 1]->text()));
        std::map<QString, QString> takenBy;
        for (const QString& caption : captions) {
            const qsizetype at = caption.indexOf(QLatin1Char('&'));
            if (at < 0) continue;
            QVERIFY2(at + 1 < caption.size() && caption.at(at + 1).isLetter(), qPrintable(caption));
            const QString key = caption.mid(at + 1, 1).toLower();
            // A Latin key is one the keyboard has unshifted; an accented one
            // is typed with a dead key, which Alt does not combine with.
            QVERIFY2(key.at(0).script() != QChar::Script_Latin || key.at(0).unicode() < 0x80,
                     qPrintable(caption));
            QVERIFY2(takenBy.count(key) == 0,
                     qPrintable(caption + QStringLiteral(" and ") + takenBy[key]));
            takenBy[key] = caption;
        }
        QVERIFY(takenBy.size() >= 9);
    }

    void previewFollowsTheChoices() {
        Install(QStringLiteral("C"));
        WorksheetDialog dialog(installed);
        const QImage first = dialog.laPreview->pixmap().toImage();
        QVERIFY(!first.isNull());
        // A4 is taller for its width than Letter.
        QVERIFY(qAbs(qreal(first.height()) / first.width() - 297.0 / 210.0) < 0.01);
        ChooseTests(dialog, QStringLiteral("3"));
        const QImage conversion = dialog.laPreview->pixmap().toImage();
        QVERIFY(conversion != first);
        QVERIFY(dialog.laPreview->accessibleDescription().startsWith(Wording::TestTitle(3)));
        dialog.cbPaper->setCurrentIndex(1);
        const QImage letter = dialog.laPreview->pixmap().toImage();
        QVERIFY(qAbs(qreal(letter.height()) / letter.width() - 11.0 / 8.5) < 0.01);
    }

    // Mixed tests make the exercises of each together, each once.
    void countStaysWithinTheTest_data() {
        QTest::addColumn<QString>("tests");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("percentages");
        QTest::addColumn<int>("most");
        QTest::newRow("calculation") << QStringLiteral("1") << 0 << 0 << 1000;
        QTest::newRow("conversion") << QStringLiteral("3") << 0 << 0 << 78;
        QTest::newRow("small calculation") << QStringLiteral("1") << 1 << 1 << 262;
        QTest::newRow("small operation") << QStringLiteral("2") << 1 << 1 << 552;
        QTest::newRow("small calculation and operation") << QStringLiteral("12") << 1 << 1 << 814;
        QTest::newRow("calculation and conversion") << QStringLiteral("13") << 0 << 0 << 1000;
    }
    void countStaysWithinTheTest() {
        QFETCH(QString, tests);
        QFETCH(int, numbers);
        QFETCH(int, percentages);
        QFETCH(int, most);
        Install(QStringLiteral("C"));
        WorksheetDialog dialog(installed);
        dialog.sbCount->setValue(1000);
        ChooseTests(dialog, tests);
        dialog.cbNumbers->setCurrentIndex(numbers);
        dialog.cbPercentages->setCurrentIndex(percentages);
        QCOMPARE(dialog.sbCount->maximum(), most);
        QVERIFY(dialog.sbCount->value() <= most);
    }

    void saveWritesTheChosenSheet_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("pdf") << QStringLiteral("sheet.pdf");
        QTest::newRow("html") << QStringLiteral("sheet.html");
    }
    void saveWritesTheChosenSheet() {
        QFETCH(QString, name);
        Install(QStringLiteral("C"));
        WorksheetDialog dialog(installed);
        dialog.edSeed->setText(QStringLiteral("7"));
        ChooseTests(dialog, QStringLiteral("2"));
        dialog.sbCount->setValue(30);
        dialog.edTitle->setText(QStringLiteral("<b>Homework</b>"));
        QTemporaryDir folder;
        const QString output = folder.filePath(name);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        QVERIFY(dialog.btOpenFile->isHidden());
        QCOMPARE(dialog.SaveTo(output), std::optional<QString>());
        // Saved: where, and a way to open the sheet or its folder.
        QVERIFY2(dialog.laSaved->text().contains(QDir::toNativeSeparators(output)),
                 qPrintable(dialog.laSaved->text()));
        QVERIFY(!dialog.btOpenFile->isHidden() && !dialog.btOpenFolder->isHidden());
        dialog.btOpenFile->click();
        dialog.btOpenFolder->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.opened,
                 (QList<QUrl>{QUrl::fromLocalFile(output), QUrl::fromLocalFile(folder.path())}));
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        if (name.endsWith(QLatin1String(".pdf"))) {
            QVERIFY(written.startsWith("%PDF-"));
        } else {
            QVERIFY(written.contains("<h1>&lt;b&gt;Homework&lt;/b&gt;</h1>"));
            QVERIFY(written.contains("Seed 7 · Percentage operations"));
            QCOMPARE(written.count("<li>"), 60);
        }
        // A folder that is not there is refused with its one line, and nothing is written.
        const auto refused = dialog.SaveTo(folder.filePath(QStringLiteral("missing/") + name));
        QVERIFY(refused && !refused->contains(QLatin1Char('\n')));
    }

    // A class set as the dialog chooses it: the tests mixed, each version,
    // the room, and the key in a file of its own beside the pupils', named
    // in the dialog; refused, nothing written, where the key's name is the
    // pupils' file's.
    void saveWritesAClassSet() {
        Install(QStringLiteral("C"));
        WorksheetDialog dialog(installed);
        dialog.edSeed->setText(QStringLiteral("7"));
        ChooseTests(dialog, QStringLiteral("13"));
        dialog.sbCount->setValue(12);
        dialog.sbVersions->setValue(3);
        dialog.cbRoom->setCurrentIndex(2);
        QVERIFY(!dialog.edKeyFile->isEnabled());
        dialog.chKeyApart->setChecked(true);
        QVERIFY(dialog.edKeyFile->isEnabled());
        dialog.edKeyFile->setText(QStringLiteral("key"));
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("sheet.html"));
        const QString keyOutput = folder.filePath(QStringLiteral("key.html"));
        QCOMPARE(dialog.SaveTo(output), std::optional<QString>());
        QVERIFY2(dialog.laSaved->text().contains(QDir::toNativeSeparators(keyOutput)),
                 qPrintable(dialog.laSaved->text()));
        QFile pupils(output), key(keyOutput);
        QVERIFY(pupils.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
        const QByteArray sheet = pupils.readAll(), answers = key.readAll();
        QCOMPARE(sheet.count("<li>"), 36);
        QVERIFY(sheet.contains("Version 3 of 3") && !sheet.contains("Version 1 of 4"));
        QVERIFY(sheet.contains("Mixed percentage exercises"));
        QVERIFY(!sheet.contains("class=\"answer-key\"") && !sheet.contains("Seed 7"));
        QVERIFY(sheet.contains("ol.exercises li { margin-bottom: 6em; }"));
        QCOMPARE(answers.count("<h3"), 3);
        QVERIFY(answers.contains("Seed 7"));
        // The last test chosen stays: a sheet has at least one.
        ChooseTests(dialog, QStringLiteral("3"));
        QVERIFY(!dialog.chTest3->isEnabled() && dialog.chTest3->isChecked());
        // The key's name the pupils' file's: refused, neither written.
        dialog.edKeyFile->setText(QStringLiteral("other.html"));
        const QString other = folder.filePath(QStringLiteral("other.html"));
        const auto refused = dialog.SaveTo(other);
        QVERIFY(refused && !refused->contains(QLatin1Char('\n')));
        QVERIFY(!QFile::exists(other));
        // Without a key at all the key apart is not offered.
        dialog.chAnswers->setChecked(false);
        QVERIFY(!dialog.chKeyApart->isEnabled() && !dialog.edKeyFile->isEnabled());
    }
};

QTEST_MAIN(WorksheetDialogTest)
#include "worksheet_dialog_test.moc"
