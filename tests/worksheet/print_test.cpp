// Printing from the worksheet dialog as Print does once Qt's print dialog
// has chosen a printer: to a PDF file through Qt's own PDF printer, and to a
// real CUPS scheduler that the test starts with the PDF printer of Debian's
// printer-driver-cups-pdf, reading back what came out of it. The scheduler
// has configuration, spool, logs, socket and output folders of its own under
// a temporary folder, and stops with the test.
#include <sys/prctl.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

#include "i18n/language_choice.h"
#include "pdf_text.h"
#include "sheet.h"
#include "sheet_wording.h"
#include "worksheet_dialog.h"

using quindle::worksheet::WorksheetDialog;

namespace {

// What pdftotext reads from a PDF, its white space made single spaces so
// that a line's words compare however the columns were read.
QString TextOf(const QString& pdf) {
    return quindle::test_support::PdfText(pdf).simplified();
}

int PagesOf(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000) || info.exitCode() != 0) return -1;
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    const auto match = pages.match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The size of the PDF's first page, as pdfinfo gives it ("612 x 792 pts (letter)").
QString PageSizeOf(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000) || info.exitCode() != 0) return QString();
    static const QRegularExpression size(QStringLiteral("^Page size:\\s+(.*)$"),
                                         QRegularExpression::MultilineOption);
    return size.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1).trimmed();
}

QString Tool(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    return !found.isEmpty() ? found
                            : QStandardPaths::findExecutable(
                                  name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

// A CUPS scheduler of the test's own with one queue on the PDF printer,
// whose files land in out().
class Scheduler {
public:
    // Why it cannot run here, or nothing once it runs.
    std::optional<QString> Start() {
        const QString cupsd = Tool(QStringLiteral("cupsd"));
        lpadmin = Tool(QStringLiteral("lpadmin"));
        if (cupsd.isEmpty() || lpadmin.isEmpty())
            return QStringLiteral("no cupsd or lpadmin (Debian's cups)");
        if (!QFile::exists(kBackend) || !QFile::exists(kPpd))
            return QStringLiteral("no PDF printer (Debian's printer-driver-cups-pdf)");
        // cups-pdf runs only as root, which the scheduler gives it only when
        // it runs as root itself; CI does.
        if (geteuid() != 0) return QStringLiteral("cups-pdf needs a scheduler started as root");
        if (!folder.isValid()) return QStringLiteral("no temporary folder");
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadGroup |
                                                 QFile::ExeGroup | QFile::ReadOther |
                                                 QFile::ExeOther);
        for (const char* sub : {"etc", "spool/tmp", "cache", "state", "log", "out", "pdf-spool"})
            QDir(folder.path()).mkpath(QString::fromLatin1(sub));
        queue = QStringLiteral("quindle-test-%1").arg(QCoreApplication::applicationPid());
        socket = Path(QStringLiteral("cups.sock"));
        Write(Path(QStringLiteral("etc/cupsd.conf")),
              QStringLiteral("Listen %1\nLogLevel debug\nBrowsing No\nWebInterface No\n"
                             "DefaultAuthType None\n<Location />\n  Order allow,deny\n"
                             "  Allow all\n</Location>\n")
                  .arg(socket));
        Write(Path(QStringLiteral("etc/cups-files.conf")),
              QStringLiteral("ServerRoot %1\nRequestRoot %2\nTempDir %3\nCacheDir %4\n"
                             "StateDir %5\nAccessLog %6/access_log\nErrorLog %6/error_log\n"
                             "PageLog %6/page_log\nSystemGroup root\nFileDevice No\n")
                  .arg(Path(QStringLiteral("etc")), Path(QStringLiteral("spool")),
                       Path(QStringLiteral("spool/tmp")), Path(QStringLiteral("cache")),
                       Path(QStringLiteral("state")), Path(QStringLiteral("log"))));
        // cups-pdf reads the settings of queue NAME from cups-pdf-NAME.conf
        // in its own configuration folder only: there the queue's output,
        // spool and log folders are named, under the test's folder.
        pdfConfig = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(queue);
        if (!Write(pdfConfig,
                   QStringLiteral("Out %1\nAnonDirName %1\nSpool %2\nLog %3\n"
                                  "LogType 7\nGrp root\n")
                       .arg(Out(), Path(QStringLiteral("pdf-spool")), Path(QStringLiteral("log")))))
            return QStringLiteral("cannot write %1").arg(pdfConfig);

        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), socket);
        daemon.setProcessEnvironment(environment);
        // Stopped with the test even where the test is killed.
        daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        daemon.setProcessChannelMode(QProcess::MergedChannels);
        daemon.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                             Path(QStringLiteral("etc/cupsd.conf")), QStringLiteral("-s"),
                             Path(QStringLiteral("etc/cups-files.conf"))});
        if (!daemon.waitForStarted(10000)) return QStringLiteral("cupsd did not start");
        // It answers once its socket listens.
        for (int tries = 0; !Runs(QStringLiteral("lpstat"), {QStringLiteral("-r")}); ++tries) {
            if (tries == 100 || daemon.state() != QProcess::Running)
                return QStringLiteral("cupsd did not answer: ") + Log();
            QTest::qWait(100);
        }
        // The PDF printer's default turns the PDF into PostScript with a
        // renderer that keeps the glyphs but not which characters they are;
        // Cairo's keeps both, so that the text can be read back.
        if (!Runs(lpadmin,
                  {QStringLiteral("-p"), queue, QStringLiteral("-v"),
                   QStringLiteral("cups-pdf:/") + queue, QStringLiteral("-P"), kPpd,
                   QStringLiteral("-o"), QStringLiteral("pdftops-renderer-default=pdftocairo"),
                   QStringLiteral("-E")}))
            return QStringLiteral("lpadmin could not add the PDF printer: ") + Log();
        return std::nullopt;
    }

    ~Scheduler() {
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            if (!daemon.waitForFinished(10000)) daemon.kill();
            daemon.waitForFinished(10000);
        }
        if (!pdfConfig.isEmpty()) QFile::remove(pdfConfig);
    }

    QString Socket() const { return socket; }
    QString Queue() const { return queue; }
    QString Out() const { return Path(QStringLiteral("out")); }

    // The PDFs the printer made, in the order of their jobs.
    QStringList Printed() const {
        static const QRegularExpression job(QStringLiteral("job_(\\d+)"));
        QStringList files = QDir(Out()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
            return job.match(a).captured(1).toInt() < job.match(b).captured(1).toInt();
        });
        for (QString& file : files) file = QDir(Out()).filePath(file);
        return files;
    }

    // Whether every job has left the queue, printed or not.
    bool Idle() {
        QProcess lpstat;
        lpstat.setProcessEnvironment(environment);
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
        return lpstat.waitForFinished(10000) && lpstat.readAllStandardOutput().trimmed().isEmpty();
    }

    QString Log() const {
        QFile log(Path(QStringLiteral("log/error_log")));
        if (!log.open(QIODevice::ReadOnly)) return QStringLiteral("(no log)");
        return QString::fromUtf8(log.readAll().right(3000));
    }

private:
    static constexpr auto kBackend = "/usr/lib/cups/backend/cups-pdf";
    static constexpr auto kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

    QString Path(const QString& name) const { return folder.filePath(name); }

    static bool Write(const QString& file, const QString& text) {
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) >= 0;
    }

    bool Runs(const QString& program, const QStringList& arguments) {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(program, arguments);
        return tool.waitForFinished(20000) && tool.exitStatus() == QProcess::NormalExit &&
               tool.exitCode() == 0;
    }

    QTemporaryDir folder{QStringLiteral("/tmp/quindle-cups-XXXXXX")};
    QString lpadmin, queue, socket, pdfConfig;
    QProcessEnvironment environment;
    QProcess daemon;
};

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT

    std::unique_ptr<quindle::InstalledTranslations> translators;
    std::unique_ptr<Scheduler> scheduler;
    std::optional<QString> schedulerProblem;

    // A class set of two versions of 30 operations, drawn from seed 7, on
    // Letter paper, which the printers are not set to.
    static void ChooseClassSet(WorksheetDialog& dialog, bool keyApart) {
        dialog.edSeed->setText(QStringLiteral("7"));
        dialog.cbPaper->setCurrentIndex(1);
        dialog.chTest2->setChecked(true);
        dialog.chTest1->setChecked(false);
        dialog.sbCount->setValue(30);
        dialog.sbVersions->setValue(2);
        dialog.chKeyApart->setChecked(keyApart);
        dialog.edKeyFile->setText(QStringLiteral("key"));
    }

    // The sheet the dialog's choices make, saved as Save writes it.
    static QString Saved(WorksheetDialog& dialog, const QTemporaryDir& folder) {
        const QString output = folder.filePath(QStringLiteral("saved.pdf"));
        return dialog.SaveTo(output) ? QString() : output;
    }

private slots:
    void initTestCase() {
        translators = std::make_unique<quindle::InstalledTranslations>();
        translators->Install({QStringLiteral("C")});
        scheduler = std::make_unique<Scheduler>();
        schedulerProblem = scheduler->Start();
        // Qt's printing reaches the scheduler through libcups, which reads
        // where it is on first use, after this.
        if (!schedulerProblem) qputenv("CUPS_SERVER", scheduler->Socket().toLocal8Bit());
    }

    void cleanupTestCase() { scheduler.reset(); }

    // Printed to a file, the pages are the saved file's, word for word; the
    // key kept apart goes to a file of its own beside it.
    void printsToAFileAsItSaves_data() {
        QTest::addColumn<bool>("keyApart");
        QTest::newRow("key after the sheets") << false;
        QTest::newRow("key apart") << true;
    }
    void printsToAFileAsItSaves() {
        QFETCH(bool, keyApart);
        WorksheetDialog dialog(QString{});
        ChooseClassSet(dialog, keyApart);
        QTemporaryDir savedFolder, printedFolder;
        const QString saved = Saved(dialog, savedFolder);
        QVERIFY(!saved.isEmpty());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString printed = printedFolder.filePath(QStringLiteral("printed.pdf"));
        printer.setOutputFileName(printed);
        QCOMPARE(dialog.PrintOn(printer), std::optional<QString>());
        QCOMPARE(PagesOf(printed), PagesOf(saved));
        QVERIFY(PageSizeOf(saved).contains(QLatin1String("letter")));
        QCOMPARE(PageSizeOf(printed), PageSizeOf(saved));
        const QString text = TextOf(printed);
        QCOMPARE(text, TextOf(saved));
        QVERIFY(text.contains(QLatin1String("Version 2 of 2")));
        QCOMPARE(text.contains(SheetWording::AnswerKeyHeading()), !keyApart);
        // The key kept apart under its own name beside the printed file.
        const QString key = printedFolder.filePath(QStringLiteral("key.pdf"));
        QCOMPARE(QFile::exists(key), keyApart);
        if (keyApart) {
            const QString savedKey = savedFolder.filePath(QStringLiteral("key.pdf"));
            QCOMPARE(PagesOf(key), PagesOf(savedKey));
            QCOMPARE(TextOf(key), TextOf(savedKey));
            QVERIFY(TextOf(key).contains(SheetWording::AnswerKeyHeading()));
        }
    }

    // Through the system's printing: the pupils' pages as one job and the
    // key as another, each the saved file's pages, with every exercise of
    // both versions on the pupils' and their answers on the key's.
    void printsOnARealPrinter() {
        if (schedulerProblem)
            QSKIP(qPrintable(QStringLiteral("no CUPS scheduler: ") + *schedulerProblem));
        WorksheetDialog dialog(QString{});
        ChooseClassSet(dialog, true);
        QTemporaryDir folder;
        const QString saved = Saved(dialog, folder);
        QVERIFY(!saved.isEmpty());
        const QString savedKey = folder.filePath(QStringLiteral("key.pdf"));

        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(scheduler->Queue());
        QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
        QCOMPARE(dialog.PrintOn(printer), std::optional<QString>());
        QTRY_VERIFY2_WITH_TIMEOUT(scheduler->Printed().size() == 2 && scheduler->Idle(),
                                  qPrintable(scheduler->Log()), 60000);
        const QStringList printed = scheduler->Printed();
        QCOMPARE(PagesOf(printed[0]), PagesOf(saved));
        QCOMPARE(PagesOf(printed[1]), PagesOf(savedKey));

        const QString pupils = TextOf(printed[0]);
        const QString key = TextOf(printed[1]);
        const quindle::worksheet::Sheet sheet =
            quindle::worksheet::ComposeSheet(dialog.Options(saved), QString());
        QCOMPARE(sheet.versions.size(), std::size_t{2});
        for (const auto& version : sheet.versions) {
            QVERIFY2(pupils.contains(version.name), qPrintable(version.name));
            QVERIFY2(key.contains(version.keyName), qPrintable(version.keyName));
            for (const auto& entry : version.entries) {
                QVERIFY2(pupils.contains(entry.exercise), qPrintable(entry.exercise));
                QVERIFY2(key.contains(entry.answer), qPrintable(entry.answer));
            }
        }
        // The seed stands on the key's pages only.
        QVERIFY(!pupils.contains(QLatin1String("Seed 7")));
        QVERIFY(key.contains(QLatin1String("Seed 7")));
        QVERIFY(!pupils.contains(SheetWording::AnswerKeyHeading()));
        QVERIFY(key.contains(SheetWording::AnswerKeyHeading()));
    }
};

QTEST_MAIN(PrintTest)
#include "print_test.moc"
