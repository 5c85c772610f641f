// The small dialog a teacher who never opens a terminal makes sheets with:
// the command line's choices, a preview of every page and Save.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <QValidator>
#include <optional>

#include "sheet_layout.h"
#include "sheet_options.h"
#include "ui_worksheet_dialog.h"

namespace quindle::worksheet {

// The application's font for the dialog in `translation` (empty for
// English): the desktop's face, with the trainer's faces for the scripts it
// lacks, as the trainer's menus draw.
void UseDialogFaces(const QString& translation);

// Takes a seed as --seed does: digits only, 0 to 4294967295. An empty field
// is not a seed yet; a number too large for one is refused as it is typed.
class SeedValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

class WorksheetDialog : public QDialog, public Ui::WorksheetDialog {
    Q_OBJECT

public:
    // `translation` is the language installed for the wording ("de"; empty for English).
    explicit WorksheetDialog(const QString& translation, QWidget* parent = nullptr);

    // The sheet the choices describe, to be written to `output`.
    SheetOptions Options(const QString& output) const;

    // Writes the chosen sheet to `output` and shows where; or what stands in
    // the way, in the dialog's words.
    std::optional<QString> SaveTo(const QString& output);

    // Prints the chosen sheet on `printer` as Print does once the print
    // dialog has chosen it: the pupils' pages, and the key as a job of its
    // own where it is kept apart; or what stands in the way.
    std::optional<QString> PrintOn(QPrinter& printer);

    // The name the save dialog proposes, in the dialog's language.
    static QString DefaultFileName();

public slots:
    void UpdatePreview();
    void btNewSeedClick();
    void btSaveClick();
    void btPrintClick();
    void btPreviousPageClick();
    void btNextPageClick();
    void btOpenFileClick();
    void btOpenFolderClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetCaptions();
    std::vector<std::int32_t> ChosenTests() const;
    QString KeyOutputBeside(const QString& output) const;
    void KeepCountPossible();
    void ShowPage(std::size_t page);
    void ShowSaved(const QString& output);

    QString translation;
    QPushButton* btPrint = nullptr;
    SheetLayout preview;
    Qt::LayoutDirection previewDirection = Qt::LeftToRight;
    std::size_t previewPage = 0;
    QString saved;  // the file last saved
};

}  // namespace quindle::worksheet
