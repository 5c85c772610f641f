// Every script of every translation is drawn by a face the system has, never
// as boxes, in the controls and in the menus alike; and the controls draw it
// in the face the layout was fitted with, in the language that writes it:
// Liberation Sans for Latin, Vietnamese, Cyrillic and Hebrew, DejaVu Sans for
// Arabic and Persian, WenQuanYi Micro Hei for Chinese, Lohit for Devanagari
// and Bengali, IPAexGothic for Japanese (kanji in Japanese forms) and
// NanumGothic for Korean; even on a desktop that prefers other faces for those
// scripts.
#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QMenuBar>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <set>

#include "face_cuts.h"
#include "i18n/language_choice.h"
#include "i18n/number_script.h"
#include "marks_face.h"
#include "window_fixture.h"

using namespace quindle::test_support;

namespace {

// Every translated text of the translation file of `language`, plural forms
// included.
QStringList TranslatedTexts(const QString& language) {
    QFile file(QStringLiteral(QUINDLE_TS_DIR "/quindle_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader ts(&file);
    QStringList texts;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement) continue;
        if (ts.name() == QLatin1String("numerusform") ||
            (ts.name() == QLatin1String("translation") &&
             ts.attributes().value(QLatin1String("type")).isEmpty()))
            texts << ts.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

// Marks that steer the bidi algorithm and draw nothing: the letter marks
// and the isolates (U+2066 to U+2069) that keep an equation left to right.
bool Invisible(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2066 && c <= 0x2069) ||
           QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control;
}

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Each language here starts as a run of the trainer does, with no
    // fallback faces kept from another language's order.
    void init() { ForgetFontFallbacks(); }
    void everyCharacterIsDrawn_data();
    void everyCharacterIsDrawn();
    void controlsDrawEachScriptInItsFittedFace_data();
    void controlsDrawEachScriptInItsFittedFace();
    void marksFaceDrawsNothing();
    void marksNoFaceCarriesComeFromTheMarksFace_data();
    void marksNoFaceCarriesComeFromTheMarksFace();
};

// A desktop whose own rules put other faces that draw Arabic, Chinese, kana
// and Hangul, the monospaced ones, ahead of the sans-serif faces it has;
// without the trainer's order they would draw those scripts in the controls.
// Declared before the first window, as a desktop's rules are read before the
// trainer starts.
void FontsTest::initTestCase() {
    static const char rule[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong">
      <string>DejaVu Sans Mono</string>
      <string>WenQuanYi Micro Hei Mono</string>
    </edit>
  </match>
</fontconfig>
)";
    QVERIFY(FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                           reinterpret_cast<const FcChar8*>(rule), FcTrue));
}

void FontsTest::everyCharacterIsDrawn_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : quindle::InstalledTranslations::Available())
        QTest::newRow(qPrintable(language)) << language;
}

void FontsTest::everyCharacterIsDrawn() {
    QFETCH(QString, language);
    const QStringList texts = TranslatedTexts(language);
    QVERIFY(!texts.isEmpty());
    auto window = OpenWindow();
    const QFontMetrics controls(window->edQuestion->font());
    const QFontMetrics menus(window->menuBar()->font());
    // The learner's own digits too, as an Egyptian, an Iranian and a
    // Bangladeshi desktop show them.
    QString digits;
    for (const char* desktop : {"ar_EG", "fa_IR", "bn_BD"})
        digits += quindle::NumberScript(QLocale(QString::fromLatin1(desktop)))
                      .Shown(QStringLiteral("0123456789%"));
    std::set<char32_t> missing;
    for (const QString& text : texts + QStringList{digits}) {
        for (char32_t c : text.toUcs4()) {
            if (Invisible(c)) continue;
            if (!controls.inFontUcs4(c) || !menus.inFontUcs4(c)) missing.insert(c);
        }
    }
    QString named;
    for (char32_t c : missing)
        named += QStringLiteral(" U+%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    QVERIFY2(missing.empty(), qPrintable(QStringLiteral("drawn as boxes:") + named));
}

void FontsTest::controlsDrawEachScriptInItsFittedFace_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    const auto row = [](const char* name, const char* language, const char* text,
                        const char* face) {
        QTest::newRow(name) << QString::fromLatin1(language) << QString::fromUtf8(text)
                            << QString::fromLatin1(face);
    };
    row("Latin", "de", "Prozentrechnung façon", "Liberation Sans");
    row("Vietnamese", "vi", "Tiếp Kiểm tra Đổi phần trăm", "Liberation Sans");
    row("Cyrillic", "ru", "Найдите відповідь", "Liberation Sans");
    row("Hebrew", "he", "חשבו אחוזים", "Liberation Sans");
    row("Arabic", "ar", "احسب النسبة المئوية", "DejaVu Sans");
    row("Arabic-Indic digits", "ar", "\u0661\u0662\u066A", "DejaVu Sans");
    row("Persian", "fa", "درصد را به کسر تبدیل کنید", "DejaVu Sans");
    row("Persian digits", "fa", "\u06F1\u06F2\u066A", "DejaVu Sans");
    row("Chinese", "zh_CN", "计算百分数", "WenQuanYi Micro Hei");
    row("Chinese punctuation", "zh_CN", "错误！正确答案是：", "WenQuanYi Micro Hei");
    row("Devanagari", "hi", "प्रतिशत ज्ञात कीजिए।", "Lohit Devanagari");
    row("Bengali", "bn", "শতকরা নির্ণয় করো।", "Lohit Bengali");
    row("Bengali digits", "bn", "\u09E7\u09E8\u09E6", "Lohit Bengali");
    // Kanji in Japanese forms, and the kana and full-width signs beside them.
    row("Japanese", "ja", "百分率を求めなさい。答え：", "IPAexGothic");
    row("Korean", "ko", "백분율을 구하시오", "NanumGothic");
}

void FontsTest::controlsDrawEachScriptInItsFittedFace() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, face);
    quindle::InstalledTranslations translations;
    QCOMPARE(translations.Install({QString(language).replace(QLatin1Char('_'), QLatin1Char('-'))}),
             language);
    auto window = OpenWindow();
    QTextLayout layout(text, window->edQuestion->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // The face itself, or the build's cut of it for the language, which holds
    // the same glyphs for the characters the trainer shows.
    const QString cut = quindle::FaceCutFamily(QLocale().language(), face);
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace()) continue;
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        QVERIFY(!runs.isEmpty());
        const QString family = runs.first().rawFont().familyName();
        QVERIFY2(family == face || (!cut.isEmpty() && family == cut),
                 qPrintable(QString(text.at(i)) + QStringLiteral(" in ") +
                            runs.first().rawFont().familyName()));
    }
}

// Each mark an empty glyph of no width, and the space HarfBuzz draws a mark
// as empty too: the face never shows a pixel.
void FontsTest::marksFaceDrawsNothing() {
    QFile file(QStringLiteral(":/fonts/quindle-marks.ttf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QRawFont face(file.readAll(), 17);
    QVERIFY(face.isValid());
    QCOMPARE(face.familyName(), quindle::MarksFaceFamily());
    const QString marks = quindle::MarksFaceCharacters();
    QVERIFY(!marks.isEmpty());
    const QList<quint32> glyphs = face.glyphIndexesForString(marks + QLatin1Char(' '));
    QCOMPARE(glyphs.size(), marks.size() + 1);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        QVERIFY2(glyphs.at(i) != 0, qPrintable(QString::number(i)));
        QVERIFY(face.pathForGlyph(glyphs.at(i)).isEmpty());
        if (i < marks.size()) QCOMPARE(advances.at(i).x(), 0.0);
    }
}

void FontsTest::marksNoFaceCarriesComeFromTheMarksFace_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("desktop");
    for (const QString& language : quindle::InstalledTranslations::Available())
        QTest::newRow(qPrintable(language)) << language << language;
    for (const char* desktop : {"ar_EG", "fa_IR", "he_IL", "bn_BD"})
        QTest::newRow(desktop) << QString::fromLatin1(desktop).left(2)
                               << QString::fromLatin1(desktop);
}

// The format characters of a language's texts and number signs that the
// controls' first face lacks are each carried by the marks face, and exactly
// the languages whose texts hold such a mark have the trainer load it.
void FontsTest::marksNoFaceCarriesComeFromTheMarksFace() {
    QFETCH(QString, language);
    QFETCH(QString, desktop);
    const QLocale locale(desktop);
    QStringList texts = TranslatedTexts(language);
    QVERIFY(!texts.isEmpty());
    texts << quindle::NumberScript(locale).Shown(QStringLiteral("0123456789%")) << locale.percent()
          << locale.negativeSign() << locale.positiveSign();
    QFont first(QStringLiteral("Liberation Sans"));
    first.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics firstFace(first);
    QVERIFY(firstFace.inFontUcs4(U'A'));
    const QString marks = quindle::MarksFaceCharacters();
    bool needed = false;
    for (const QString& text : texts) {
        for (char32_t c : text.toUcs4()) {
            if (QChar::category(c) != QChar::Other_Format || firstFace.inFontUcs4(c)) continue;
            QVERIFY2(marks.contains(QChar(c)),
                     qPrintable(QStringLiteral("U+%1 in no face").arg(uint(c), 4, 16)));
            needed = true;
        }
    }
    QCOMPARE(quindle::TextsHoldMarks(locale), needed);
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
