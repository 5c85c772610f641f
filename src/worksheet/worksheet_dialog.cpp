#include "worksheet_dialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QUrl>
#include <limits>

#include "engine/decimal_text.h"
#include "engine/distinct_exercises.h"
#include "engine/tick_count.h"
#include "i18n/number_script.h"
#include "i18n/script_faces.h"
#include "i18n/wording.h"
#include "printed_sheet.h"
#include "sheet.h"
#include "sheet_files.h"
#include "sheet_painter.h"
#include "sheet_wording.h"
#include "whole_captions.h"

namespace quindle::worksheet {
namespace {

// About the size of the printed page on a screen: its text as large as the
// dialog's own.
constexpr int kPreviewWidth = 640;

}  // namespace

void UseDialogFaces(const QString& translation) {
    if (translation.isEmpty()) return;
    QFont font = QApplication::font();
    font.setFamilies(DesktopFaceFirst(QFontInfo(font).family(), QLocale().language()));
    QApplication::setFont(font);
}

QValidator::State SeedValidator::validate(QString& input, int& /*position*/) const {
    if (input.isEmpty()) return Intermediate;
    const auto seed = ParseDecimal(NumberScript::Current().Ascii(input).toStdString());
    if (!seed || *seed > std::numeric_limits<std::uint32_t>::max()) return Invalid;
    return Acceptable;
}

WorksheetDialog::WorksheetDialog(const QString& translation, QWidget* parent)
    : QDialog(parent), translation(translation) {
    setupUi(this);
    SetCaptions();
    KeepCaptionsWhole(*this);
    // The seed is shown, and may be typed, in the desktop's digits as well as in 0-9.
    edSeed->setValidator(new SeedValidator(edSeed));
    btNewSeedClick();
    cbPaper->setCurrentIndex(DesktopPaper() == Paper::Letter ? 1 : 0);
    // The preview's frame shows where the keyboard is, as a field's does.
    saPreview->setStyleSheet(
        QStringLiteral("QScrollArea#saPreview { border: 2px solid palette(mid); }"
                       "QScrollArea#saPreview:focus { border: 2px solid palette(highlight); }"));
    edKeyFile->setText(SheetWording::DefaultKeyFileName());
    laSaved->clear();
    btOpenFile->hide();
    btOpenFolder->hide();
    connect(buttons->button(QDialogButtonBox::Save), &QPushButton::clicked, this,
            &WorksheetDialog::btSaveClick);
    connect(btPrint, &QPushButton::clicked, this, &WorksheetDialog::btPrintClick);
    connect(btNewSeed, &QPushButton::clicked, this, &WorksheetDialog::btNewSeedClick);
    connect(btPreviousPage, &QPushButton::clicked, this, &WorksheetDialog::btPreviousPageClick);
    connect(btNextPage, &QPushButton::clicked, this, &WorksheetDialog::btNextPageClick);
    connect(btOpenFile, &QPushButton::clicked, this, &WorksheetDialog::btOpenFileClick);
    connect(btOpenFolder, &QPushButton::clicked, this, &WorksheetDialog::btOpenFolderClick);
    for (QComboBox* choice : {cbNumbers, cbPercentages, cbPaper, cbRoom})
        connect(choice, &QComboBox::currentIndexChanged, this, &WorksheetDialog::UpdatePreview);
    for (QCheckBox* choice : {chTest1, chTest2, chTest3, chKeyApart})
        connect(choice, &QCheckBox::toggled, this, &WorksheetDialog::UpdatePreview);
    for (QSpinBox* choice : {sbCount, sbVersions})
        connect(choice, &QSpinBox::valueChanged, this, &WorksheetDialog::UpdatePreview);
    connect(edSeed, &QLineEdit::textChanged, this, &WorksheetDialog::UpdatePreview);
    connect(edTitle, &QLineEdit::textChanged, this, &WorksheetDialog::UpdatePreview);
    connect(chAnswers, &QCheckBox::toggled, this, &WorksheetDialog::UpdatePreview);
    UpdatePreview();
}

void WorksheetDialog::changeEvent(QEvent* event) {
    // Every control measures itself anew in a new font or style; the room
    // for the captions as drawn follows once all of them have.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        QMetaObject::invokeMethod(
            this, [this] { KeepCaptionsWhole(*this); }, Qt::QueuedConnection);
    QDialog::changeEvent(event);
}

void WorksheetDialog::SetCaptions() {
    setWindowTitle(SheetWording::WorksheetsTitle());
    // The tests' own titles, reached with Alt and their number as on the
    // command line, so no translation can take their keys. The number is
    // shown in the desktop's digits, and its key stays the keyboard's digit
    // key, which types 0-9 on an Egyptian desktop too.
    const QList<QCheckBox*> tests = {chTest1, chTest2, chTest3};
    for (std::int32_t kind = 1; kind <= 3; ++kind) {
        tests[kind - 1]->setText(
            QStringLiteral("&%1 ").arg(NumberScript::Current().Shown(QString::number(kind))) +
            Wording::TestTitle(kind));
        tests[kind - 1]->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + kind)));
    }
    cbRoom->addItems(
        {SheetWording::RoomSmall(), SheetWording::RoomMedium(), SheetWording::RoomLarge()});
    cbRoom->setCurrentIndex(1);
    cbPaper->addItems({SheetWording::PaperA4(), SheetWording::PaperLetter()});
    laTest->setText(SheetWording::TestChoice());
    laCount->setText(SheetWording::CountChoice());
    laNumbers->setText(SheetWording::NumbersChoice());
    laPercentages->setText(SheetWording::PercentagesChoice());
    laSeed->setText(SheetWording::SeedChoice());
    btNewSeed->setText(SheetWording::NewSeedCaption());
    laTitle->setText(SheetWording::TitleChoice());
    laPaper->setText(SheetWording::PaperChoice());
    chAnswers->setText(SheetWording::AnswersChoice());
    laVersions->setText(SheetWording::VersionsChoice());
    laRoom->setText(SheetWording::RoomChoice());
    chKeyApart->setText(SheetWording::KeyApartChoice());
    laKeyFile->setText(SheetWording::KeyFileChoice());
    laPreview->setAccessibleName(SheetWording::PreviewName());
    saPreview->setAccessibleName(SheetWording::PreviewName());
    btPreviousPage->setText(SheetWording::PreviousPageCaption());
    btNextPage->setText(SheetWording::NextPageCaption());
    btOpenFile->setText(SheetWording::OpenFileCaption());
    btOpenFolder->setText(SheetWording::OpenFolderCaption());
    // The platform's captions of these carry no access key, or one of
    // their own that may be taken; the dialog's own are unique among its.
    buttons->button(QDialogButtonBox::Save)->setText(SheetWording::SaveCaption());
    buttons->button(QDialogButtonBox::Close)->setText(SheetWording::CloseCaption());
    btPrint = buttons->addButton(SheetWording::PrintCaption(), QDialogButtonBox::ActionRole);
    btPrint->setAutoDefault(false);
    // The layout writes the limits in 0-9, and the count's spin box writes
    // its number in its locale's digits: Arabic's own even where the desktop
    // writes 0-9 (Arabic chosen on a French desktop). Both show the desktop's.
    for (QComboBox* limit : {cbNumbers, cbPercentages})
        for (int i = 0; i < limit->count(); ++i)
            limit->setItemText(i, NumberScript::Current().Shown(limit->itemText(i)));
    if (!NumberScript::Current().HasOwnDigits() && NumberScript(sbCount->locale()).HasOwnDigits())
        sbCount->setLocale(QLocale::c());
    // The versions are counted as the exercises are.
    sbVersions->setLocale(sbCount->locale());
}

std::vector<std::int32_t> WorksheetDialog::ChosenTests() const {
    std::vector<std::int32_t> kinds;
    const QList<QCheckBox*> tests = {chTest1, chTest2, chTest3};
    for (std::int32_t kind = 1; kind <= 3; ++kind)
        if (tests[kind - 1]->isChecked()) kinds.push_back(kind);
    return kinds;
}

// The key's file beside the pupils', in their kind of file unless its name
// says another.
QString WorksheetDialog::KeyOutputBeside(const QString& output) const {
    QString name = edKeyFile->text().trimmed();
    if (!name.isEmpty() && !FormatOf(name))
        name += FormatOf(output) == SheetFormat::Html ? QStringLiteral(".html")
                                                      : QStringLiteral(".pdf");
    return QFileInfo(output).dir().filePath(name);
}

SheetOptions WorksheetDialog::Options(const QString& output) const {
    SheetOptions options;
    options.kinds = ChosenTests();
    options.count = sbCount->value();
    options.maxNumber = cbNumbers->currentIndex() == 0 ? 1000 : 100;
    options.maxPercent = cbPercentages->currentIndex() == 0 ? 400 : 100;
    // The validator lets only seeds that fit through, in 0-9 or the
    // desktop's digits; an empty field is caught before a sheet is made of it.
    options.seed = static_cast<std::uint32_t>(
        ParseDecimal(NumberScript::Current().Ascii(edSeed->text()).toStdString()).value_or(0));
    options.title = edTitle->text();
    options.paper = cbPaper->currentIndex() == 0 ? Paper::A4 : Paper::Letter;
    options.answers = chAnswers->isChecked();
    options.output = output;
    options.format = FormatOf(output).value_or(SheetFormat::Pdf);
    options.versions = sbVersions->value();
    options.room = static_cast<WorkRoom>(cbRoom->currentIndex());
    if (options.answers && chKeyApart->isChecked() && !output.isEmpty()) {
        options.keyOutput = KeyOutputBeside(output);
        options.keyFormat = FormatOf(options.keyOutput).value_or(SheetFormat::Pdf);
    }
    return options;
}

// The count cannot go beyond the exercises the test makes, as the command
// line refuses it too.
void WorksheetDialog::KeepCountPossible() {
    const SheetOptions options = Options(QString());
    sbCount->setMaximum(std::min(kMostExercises, DistinctExerciseCount(options)));
}

void WorksheetDialog::UpdatePreview() {
    // A sheet has at least one test: the last one chosen cannot be taken away.
    const std::vector<std::int32_t> kinds = ChosenTests();
    if (kinds.empty()) {
        chTest1->setChecked(true);  // which shows the sheet again
        return;
    }
    for (QCheckBox* test : {chTest1, chTest2, chTest3})
        test->setEnabled(kinds.size() > 1 || !test->isChecked());
    KeepCountPossible();
    edTitle->setPlaceholderText(kinds.size() > 1 ? SheetWording::MixedTitle()
                                                 : Wording::TestTitle(kinds.front()));
    chKeyApart->setEnabled(chAnswers->isChecked());
    edKeyFile->setEnabled(chAnswers->isChecked() && chKeyApart->isChecked());
    laKeyFile->setEnabled(edKeyFile->isEnabled());
    // Without a seed there is no sheet to show, save or print yet.
    const bool seeded = edSeed->hasAcceptableInput();
    buttons->button(QDialogButtonBox::Save)->setEnabled(seeded);
    btPrint->setEnabled(seeded);
    if (!seeded) return;
    const Sheet sheet = ComposeSheet(Options(QString()), translation, NumberScript::Current());
    preview = LayOutForPreview(sheet);
    previewDirection = sheet.direction;
    // What the picture shows, for a screen reader: the title and the first exercise.
    const QString description =
        sheet.title + QStringLiteral(": ") +
        (sheet.versions.front().entries.empty() ? QString()
                                                : sheet.versions.front().entries.front().exercise);
    laPreview->setAccessibleDescription(description);
    saPreview->setAccessibleDescription(description);
    ShowPage(std::min(previewPage, preview.pages.size() - 1));
}

void WorksheetDialog::ShowPage(std::size_t page) {
    previewPage = page;
    const QImage image = PreviewOfPage(preview, page, previewDirection, kPreviewWidth);
    laPreview->setPixmap(QPixmap::fromImage(image));
    laPreview->resize(image.size());
    const auto pages = static_cast<std::int32_t>(preview.pages.size());
    // In the desktop's digits, as the sheet it counts the pages of.
    laPage->setText(NumberScript::Current().Shown(
        SheetWording::PageOf(static_cast<std::int32_t>(page) + 1, pages)));
    btPreviousPage->setEnabled(page > 0);
    btNextPage->setEnabled(page + 1 < preview.pages.size());
}

void WorksheetDialog::btPreviousPageClick() {
    if (previewPage > 0) ShowPage(previewPage - 1);
}

void WorksheetDialog::btNextPageClick() {
    if (previewPage + 1 < preview.pages.size()) ShowPage(previewPage + 1);
}

void WorksheetDialog::btNewSeedClick() {
    edSeed->setText(NumberScript::Current().Shown(QString::number(TickCountMilliseconds())));
}

std::optional<QString> WorksheetDialog::SaveTo(const QString& output) {
    if (!edSeed->hasAcceptableInput()) return SheetWording::NoSeed();
    const SheetOptions options = Options(output);
    if (const auto problem = ProblemWith(options)) return SheetWording::SaveProblem(*problem);
    if (const auto problem =
            WriteSheetFiles(ComposeSheet(options, translation, NumberScript::Current()), options))
        return SheetWording::NotSaved(QDir::toNativeSeparators(problem->file), problem->reason);
    ShowSaved(output);
    return std::nullopt;
}

std::optional<QString> WorksheetDialog::PrintOn(QPrinter& printer) {
    if (!edSeed->hasAcceptableInput()) return SheetWording::NoSeed();
    const SheetOptions options = Options(QString());
    // A printed sheet names no file: only what is wrong before the file counts.
    if (const auto problem = ProblemWith(options);
        problem && problem->kind != OptionsProblem::Kind::NoOutput)
        return SheetWording::SaveProblem(*problem);
    const Sheet sheet = ComposeSheet(options, translation, NumberScript::Current());
    // Kept apart, the key is a job of its own, so that it leaves the printer
    // as a stack of its own, not among the pupils' copies.
    const bool keyApart = sheet.answers && chKeyApart->isChecked();
    // Printed to a file, the key goes to a PDF of its own beside it, as
    // Save writes it, instead of over the pupils' pages.
    const QString file = printer.outputFileName();
    QString keyFile;
    if (keyApart && !file.isEmpty()) {
        if (edKeyFile->text().trimmed().isEmpty())
            return SheetWording::SaveProblem({OptionsProblem::Kind::NoFileName, 0, {}});
        keyFile = KeyOutputBeside(file);
        if (FormatOf(keyFile) != SheetFormat::Pdf) keyFile += QStringLiteral(".pdf");
        if (QFileInfo(keyFile).absoluteFilePath() == QFileInfo(file).absoluteFilePath())
            return SheetWording::SaveProblem({OptionsProblem::Kind::KeyIsOutput, 0, {}});
    }
    const SheetPart first = keyApart ? SheetPart::Pupils : sheet.OwnPart();
    if (!PrintSheet(sheet, first, printer)) return SheetWording::NotPrinted(printer.printerName());
    if (!keyApart) return std::nullopt;
    if (!keyFile.isEmpty()) printer.setOutputFileName(keyFile);
    const bool printed = PrintSheet(sheet, SheetPart::Key, printer);
    printer.setOutputFileName(file);
    if (!printed) return SheetWording::NotPrinted(printer.printerName());
    return std::nullopt;
}

void WorksheetDialog::ShowSaved(const QString& output) {
    saved = QFileInfo(output).absoluteFilePath();
    const SheetOptions options = Options(output);
    laSaved->setText(
        options.keyOutput.isEmpty()
            ? SheetWording::SavedAs(QDir::toNativeSeparators(saved))
            : SheetWording::SavedWithKeyAs(
                  QDir::toNativeSeparators(saved),
                  QDir::toNativeSeparators(QFileInfo(options.keyOutput).absoluteFilePath())));
    btOpenFile->show();
    btOpenFolder->show();
}

void WorksheetDialog::btOpenFileClick() {
    if (!saved.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(saved));
}

void WorksheetDialog::btOpenFolderClick() {
    if (!saved.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(saved).absolutePath()));
}

QString WorksheetDialog::DefaultFileName() {
    return SheetWording::DefaultFileName() + QStringLiteral(".pdf");
}

void WorksheetDialog::btSaveClick() {
    const QString pdf = SheetWording::PdfFilter();
    const QString html = SheetWording::HtmlFilter();
    QString filter = pdf;
    const QString folder = saved.isEmpty() ? QString() : QFileInfo(saved).absolutePath();
    QString output = QFileDialog::getSaveFileName(this, SheetWording::SaveTitle(),
                                                  QDir(folder).filePath(DefaultFileName()),
                                                  pdf + QStringLiteral(";;") + html, &filter);
    if (output.isEmpty()) return;
    // The file dialog leaves the extension to the user; the chosen kind of file adds it.
    if (!FormatOf(output))
        output += filter == html ? QStringLiteral(".html") : QStringLiteral(".pdf");
    if (const auto problem = SaveTo(output))
        QMessageBox::warning(this, SheetWording::WorksheetsTitle(), *problem);
}

void WorksheetDialog::btPrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    // The print dialog opens on the sheet's paper, which the sheet is laid
    // out for whatever the printer was last set to.
    printer.setPageSize(PageSizeOf(Options(QString()).paper));
    QPrintDialog chooser(&printer, this);
    chooser.setWindowTitle(SheetWording::WorksheetsTitle());
    if (chooser.exec() != QDialog::Accepted) return;
    if (const auto problem = PrintOn(printer))
        QMessageBox::warning(this, SheetWording::WorksheetsTitle(), *problem);
}

}  // namespace quindle::worksheet
