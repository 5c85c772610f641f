// The cuts of the Chinese, Japanese, Korean and Arabic-script faces hold every
// character the trainer shows in their language, draw each exactly as the
// whole face does (outline, hinting, advance and the face's metrics), shape
// every translated text as it does (the joined forms of Arabic letters come
// from the layout tables), and are what the window actually draws those
// characters from: a character the build left out would come from the whole
// face, which a start-up then reads again, or as a box; a lost hinting
// character would move pixels. The cuts of Arabic and Persian carry the
// invisible marks, too, as the marks face does.
#include "face_cuts.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <algorithm>
#include <set>
#include <utility>

#include "desktop_face.h"
#include "i18n/language_choice.h"
#include "i18n/script_faces.h"
#include "mapped_files.h"
#include "marks_face.h"
#include "trainer_application.h"
#include "window_fixture.h"

using namespace quindle::test_support;

namespace {

// Each translation of a Qt Linguist file, plural forms apart, a line apiece.
QStringList TranslatedLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader ts(&file);
    QStringList lines;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView type = ts.attributes().value(QLatin1String("type"));
        if (ts.name() == QLatin1String("numerusform") ||
            (ts.name() == QLatin1String("translation") && type != QLatin1String("obsolete") &&
             type != QLatin1String("vanished"))) {
            const QString text = ts.readElementText(QXmlStreamReader::IncludeChildElements);
            for (const QString& line : text.split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty()) lines << line;
        }
    }
    return lines;
}

// The translations of a Qt Linguist file, plural forms included, one text.
QString TranslatedText(const QString& path) {
    return TranslatedLines(path).join(QLatin1Char('\n'));
}

QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What the trainer may draw in `language` without the user typing: its own
// texts, Qt's texts in that language, printable ASCII, and the characters
// the auto-hinter measures a CJK face from.
std::set<char32_t> ShownCharacters(const QString& language) {
    QString text =
        TranslatedText(QStringLiteral(QUINDLE_TS_DIR "/quindle_%1.ts").arg(language)) +
        TranslatedText(QStringLiteral(QUINDLE_FACE_CUTS_DIR "/qtbase_%1.ts").arg(language)) +
        FileText(QStringLiteral(QUINDLE_HINTER_CHARACTERS));
    for (char c = 0x20; c < 0x7F; ++c) text += QLatin1Char(c);
    std::set<char32_t> characters;
    for (char32_t c : text.toUcs4())
        if (c >= 0x20) characters.insert(c);
    return characters;
}

QString WholeFace(const quindle::detail::FaceCut& cut) {
    return QString::fromUtf8(cut.faceNames).section(QLatin1Char('\n'), 0, 0);
}

QLocale::Language LanguageOf(const char* name) {
    return QLocale(QString::fromLatin1(name)).language();
}

// The face `family` draws in, alone, at the size and weight asked.
QRawFont RawFace(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    return QRawFont::fromFont(font);
}

// `text` shaped in `family` alone and drawn, as a control draws it, with the
// places its glyphs were given.
struct Shaped {
    QImage picture;
    QList<QPointF> positions;
    bool operator==(const Shaped&) const = default;
};

Shaped Shape(const QString& text, const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(4000);
    layout.endLayout();
    Shaped shaped;
    // Qt hands the runs of a line over in no set order.
    for (const QGlyphRun& run : layout.glyphRuns()) shaped.positions << run.positions();
    std::sort(shaped.positions.begin(), shaped.positions.end(), [](QPointF a, QPointF b) {
        return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y());
    });
    const QSize size = layout.boundingRect().size().toSize() + QSize(4, 4);
    shaped.picture = QImage(size, QImage::Format_ARGB32);
    shaped.picture.fill(Qt::white);
    QPainter painter(&shaped.picture);
    layout.draw(&painter, QPointF(2, 2));
    return shaped;
}

QString Named(char32_t c) {
    return QStringLiteral("U+%1 ").arg(uint(c), 4, 16, QLatin1Char('0')) + QString::fromUcs4(&c, 1);
}

// The files of the faces cuts were made from, as the kernel names a mapped
// file: of `family` alone, or of every such face.
QStringList WholeFaceFiles(const QString& family = {}) {
    QStringList files;
    for (const auto* cut = quindle::detail::kFaceCuts; cut->language; ++cut) {
        if (!family.isEmpty() && family != WholeFace(*cut)) continue;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(qPrintable(WholeFace(*cut))));
        FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
        FcFontSet* found = FcFontList(nullptr, pattern, objects);
        for (int i = 0; found && i < found->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files << QFileInfo(QString::fromUtf8(reinterpret_cast<const char*>(file)))
                             .canonicalFilePath();
        }
        if (found) FcFontSetDestroy(found);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    files.removeDuplicates();
    return files;
}

// The characters of `text` that `font` draws from a face in `faces`.
QStringList DrawnFrom(const QStringList& faces, const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QStringList drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace() || text.at(i).isLowSurrogate()) continue;
        const QString family = layout.glyphRuns(int(i), 1).value(0).rawFont().familyName();
        if (faces.contains(family, Qt::CaseInsensitive))
            drawn << Named(text.at(i).unicode()) + QStringLiteral(" in ") + family;
    }
    return drawn;
}

}  // namespace

class FaceCutsTest : public QObject {
    Q_OBJECT

private slots:
    // First, while nothing else has drawn.
    void firstFrameReadsNoWholeFace();
    void desktopFaceNamedAsQtNamesIt_data();
    void desktopFaceNamedAsQtNamesIt();
    void everyLanguageWithItsOwnFaceHasCuts_data();
    void everyLanguageWithItsOwnFaceHasCuts();
    void cutCountsAsLatinWhereItsFaceDoes();
    void cutDrawsEveryShownCharacterAsTheWholeFace_data();
    void cutDrawsEveryShownCharacterAsTheWholeFace();
    void cutShapesEveryTranslatedTextAsTheWholeFace_data();
    void cutShapesEveryTranslatedTextAsTheWholeFace();
    void cutDrawsTheMarksAsTheMarksFace_data();
    void cutDrawsTheMarksAsTheMarksFace();
    void windowDrawsTranslatedTextsFromTheCuts_data();
    void windowDrawsTranslatedTextsFromTheCuts();
    void cutFilesLieBesideTheProgram();
};

void FaceCutsTest::everyLanguageWithItsOwnFaceHasCuts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("face");
    const auto row = [](const char* language, const char* face) {
        QTest::addRow("%s %s", language, face)
            << QString::fromLatin1(language) << QString::fromLatin1(face);
    };
    row("zh_CN", "WenQuanYi Micro Hei");
    row("ja", "IPAexGothic");
    row("ja", "WenQuanYi Micro Hei");
    row("ko", "NanumGothic");
    row("ar", "DejaVu Sans");
    row("fa", "DejaVu Sans");
}

// A build that found a face but made no cut of it, or a cut Qt refuses, would
// draw from the whole face unnoticed; and English loads none.
void FaceCutsTest::everyLanguageWithItsOwnFaceHasCuts() {
    QFETCH(QString, language);
    QFETCH(QString, face);
    const QStringList before = QFontDatabase::families();
    quindle::LoadFaceCut(QLocale::English);
    quindle::LoadFaceCut(QLocale::German);
    QCOMPARE(QFontDatabase::families(), before);
    QVERIFY(quindle::FaceCutFamily(QLocale::English, face).isEmpty());
    const QStringList faces = {QStringLiteral("Liberation Sans"), face};
    QCOMPARE(quindle::WithFaceCut(faces, QLocale::English), faces);

    QVERIFY(!quindle::FaceCutsHoldMarks(QLocale::English));
    QVERIFY(!quindle::FaceCutsHoldMarks(QLocale::German));

    const QLocale::Language served = LanguageOf(qPrintable(language));
    const QString cut = quindle::FaceCutFamily(served, face);
    QVERIFY(!cut.isEmpty());
    QCOMPARE(quindle::WithFaceCut(faces, served), QStringList({faces.first(), cut, face}));
    QVERIFY2(QFontDatabase::families().contains(cut), qPrintable(cut));
    // As the desktop's face, the menus' font, the cut comes first too.
    const QStringList desktop = {face, faces.first()};
    QCOMPARE(quindle::WithFaceCut(desktop, served), QStringList({cut, face, faces.first()}));
    // The cuts of the faces of Arabic letters carry the marks, which spares
    // the marks face; the others leave the marks to it.
    QCOMPARE(quindle::FaceCutsHoldMarks(served), face == QLatin1String("DejaVu Sans"));
}

// Qt gives a face it counts as Latin one engine for every script at a size;
// a cut it did not would cost a second engine, fontconfig match and glyph
// cache where its face needs one.
void FaceCutsTest::cutCountsAsLatinWhereItsFaceDoes() {
    for (const auto* cut = quindle::detail::kFaceCuts; cut->language; ++cut) {
        quindle::LoadFaceCut(LanguageOf(cut->language));
        const QString family = QString::fromLatin1(cut->family);
        QCOMPARE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin),
                 QFontDatabase::writingSystems(WholeFace(*cut)).contains(QFontDatabase::Latin));
    }
}

void FaceCutsTest::cutDrawsEveryShownCharacterAsTheWholeFace_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("cut");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QSet<QString> rows;
    for (const auto* cut = quindle::detail::kFaceCuts; cut->language; ++cut) {
        const QString family = QString::fromLatin1(cut->family);
        if (rows.contains(family)) continue;
        rows.insert(family);
        quindle::LoadFaceCut(LanguageOf(cut->language));
        // The controls' size and the menus' (9 points at 96 dots an inch),
        // and the bold heading, drawn from a bold face or made bold by Qt.
        for (int pixels : {17, 12}) {
            for (bool bold : {false, true}) {
                QTest::addRow("%s %dpx%s", cut->family, pixels, bold ? " bold" : "")
                    << QString::fromLatin1(cut->language) << WholeFace(*cut) << family << pixels
                    << bold;
            }
        }
    }
}

void FaceCutsTest::cutDrawsEveryShownCharacterAsTheWholeFace() {
    QFETCH(QString, language);
    QFETCH(QString, whole);
    QFETCH(QString, cut);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    const QRawFont wholeFace = RawFace(whole, pixels, bold);
    const QRawFont cutFace = RawFace(cut, pixels, bold);
    QCOMPARE(wholeFace.familyName(), whole);
    QCOMPARE(cutFace.familyName(), cut);
    QCOMPARE(cutFace.style(), wholeFace.style());
    QCOMPARE(cutFace.unitsPerEm(), wholeFace.unitsPerEm());
    QCOMPARE(cutFace.ascent(), wholeFace.ascent());
    QCOMPARE(cutFace.descent(), wholeFace.descent());
    QCOMPARE(cutFace.leading(), wholeFace.leading());
    QCOMPARE(cutFace.xHeight(), wholeFace.xHeight());
    QCOMPARE(cutFace.averageCharWidth(), wholeFace.averageCharWidth());
    QCOMPARE(cutFace.underlinePosition(), wholeFace.underlinePosition());
    QCOMPARE(cutFace.lineThickness(), wholeFace.lineThickness());

    QStringList missing;
    QStringList drawnOtherwise;
    for (char32_t c : ShownCharacters(language)) {
        if (!wholeFace.supportsCharacter(c)) continue;
        if (!cutFace.supportsCharacter(c)) {
            missing << Named(c);
            continue;
        }
        const QString text = QString::fromUcs4(&c, 1);
        const QList<quint32> wholeGlyph = wholeFace.glyphIndexesForString(text);
        const QList<quint32> cutGlyph = cutFace.glyphIndexesForString(text);
        QCOMPARE(cutGlyph.size(), 1);
        QCOMPARE(wholeGlyph.size(), 1);
        const bool same =
            cutFace.alphaMapForGlyph(cutGlyph.first(), QRawFont::PixelAntialiasing) ==
                wholeFace.alphaMapForGlyph(wholeGlyph.first(), QRawFont::PixelAntialiasing) &&
            cutFace.advancesForGlyphIndexes(cutGlyph) ==
                wholeFace.advancesForGlyphIndexes(wholeGlyph) &&
            cutFace.boundingRect(cutGlyph.first()) == wholeFace.boundingRect(wholeGlyph.first());
        if (!same) drawnOtherwise << Named(c);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("left out: ") + missing.join(u' ')));
    QVERIFY2(drawnOtherwise.isEmpty(),
             qPrintable(QStringLiteral("drawn otherwise: ") + drawnOtherwise.join(u' ')));
}

void FaceCutsTest::cutShapesEveryTranslatedTextAsTheWholeFace_data() {
    cutDrawsEveryShownCharacterAsTheWholeFace_data();
}

// Each text the trainer shows in the language, as its translation and Qt's
// catalogue have it, shaped and drawn in the cut alone and in the whole face
// alone: the same glyphs in the same places, pixel for pixel. Characters the
// whole face lacks (the marks) are left out of both.
void FaceCutsTest::cutShapesEveryTranslatedTextAsTheWholeFace() {
    QFETCH(QString, language);
    QFETCH(QString, whole);
    QFETCH(QString, cut);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    const QRawFont wholeFace = RawFace(whole, pixels, bold);
    const QStringList lines =
        TranslatedLines(QStringLiteral(QUINDLE_TS_DIR "/quindle_%1.ts").arg(language)) +
        TranslatedLines(QStringLiteral(QUINDLE_FACE_CUTS_DIR "/qtbase_%1.ts").arg(language));
    QVERIFY(!lines.isEmpty());
    QStringList shapedOtherwise;
    for (const QString& line : lines) {
        QString text;
        for (char32_t c : line.toUcs4())
            if (wholeFace.supportsCharacter(c)) text += QString::fromUcs4(&c, 1);
        if (Shape(text, cut, pixels, bold) != Shape(text, whole, pixels, bold))
            shapedOtherwise << text;
    }
    QVERIFY2(shapedOtherwise.isEmpty(),
             qPrintable(QStringLiteral("shaped otherwise: ") + shapedOtherwise.join(u'|')));
}

void FaceCutsTest::cutDrawsTheMarksAsTheMarksFace_data() {
    QTest::addColumn<QString>("cut");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QSet<QString> rows;
    for (const auto* cut = quindle::detail::kFaceCuts; cut->language; ++cut) {
        if (!cut->holdsMarks || rows.contains(QString::fromLatin1(cut->family))) continue;
        rows.insert(QString::fromLatin1(cut->family));
        quindle::LoadFaceCut(LanguageOf(cut->language));
        for (bool bold : {false, true})
            QTest::addRow("%s %s", cut->family, bold ? "bold" : "regular")
                << QString::fromLatin1(cut->family) << 17 << bold;
    }
}

// Each mark an empty glyph of no width, and a text that holds marks drawn as
// the same text without them: HarfBuzz draws a mark as the face's space, with
// no width, and a face without one would have it drop the mark, after which
// Qt loses the glyphs of the characters that follow.
void FaceCutsTest::cutDrawsTheMarksAsTheMarksFace() {
    QFETCH(QString, cut);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    const QRawFont face = RawFace(cut, pixels, bold);
    QCOMPARE(face.familyName(), cut);
    const QString marks = quindle::MarksFaceCharacters();
    QVERIFY(!marks.isEmpty());
    for (QChar mark : marks) {
        QVERIFY2(face.supportsCharacter(mark), qPrintable(Named(mark.unicode())));
        const QList<quint32> glyph = face.glyphIndexesForString(QString(mark));
        QCOMPARE(glyph.size(), 1);
        QCOMPARE(face.advancesForGlyphIndexes(glyph).value(0), QPointF(0, 0));
        QVERIFY(face.pathForGlyph(glyph.first()).isEmpty());
    }
    QVERIFY(face.supportsCharacter(QLatin1Char(' ')));
    // The mark right before the last number, where it changes no order.
    const QString before = QStringLiteral("\u0665\u066A \u0645\u0646 ");
    for (QChar mark : marks) {
        const QString marked = before + mark + QStringLiteral("\u0666\u0660");
        QString bare = marked;
        bare.remove(mark);
        QVERIFY2(Shape(marked, cut, pixels, bold).picture == Shape(bare, cut, pixels, bold).picture,
                 qPrintable(Named(mark.unicode())));
    }
}

void FaceCutsTest::windowDrawsTranslatedTextsFromTheCuts_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"zh_CN", "ja", "ko", "ar", "fa"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Qt takes fallback faces from fontconfig's order, and may pass over a face
// that fontconfig does not count as covering a language; the cuts cover only
// a few hundred characters of it.
void FaceCutsTest::windowDrawsTranslatedTextsFromTheCuts() {
    QFETCH(QString, language);
    ForgetFontFallbacks();
    quindle::InstalledTranslations translations;
    QCOMPARE(translations.Install({QString(language).replace(QLatin1Char('_'), QLatin1Char('-'))}),
             language);
    QStringList wholeFaces;
    for (const auto* cut = quindle::detail::kFaceCuts; cut->language; ++cut)
        if (language == QLatin1String(cut->language))
            wholeFaces << QString::fromUtf8(cut->faceNames).split(QLatin1Char('\n'));
    auto window = OpenWindow();
    const QString text =
        TranslatedText(QStringLiteral(QUINDLE_TS_DIR "/quindle_%1.ts").arg(language));
    QVERIFY(!text.isEmpty());
    const QStringList fromWhole = DrawnFrom(wholeFaces, text, window->edQuestion->font());
    QVERIFY2(fromWhole.isEmpty(),
             qPrintable(QStringLiteral("drawn from the whole face: ") + fromWhole.join(u',')));
}

// The cuts in files of their own are found beside the program, in the build
// tree as where it is installed, and placed as the compiled-in ones are. A
// copy of this test in a folder with no faces beside it
// (QUINDLE_WITHOUT_FACE_FILES) stands for a system where someone deleted a
// cut to put the original back: the whole face then draws, with no cut
// ahead of it.
void FaceCutsTest::cutFilesLieBesideTheProgram() {
    const bool withFiles = qEnvironmentVariableIsEmpty("QUINDLE_WITHOUT_FACE_FILES");
    int files = 0;
    for (const auto* cut = quindle::detail::kFaceCuts; cut->language; ++cut) {
        if (!cut->file) continue;
        ++files;
        const QString path = quindle::detail::FaceCutFile(*cut);
        QVERIFY2(QFileInfo(path).isAbsolute(), qPrintable(path));
        QVERIFY2(QFileInfo::exists(path) == withFiles, qPrintable(path));
        const QLocale::Language served = LanguageOf(cut->language);
        quindle::LoadFaceCut(served);
        const QString family = QString::fromLatin1(cut->family);
        QCOMPARE(QFontDatabase::families().contains(family), withFiles);
        const QStringList faces = {QStringLiteral("Liberation Sans"), WholeFace(*cut)};
        QCOMPARE(quindle::WithFaceCut(faces, served),
                 withFiles ? QStringList({faces.first(), family, faces.last()}) : faces);
    }
    QVERIFY2(files > 0, "the build made no cut in a file of its own");
}

// A start-up, in the language CTest's run names, as the trainer makes it:
// its first frame, menus included, draws nothing from a face a cut was made
// from, and in English no cut is loaded and no such face opened.
void FaceCutsTest::firstFrameReadsNoWholeFace() {
    const QString language = quindle::ChooseTranslation(
        QLocale::system().uiLanguages(), quindle::InstalledTranslations::Available());
    QStringList wholeFaces;
    for (const auto* cut = quindle::detail::kFaceCuts; cut->language; ++cut)
        if (language == QLatin1String(cut->language))
            wholeFaces << QString::fromUtf8(cut->faceNames).split(QLatin1Char('\n'));
    auto window = OpenWindow();
    window->grab();
    QStringList fromWhole;
    for (QAction* menu : window->menuBar()->actions())
        fromWhole << DrawnFrom(wholeFaces, menu->text(), window->menuBar()->font());
    for (const QWidget* control : window->findChildren<QWidget*>())
        fromWhole << DrawnFrom(wholeFaces, TextOf(control), window->edQuestion->font());
    QVERIFY2(fromWhole.isEmpty(),
             qPrintable(QStringLiteral("drawn from the whole face: ") + fromWhole.join(u',')));
    // Not even the desktop's face, where its cut draws the menus: it is named
    // without being opened. A desktop's face that the menus draw from whole,
    // in a language with no cut of it, is opened: DejaVu Sans, which Arabic
    // and Persian are cut from, is the desktop's face here in every other.
    QStringList drawn;
    const QString desktop = QApplication::font().family();
    for (const auto* cut = quindle::detail::kFaceCuts; cut->language; ++cut)
        if (desktop == WholeFace(*cut)) drawn << WholeFaceFiles(WholeFace(*cut));
    const QStringList mapped = MappedFiles();
    for (const QString& file : WholeFaceFiles())
        if (!drawn.contains(file)) QVERIFY2(!mapped.contains(file), qPrintable(file));
    if (language.isEmpty()) {
        for (const QString& family : QFontDatabase::families())
            QVERIFY2(!family.startsWith(QLatin1String("Quindle Cut")), qPrintable(family));
    }
}

void FaceCutsTest::desktopFaceNamedAsQtNamesIt_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("language");
    // Generic names, which fontconfig resolves by the desktop's language; the
    // cut faces by their English and their own names; a face with no cut; a
    // face that is not installed, which Qt replaces as it does a generic one.
    const char* families[] = {"Sans Serif",
                              "sans-serif",
                              "Serif",
                              "NanumGothic",
                              "\uB098\uB214\uACE0\uB515",
                              "WenQuanYi Micro Hei",
                              "DejaVu Sans",
                              "No Such Face"};
    for (const char* family : families)
        for (const char* language : {"zh_CN", "ja", "ko", "de"})
            QTest::addRow("%s in %s", family, language)
                << QString::fromUtf8(family) << QString::fromLatin1(language);
}

// Named from fontconfig where a cut serves, the face must be the one Qt
// itself comes to, or the menus would take another face's place.
void FaceCutsTest::desktopFaceNamedAsQtNamesIt() {
    QFETCH(QString, family);
    QFETCH(QString, language);
    const QLocale::Language served = LanguageOf(qPrintable(language));
    quindle::LoadFaceCut(served);
    for (QFont::StyleHint hint : {QFont::AnyStyle, QFont::SansSerif}) {
        QFont desktop(family);
        desktop.setStyleHint(hint);
        QCOMPARE(quindle::DesktopFaceName(desktop, served), QFontInfo(desktop).family());
    }
}

int main(int argc, char* argv[]) {
    quindle::TrainerApplication app(argc, argv);
    FaceCutsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "face_cuts_test.moc"
