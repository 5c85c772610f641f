#include "sheet_files.h"

#include <QSaveFile>

#include "html_sheet.h"
#include "pdf_sheet.h"

namespace quindle::worksheet {
namespace {

// The system's reason for a failed write, as the file has it; a painter
// that failed without one still says that it did.
QString ReasonOf(const QSaveFile& file) {
    return file.error() != QFileDevice::NoError && !file.errorString().isEmpty()
               ? file.errorString()
               : QStringLiteral("the sheet could not be written");
}

// Writes all of `data`. A write the system cuts short (the disk filled up
// on the way) is tried again with the rest, which then fails with the
// system's reason instead of leaving none.
bool WriteAll(QSaveFile& file, const QByteArray& data) {
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

// Writes `part` of the sheet into `file`, which is not yet committed; the
// system's reason where it fails.
std::optional<QString> WritePart(const Sheet& sheet, SheetPart part, SheetFormat format,
                                 QSaveFile& file) {
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    bool written = false;
    if (format == SheetFormat::Pdf) {
        const std::optional<QByteArray> pdf = PdfOf(sheet, part);
        written = pdf && WriteAll(file, *pdf);
    } else {
        written = WriteAll(file, SheetHtml(sheet, part).toUtf8());
    }
    if (!written) {
        const QString reason = ReasonOf(file);
        file.cancelWriting();
        return reason;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> WriteSheetFile(const Sheet& sheet, SheetFormat format,
                                      const QString& output) {
    // QSaveFile writes beside the output (unnamed where the system allows)
    // and puts it in place only on commit, so a run that fails or is stopped
    // leaves an existing file as it was and no half sheet.
    QSaveFile file(output);
    if (const auto reason = WritePart(sheet, sheet.OwnPart(), format, file)) return reason;
    if (!file.commit()) return ReasonOf(file);
    return std::nullopt;
}

std::optional<FileProblem> WriteSheetFiles(const Sheet& sheet, const SheetOptions& options) {
    if (options.keyOutput.isEmpty()) {
        if (const auto reason = WriteSheetFile(sheet, options.format, options.output))
            return FileProblem{options.output, *reason};
        return std::nullopt;
    }
    // Both are written whole before either is put in place, so that a
    // failure leaves neither a sheet without its key nor a key without it.
    QSaveFile pupils(options.output), key(options.keyOutput);
    if (const auto reason = WritePart(sheet, SheetPart::Pupils, options.format, pupils))
        return FileProblem{options.output, *reason};
    if (const auto reason = WritePart(sheet, SheetPart::Key, options.keyFormat, key)) {
        pupils.cancelWriting();
        return FileProblem{options.keyOutput, *reason};
    }
    if (!pupils.commit()) {
        key.cancelWriting();
        return FileProblem{options.output, ReasonOf(pupils)};
    }
    if (!key.commit()) return FileProblem{options.keyOutput, ReasonOf(key)};
    return std::nullopt;
}

}  // namespace quindle::worksheet
