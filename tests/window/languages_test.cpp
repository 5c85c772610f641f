// The trainer in each of its translations, loaded as the program loads them:
// complete translation files whose placeholders match their sources, every
// text shown or spoken in the language, every text fitting the fixed layout,
// and exercises that name the engine's numbers in the engine's roles.
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "all_exercises.h"
#include "engine/scoring.h"
#include "engine/worked_steps.h"
#include "i18n/language_choice.h"
#include "i18n/number_forms.h"
#include "i18n/number_script.h"
#include "i18n/wording.h"
#include "language_rows.h"
#include "mapped_files.h"
#include "steps_wording.h"
#include "text_fit.h"
#include "window_fixture.h"

using namespace quindle::test_support;

Q_DECLARE_METATYPE(quindle::ExerciseParts)

namespace {

// The series both the texts and the run of a series are taken from: five
// questions, the first, third and fifth answered right.
const std::vector<bool> kSeries = {true, false, true, false, true};

// The desktop's language list as QLocale gives it for a language name.
QStringList UiLanguagesOf(const QString& language) {
    return {QString(language).replace(QLatin1Char('_'), QLatin1Char('-'))};
}

// Each placeholder of a Qt text (%1 to %99, and the count %n of a plural
// text) with how often it occurs.
std::map<QString, int> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9][0-9]?|%n"));
    std::map<QString, int> found;
    for (const auto& match : placeholder.globalMatch(text)) ++found[match.captured()];
    return found;
}

// One message of a translation file, with each of its plural forms where
// it has them.
struct Message {
    QString source, translation;
    bool finished = true;
    QStringList forms;
};

// The source text of the one message whose translation is data, the
// language's number classes, and which a language that needs none leaves
// untranslated.
const QLatin1String kNumberClasses("number classes");

// Every way a translated sentence can read once its number-dependent choices
// ("{%1|vowel:l'%1%|il %1%}") are made: each alternative of each choice in
// turn, the other choices at their default.
QStringList Readings(const QString& translation) {
    static const QRegularExpression choice(QStringLiteral("\\{%[1-9]\\|([^{}]*)\\}"));
    static const QRegularExpression named(QStringLiteral("^\\w+:"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    const auto alternativesOf = [](const QRegularExpressionMatch& match) {
        QStringList alternatives = match.captured(1).split(QLatin1Char('|'));
        for (qsizetype i = 0; i + 1 < alternatives.size(); ++i) alternatives[i].remove(named);
        return alternatives;
    };
    const auto atDefault = [&](QString text) {
        for (const auto& match : choice.globalMatch(translation))
            text.replace(match.captured(), alternativesOf(match).last());
        return text;
    };
    QStringList readings{atDefault(translation)};
    for (const auto& match : choice.globalMatch(translation))
        for (const QString& alternative : alternativesOf(match))
            readings << atDefault(QString(translation).replace(match.captured(), alternative));
    return readings;
}

// The messages of the translation file of `language`; none where the file
// is missing, malformed or for another language.
std::vector<Message> MessagesOf(const QString& language) {
    QFile file(QStringLiteral(QUINDLE_TS_DIR "/quindle_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader ts(&file);
    std::vector<Message> messages;
    QString source;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement) continue;
        if (ts.name() == QLatin1String("TS") &&
            ts.attributes().value(QLatin1String("language")) != language)
            return {};
        if (ts.name() == QLatin1String("source")) source = ts.readElementText();
        if (ts.name() != QLatin1String("translation")) continue;
        const bool finished = ts.attributes().value(QLatin1String("type")).isEmpty();
        QStringList forms;
        QString text;
        while (ts.readNext() != QXmlStreamReader::EndElement ||
               ts.name() != QLatin1String("translation")) {
            if (ts.atEnd()) return {};
            if (ts.isCharacters()) text += ts.text();
            if (ts.isStartElement() && ts.name() == QLatin1String("numerusform"))
                forms << ts.readElementText();
        }
        if (!forms.isEmpty()) text = forms.first();
        messages.push_back({source, text.trimmed().isEmpty() && forms.isEmpty() ? QString() : text,
                            finished, forms});
    }
    if (ts.hasError()) return {};
    return messages;
}

// What an exercise's question names: both conversion forms name only one
// side, the percentage or the fraction.
quindle::ExerciseParts Named(quindle::ExerciseParts parts) {
    if (parts.form == quindle::ExerciseForm::PercentToFraction) parts.fraction = {0, 1};
    if (parts.form == quindle::ExerciseForm::FractionToPercent) parts.percent = 0;
    return parts;
}

// Reads an exercise's numbers back by what surrounds them in any language: a
// fraction has its slash, a percentage its sign (after at most one space), and
// the number of a calculation or operation is the one plain number left. A
// number too many, or one missing, reads back as an impossible percentage.
quindle::ExerciseParts ReadBack(const QString& exercise, quindle::ExerciseForm form) {
    static const QRegularExpression fraction(QStringLiteral("(\\d+)/(\\d+)"));
    // The sign after the number, or before it as Turkish writes it.
    static const QRegularExpression percent(
        QStringLiteral("(\\d+)[ \\x{00A0}\\x{202F}]?%|%(\\d+)"));
    static const QRegularExpression number(QStringLiteral("\\d+"));
    quindle::ExerciseParts parts{form, 0, 0, {0, 1}};
    int fractions = 0, percents = 0, numbers = 0;
    QString rest = exercise;
    for (const auto& match : fraction.globalMatch(rest)) {
        parts.fraction = {match.captured(1).toInt(), match.captured(2).toInt()};
        ++fractions;
    }
    rest.replace(fraction, QStringLiteral(" "));
    for (const auto& match : percent.globalMatch(rest)) {
        parts.percent = (match.captured(1) + match.captured(2)).toInt();
        ++percents;
    }
    rest.replace(percent, QStringLiteral(" "));
    for (const auto& match : number.globalMatch(rest)) {
        parts.number = match.captured().toInt();
        ++numbers;
    }
    using quindle::ExerciseForm;
    const bool conversion =
        form == ExerciseForm::PercentToFraction || form == ExerciseForm::FractionToPercent;
    const int wantedFractions = form == ExerciseForm::FractionToPercent ? 1 : 0;
    const int wantedPercents = form == ExerciseForm::FractionToPercent ? 0 : 1;
    const int wantedNumbers = conversion ? 0 : 1;
    if (fractions != wantedFractions || percents != wantedPercents || numbers != wantedNumbers)
        parts.percent = -1;
    return parts;
}

// Qt's own catalogue of its texts in `language`, where the system has it.
QString QtCatalogue(const QString& language) {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
           language + QStringLiteral(".qm");
}

// The trainer's catalogue of Qt's texts for a language Qt has none in.
QString OwnQtCatalogue(const QString& language) {
    return QStringLiteral(":/i18n/qtbase_") + language + QStringLiteral(".qm");
}

// The context and source of each message of a Qt Linguist file.
std::vector<std::pair<QString, QString>> SourcesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader ts(&file);
    std::vector<std::pair<QString, QString>> sources;
    QString context;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement) continue;
        if (ts.name() == QLatin1String("name")) context = ts.readElementText();
        if (ts.name() == QLatin1String("source"))
            sources.emplace_back(context, ts.readElementText());
    }
    return sources;
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<quindle::InstalledTranslations> translators;
    std::unique_ptr<TfQuindle> window;

    // The window in `language` ("C" for English), with the translators
    // installed as the trainer installs them.
    void Open(const QString& language) {
        window.reset();
        translators = std::make_unique<quindle::InstalledTranslations>();
        const QString installed = translators->Install(UiLanguagesOf(language));
        QCOMPARE(installed, language == QLatin1String("C") ? QString() : language);
        ForgetFontFallbacks();
        window = OpenWindow();
        quindle::SeedRandom(4711);
    }
    void Close() {
        window.reset();
        translators.reset();
    }

    static void LanguageRows(bool withEnglish) {
        using quindle::test_support::WithEnglish;
        quindle::test_support::AddLanguageRows(withEnglish ? WithEnglish::Yes : WithEnglish::No);
    }

    // Every text the window shows or a screen reader speaks, at rest and
    // through a series of five, named by where it stands, with the About
    // box's. The same seed gives the same exercises in every language.
    std::map<QString, QString> ShownTexts() {
        std::map<QString, QString> texts;
        texts[QStringLiteral("window title")] = window->windowTitle();
        for (QWidget* control : window->centralWidget()->findChildren<QWidget*>()) {
            const QString name = control->objectName();
            texts[name] = TextOf(control);
            texts[name + QStringLiteral(" accessible name")] = control->accessibleName();
            texts[name + QStringLiteral(" accessible description")] =
                control->accessibleDescription();
        }
        for (QAction* menu : window->menuBar()->actions()) {
            texts[menu->menu()->objectName()] = menu->text();
            for (QAction* item : menu->menu()->actions()) texts[item->objectName()] = item->text();
        }
        for (QAction* item : {window->mTestOperation, window->mTestConversion}) {
            item->trigger();
            texts[item->objectName() + QStringLiteral(" description")] =
                TextOf(window->edDescription);
        }
        texts[QStringLiteral("About title")] = Wording::AboutTitle();
        texts[QStringLiteral("About message")] = Wording::AboutMessage();
        window->mTestCalc->trigger();
        // Then what a question, a verdict and a summary show and say.
        PlaySeries(*window, kSeries, [&](int n, SeriesStep step) {
            const QString where = QStringLiteral(" in question %1").arg(n);
            if (step == SeriesStep::Judged) {
                texts[QStringLiteral("verdict") + where] = TextOf(window->edEvaluation);
                return;
            }
            for (QWidget* control :
                 {static_cast<QWidget*>(window->laQuestion), static_cast<QWidget*>(window->btStart),
                  static_cast<QWidget*>(window->edQuestion)})
                texts[control->objectName() + where] = TextOf(control);
            texts[QStringLiteral("answer field's description") + where] =
                window->edAnswer->accessibleDescription();
        });
        Click(window->btReset);
        texts[QStringLiteral("summary")] = TextOf(window->edEvaluation);
        texts[QStringLiteral("Start after the summary")] = TextOf(window->btStart);
        return texts;
    }

private slots:
    void cleanup() { Close(); }

    void translationFilesAreComplete_data() { LanguageRows(false); }
    void translationFilesAreComplete();
    void everyTextIsInTheLanguage_data() { LanguageRows(false); }
    void everyTextIsInTheLanguage();
    void aSeriesRunsInTheLanguage_data() { LanguageRows(false); }
    void aSeriesRunsInTheLanguage();
    void qtsOwnTextsFollow_data() { LanguageRows(false); }
    void qtsOwnTextsFollow();
    void qtsCatalogueWaitsForItsFirstText_data() { LanguageRows(false); }
    void qtsCatalogueWaitsForItsFirstText();
    void qtsTextsHaveACatalogue_data() { LanguageRows(false); }
    void qtsTextsHaveACatalogue();
    void ownQtCataloguesWordQtsTexts();
    void operationFormsReadDifferently_data() { LanguageRows(true); }
    void operationFormsReadDifferently();
    void examplesAreWordedAsTheirExercises_data();
    void examplesAreWordedAsTheirExercises();
    void everyTextFits_data() { LanguageRows(true); }
    void everyTextFits();
    void noTextIsCutAtTopOrBottom_data() { LanguageRows(true); }
    void noTextIsCutAtTopOrBottom();
    void exercisesNameTheEnginesNumbers_data() { LanguageRows(true); }
    void exercisesNameTheEnginesNumbers();
    void testTitlesAgreeWithTheMenu_data() { LanguageRows(true); }
    void testTitlesAgreeWithTheMenu();
    void summaryNamesEachCountInItsRole_data();
    void summaryNamesEachCountInItsRole();
    void conversionAsksForACommonFraction_data();
    void conversionAsksForACommonFraction();
    void fullWidthPunctuationTakesNoSpaces_data() { LanguageRows(false); }
    void fullWidthPunctuationTakesNoSpaces();
};

void LanguagesTest::translationFilesAreComplete() {
    QFETCH(QString, language);
    const std::vector<Message> messages = MessagesOf(language);
    QVERIFY(!messages.empty());
    QString numberClasses;
    for (const Message& message : messages)
        if (message.source == kNumberClasses && message.finished)
            numberClasses = message.translation;
    for (const Message& message : messages) {
        const QString where = message.source + QStringLiteral(" -> ") + message.translation;
        if (message.source == kNumberClasses) {
            // Optional: a language without number classes leaves it unfinished.
            QVERIFY2(quindle::ResolveNumberForms(QString(), numberClasses, {}), qPrintable(where));
            continue;
        }
        QVERIFY2(message.finished, qPrintable(QStringLiteral("unfinished: ") + where));
        const QStringList forms =
            message.forms.isEmpty() ? QStringList{message.translation} : message.forms;
        // Every choice names a placeholder of the sentence and classes the
        // language has, and ends in a default.
        const auto wanted = Placeholders(message.source);
        for (const auto& [placeholder, count] : wanted) QVERIFY2(count == 1, qPrintable(where));
        QStringList values;
        for (std::size_t n = 1; n <= wanted.size(); ++n) values << QString::number(n);
        for (const QString& form : forms) {
            QVERIFY2(!form.trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(quindle::ResolveNumberForms(form, numberClasses, values),
                     qPrintable(QStringLiteral("malformed choice: ") + where));
            // A text the window fills in nothing of shows a %5 as it stands,
            // as Turkish writes a percentage.
            if (wanted.empty()) continue;
            for (const QString& reading : Readings(form))
                QVERIFY2(Placeholders(reading) == wanted,
                         qPrintable(reading + QStringLiteral(" for ") + where));
        }
    }
}

void LanguagesTest::everyTextIsInTheLanguage() {
    QFETCH(QString, language);
    Open(QStringLiteral("C"));
    const std::map<QString, QString> english = ShownTexts();
    Open(language);
    const std::map<QString, QString> translated = ShownTexts();
    // A text may read as in English only where its translation says so, as
    // French keeps "Question %1".
    std::vector<QRegularExpression> kept;
    for (const Message& message : MessagesOf(language)) {
        if (message.translation != message.source) continue;
        // A text of placeholders and signs alone, such as "%1%", keeps no
        // words, and would otherwise let any English text ending in % pass.
        if (!message.source.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))) continue;
        QStringList pieces = message.source.split(QRegularExpression(QStringLiteral("%[1-9]")));
        for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
        kept.emplace_back(QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".+"))));
    }
    QCOMPARE(translated.size(), english.size());
    for (const auto& [where, text] : english) {
        if (text.isEmpty()) continue;
        const bool keptByTranslation = std::any_of(
            kept.begin(), kept.end(), [&](const auto& k) { return k.match(text).hasMatch(); });
        QVERIFY2(translated.at(where) != text || keptByTranslation,
                 qPrintable(where + QStringLiteral(" is still English: ") + text));
    }
}

void LanguagesTest::aSeriesRunsInTheLanguage() {
    QFETCH(QString, language);
    Open(language);
    QCOMPARE(window->laTest->text(), window->mTestCalc->text());
    // The hint names Solve by the caption the button shows.
    QVERIFY2(window->edAnswer->accessibleDescription().contains(window->btSolve->text()),
             qPrintable(window->edAnswer->accessibleDescription()));
    // QCOMPARE and QVERIFY return from the function they fail in, so each
    // step's checks are made here, after the step, not inside the driver.
    QStringList failures;
    const auto expect = [&](bool holds, int n, const char* what) {
        if (!holds) failures << QStringLiteral("question %1: %2").arg(n).arg(QLatin1String(what));
    };
    PlaySeries(*window, kSeries, [&](int n, SeriesStep step) {
        if (step == SeriesStep::Shown) {
            const QString exercise = window->edQuestion->text();
            expect(exercise != QString::fromStdString(window->sQuestion), n, "exercise in English");
            expect(window->laQuestion->text() == Wording::QuestionNumber(n), n, "question number");
            expect(window->btStart->text() == Wording::NextCaption(), n, "Next caption");
            // The screen reader hears the exercise as shown.
            expect(window->edAnswer->accessibleDescription() == exercise, n,
                   "answer field's description");
            return;
        }
        const QString verdict = window->edEvaluation->text();
        if (kSeries[static_cast<std::size_t>(n - 1)]) {
            expect(verdict != QStringLiteral("Your answer is correct!"), n, "verdict in English");
        } else {
            // The answer the verdict calls right is what the learner may type.
            expect(verdict.contains(QString::fromStdString(window->sAnswer)), n,
                   "verdict without the answer");
            expect(!verdict.contains(QStringLiteral("Correct answer is")), n, "verdict in English");
        }
        expect(window->btStart->accessibleDescription() == verdict, n, "Next's description");
    });
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
    QTest::keyClick(window->focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(window->iQuestions, 0);
    const QString summary = window->edEvaluation->text();
    const quindle::SeriesSummary expected = quindle::EvaluateSeries(3, 5);
    QCOMPARE(summary, Wording::Summary(expected));
    QVERIFY(summary != QString::fromStdString(expected.text));
    // The two counts and the score, in the learner's digits.
    for (const char* number : {"3", "5", "60"})
        QVERIFY2(summary.contains(quindle::NumberScript::Current().Shown(QLatin1String(number))),
                 qPrintable(summary));
    QCOMPARE(window->btStart->accessibleDescription(), summary);
    QCOMPARE(window->btStart->text(), Wording::StartCaption());
    const QString key = window->btReset->shortcut().toString(QKeySequence::NativeText);
    QVERIFY(window->btReset->accessibleDescription().contains(key));
}

void LanguagesTest::qtsOwnTextsFollow() {
    QFETCH(QString, language);
    // Qt's catalogue, or for a language Qt has none in, the trainer's own.
    QString qtFile = QtCatalogue(language);
    if (!QFile::exists(qtFile)) qtFile = OwnQtCatalogue(language);
    if (!QFile::exists(qtFile))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    QTranslator catalogue;
    QVERIFY(catalogue.load(qtFile));
    Open(language);
    // The answer field's context menu and the message boxes' buttons, each as
    // Qt's own catalogue of this very language words it ("OK" reads the same
    // in too many languages to tell them apart).
    const std::pair<const char*, const char*> texts[] = {
        {"QLineEdit", "&Undo"}, {"QLineEdit", "Select All"}, {"QPlatformTheme", "Cancel"}};
    for (const auto& [context, text] : texts) {
        const QString wanted = catalogue.translate(context, text);
        QVERIFY2(!wanted.isEmpty() && wanted != QLatin1String(text), text);
        QCOMPARE(QCoreApplication::translate(context, text), wanted);
    }
}

void LanguagesTest::qtsCatalogueWaitsForItsFirstText() {
    QFETCH(QString, language);
    const QString qtFile = QFileInfo(QtCatalogue(language)).canonicalFilePath();
    if (qtFile.isEmpty()) QSKIP("Qt ships no catalogue of its texts in this language here");
    Open(language);
    window->grab();
    // The window up and drawn, speaking its key, and no page of Qt's
    // catalogue read for it.
    QVERIFY2(!quindle::test_support::MappedFiles().contains(qtFile), qPrintable(qtFile));
    QTranslator catalogue;
    QVERIFY(catalogue.load(qtFile));
    const QString ctrl = catalogue.translate("QShortcut", "Ctrl");
    if (!ctrl.isEmpty())
        QVERIFY2(window->btReset->accessibleDescription().contains(ctrl + QLatin1Char('+')),
                 qPrintable(window->btReset->accessibleDescription()));
    // Its first text shown reads it.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"),
             catalogue.translate("QLineEdit", "&Undo"));
}

void LanguagesTest::qtsTextsHaveACatalogue() {
    QFETCH(QString, language);
    if (!QFile::exists(QtCatalogue(QStringLiteral("de"))))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    // Exactly one: Qt's own where it has one, so the trainer's never hides
    // a newer one of Qt's, and the trainer's where Qt has none.
    QVERIFY2(QFile::exists(QtCatalogue(language)) != QFile::exists(OwnQtCatalogue(language)),
             qPrintable(language));
}

void LanguagesTest::ownQtCataloguesWordQtsTexts() {
    // Each text of the trainer's catalogues of Qt's texts is one Qt has, in
    // the context Qt looks it up in: German's catalogue translates it.
    QTranslator german;
    if (!german.load(QtCatalogue(QStringLiteral("de"))))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    int catalogues = 0;
    for (const QString& language : quindle::InstalledTranslations::Available()) {
        const QString file = QStringLiteral(QUINDLE_QT_TS_DIR "/qtbase_%1.ts").arg(language);
        if (!QFile::exists(file)) continue;
        ++catalogues;
        const auto sources = SourcesOf(file);
        QVERIFY2(!sources.empty(), qPrintable(file));
        for (const auto& [context, source] : sources)
            QVERIFY2(!german.translate(qPrintable(context), qPrintable(source)).isEmpty(),
                     qPrintable(language + QLatin1Char(' ') + context + QLatin1Char(' ') + source));
    }
    QVERIFY(catalogues > 0);
}

void LanguagesTest::operationFormsReadDifferently() {
    QFETCH(QString, language);
    Open(language);
    // A subtraction worded as an addition still names its numbers in their
    // roles; only the two forms side by side show it.
    for (const auto& [question, made] : AllExercises()) {
        if (made.parts.form != quindle::ExerciseForm::Addition) continue;
        quindle::ExerciseParts subtraction = made.parts;
        subtraction.form = quindle::ExerciseForm::Subtraction;
        QVERIFY2(Wording::Exercise(made.parts) != Wording::Exercise(subtraction),
                 qPrintable(Wording::Exercise(made.parts)));
    }
}

void LanguagesTest::examplesAreWordedAsTheirExercises_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("testKind");
    QTest::addColumn<quindle::ExerciseParts>("example");
    QTest::addColumn<QString>("result");
    using quindle::ExerciseForm;
    const struct {
        const char* name;
        int testKind;
        quindle::ExerciseParts example;
        const char* result;
    } examples[] = {
        {"calculation", 1, {ExerciseForm::Calculation, 5, 60, {0, 1}}, "3"},
        {"operation", 2, {ExerciseForm::Subtraction, 5, 60, {0, 1}}, "57"},
        {"conversion", 3, {ExerciseForm::PercentToFraction, 5, 0, {1, 20}}, "1/20"},
    };
    QStringList languages = quindle::InstalledTranslations::Available();
    languages.prepend(QStringLiteral("C"));
    for (const QString& language : languages) {
        for (const auto& example : examples) {
            // English keeps its own example texts, whose conversion says "to
            // a fraction" where the exercise says "into".
            if (language == QLatin1String("C") && example.testKind == 3) continue;
            QTest::addRow("%s %s", qPrintable(language), example.name)
                << language << example.testKind << example.example
                << QString::fromLatin1(example.result);
        }
    }
}

void LanguagesTest::examplesAreWordedAsTheirExercises() {
    QFETCH(QString, language);
    QFETCH(int, testKind);
    QFETCH(quindle::ExerciseParts, example);
    QFETCH(QString, result);
    Open(language);
    const QString text = Wording::TestExample(testKind);
    // The exercise as the window shows it, its first letter in either case,
    // as the example follows a colon.
    const QString exercise = Wording::Exercise(example);
    QString afterColon = exercise;
    afterColon[0] = exercise.at(0).toLower();
    const qsizetype at = std::max(text.indexOf(exercise), text.indexOf(afterColon));
    QVERIFY2(at > 0, qPrintable(text + QStringLiteral(" does not word ") + exercise));
    QVERIFY2(text.indexOf(result, at + exercise.size()) > 0, qPrintable(text));
}

void LanguagesTest::noTextIsCutAtTopOrBottom() {
    QFETCH(QString, language);
    Open(language);
    window->setFocus();
    // Each form of exercise with its verdict, from the engine's own
    // exercises, the summary, the captions, and an answer typed in the
    // learner's digits: what a control shows besides its fixed texts.
    std::vector<std::pair<QWidget*, QString>> shown;
    std::map<quindle::ExerciseForm, int> perForm;
    for (const auto& [question, made] : AllExercises()) {
        if (++perForm[made.parts.form] > 3) continue;
        shown.emplace_back(window->edQuestion, Wording::Exercise(made.parts));
        shown.emplace_back(window->edEvaluation,
                           Wording::Verdict({false, {}, quindle::Colour::Red, made.answer}));
    }
    shown.emplace_back(window->edEvaluation,
                       Wording::Verdict({true, {}, quindle::Colour::Lime, "1"}));
    shown.emplace_back(window->edEvaluation, Wording::Summary(quindle::EvaluateSeries(17, 20)));
    shown.emplace_back(window->edAnswer,
                       quindle::NumberScript::Current().Shown(QStringLiteral("1234567")));
    shown.emplace_back(window->btStart, Wording::StartCaption());
    shown.emplace_back(window->btStart, Wording::NextCaption());
    shown.emplace_back(window->btSolve, window->btSolve->text());
    shown.emplace_back(window->btReset, window->btReset->text());
    shown.emplace_back(window->StaticText1, window->StaticText1->text());
    shown.emplace_back(window->laQuestion, Wording::QuestionNumber(88));
    QStringList cut;
    for (const auto& [control, text] : shown)
        if (!InkUncut(control, text)) cut << control->objectName() + QStringLiteral(": ") + text;
    // Each test's title, underlined, as choosing the test shows it.
    for (QAction* item : {window->mTestCalc, window->mTestOperation, window->mTestConversion}) {
        item->trigger();
        if (!InkUncut(window->laTest, window->laTest->text()))
            cut << QStringLiteral("laTest: ") + window->laTest->text();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut at the top or bottom:\n  ") +
                                       cut.join(QStringLiteral("\n  "))));
}

void LanguagesTest::everyTextFits() {
    QFETCH(QString, language);
    Open(language);
    QStringList cut;

    for (const auto& [question, made] : AllExercises()) {
        const QString exercise = Wording::Exercise(made.parts);
        if (!FitsField(window->edQuestion, exercise)) cut << exercise;
        quindle::Verdict verdict{false, {}, quindle::Colour::Red, made.answer};
        if (!FitsField(window->edEvaluation, Wording::Verdict(verdict)))
            cut << Wording::Verdict(verdict);
    }
    const quindle::Verdict right{true, {}, quindle::Colour::Lime, "1"};
    if (!FitsField(window->edEvaluation, Wording::Verdict(right))) cut << Wording::Verdict(right);
    for (std::int32_t questions = 1; questions <= 99; ++questions) {
        for (std::int32_t correct = 0; correct <= questions; ++correct) {
            const QString summary = Wording::Summary(quindle::EvaluateSeries(correct, questions));
            if (!FitsField(window->edEvaluation, summary)) cut << summary;
        }
    }
    for (QPushButton* button : {window->btStart, window->btSolve, window->btReset})
        if (!FitsButton(button, button->text())) cut << button->text();
    if (!FitsButton(window->btStart, Wording::NextCaption())) cut << Wording::NextCaption();
    const QFontMetricsF heading(window->StaticText1->font());
    if (heading.horizontalAdvance(window->StaticText1->text()) >
        window->StaticText1->contentsRect().width())
        cut << window->StaticText1->text();

    // Each description, wrapped at the box's width, shows every line of it.
    QPlainTextEdit* box = window->edDescription;
    for (QAction* item : {window->mTestCalc, window->mTestOperation, window->mTestConversion}) {
        item->trigger();
        const qreal lineRoom = box->viewport()->width() - 2 * box->document()->documentMargin();
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            for (int i = 0; i < block.layout()->lineCount(); ++i)
                if (block.layout()->lineAt(i).naturalTextWidth() > lineRoom) cut << block.text();
        QTextCursor end(box->document());
        end.movePosition(QTextCursor::End);
        if (box->cursorRect(end).bottom() >= box->viewport()->height() ||
            box->verticalScrollBar()->maximum() != 0)
            cut << box->toPlainText();
        // The title label grows with its caption and stays in the window.
        if (window->laTest->geometry().left() < 0 ||
            window->laTest->geometry().right() >= window->centralWidget()->width())
            cut << window->laTest->text();
    }
    // The question label, with more questions than a series ever has,
    // growing from its laid-out corner away from where the language starts.
    QLabel* label = window->laQuestion;
    const int room = label->isRightToLeft() ? label->geometry().right() + 1
                                            : window->centralWidget()->width() - label->x();
    label->setText(Wording::QuestionNumber(999));
    if (label->sizeHint().width() > room) cut << label->text();
    // The menus are reached with Alt and the arrows, so none of their captions
    // has an access key, whose letter Qt would draw apart from the rest of the
    // caption and wider than the menu measured it.
    for (QAction* menu : window->menuBar()->actions()) {
        if (window->menuBar()->actionGeometry(menu).right() >= window->menuBar()->width())
            cut << menu->text();
        QList<QAction*> entries = menu->menu()->actions();
        entries << menu;
        for (QAction* entry : entries)
            if (!QKeySequence::mnemonic(entry->text()).isEmpty()) cut << entry->text();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut or hidden:\n  ") + cut.join("\n  ")));
}

void LanguagesTest::exercisesNameTheEnginesNumbers() {
    QFETCH(QString, language);
    Open(language);
    for (const auto& [question, made] : AllExercises()) {
        const QString exercise = Wording::Exercise(made.parts);
        const quindle::ExerciseParts read = ReadBack(exercise, made.parts.form);
        const quindle::ExerciseParts expected = Named(made.parts);
        QVERIFY2(read == expected,
                 qPrintable(exercise + QStringLiteral(" for ") + QString::fromStdString(question)));
    }
}

// A test's title lives in the wording module, where the worksheets reach it
// too; the layout's Test menu keeps its own captions, which must read the same.
void LanguagesTest::testTitlesAgreeWithTheMenu() {
    QFETCH(QString, language);
    Open(language);
    const std::array<QAction*, 3> items = {window->mTestCalc, window->mTestOperation,
                                           window->mTestConversion};
    for (std::int32_t kind = 1; kind <= 3; ++kind) {
        QAction* item = items[static_cast<std::size_t>(kind - 1)];
        QCOMPARE(item->text(), Wording::TestTitle(kind));
        item->trigger();
        QCOMPARE(window->laTest->text(), Wording::TestTitle(kind));
    }
}

namespace {

// How each language marks the roles of a summary's numbers, written from the
// language's grammar rather than from its translation: {right} the answers
// right, {asked} the questions, {score} the success percentage, "~" the
// space a language may put before its percent sign. Nothing else in the
// summary is a number.
const std::map<QString, QString>& SummaryRoles() {
    static const std::map<QString, QString> roles = {
        {"C", "{right} / {asked}; \\D*{score}~%"},
        {"de", "{right} / {asked}; \\D*{score}~%"},
        {"es", "{right} / {asked}; \\D*{score}~%"},
        {"fr", "{right} / {asked}~; \\D*{score}~%"},
        {"it", "{right} / {asked}; \\D*{score}~%"},
        {"nl", "{right} / {asked}; \\D*{score}~%"},
        {"pt_BR", "{right} / {asked}; \\D*{score}~%"},
        // "out of": من, מתוך, из, з, na; Turkish and Chinese name the
        // questions first ("7 sorudan 3 doğru", "共7题，答对3题").
        {"ar", "{right} من {asked}\\D*{score}%"},
        {"he", "{right} מתוך {asked}\\D*{score}%"},
        {"ru", "{right} \\D+ из {asked} \\({score}%\\)"},
        {"uk", "{right} \\D+ з {asked} \\({score}%\\)"},
        {"pl", "{right} \\D+ na {asked} \\({score}%\\)"},
        {"tr", "{asked} sorudan {right} doğru\\D*%{score}"},
        {"zh_CN", "共{asked}题，答对{right}题，正确率{score}%"},
        // از, में से, মধ্যে, dari; Hindi, Bengali, Japanese and Korean name
        // the questions first ("7 में से 3", "7টির মধ্যে 3টি", "7問中3問",
        // "7문제 중 3문제").
        {"fa", "{right} از {asked}\\D*{score}%"},
        {"hi", "{asked} में से {right} उत्तर सही\\D*{score}%"},
        {"bn", "{asked}টির মধ্যে {right}টি সঠিক\\D*{score}%"},
        {"ja", "{asked}問中{right}問正解、正答率{score}%"},
        {"ko", "{asked}문제 중 {right}문제 정답, 정답률 {score}%"},
        {"id", "{right} dari {asked}; \\D*{score}~%"},
        {"vi", "{right} / {asked}; \\D*{score}~%"},
    };
    return roles;
}

}  // namespace

void LanguagesTest::summaryNamesEachCountInItsRole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("questions");
    // 3 right of 7 (43%), whose three numbers cannot be taken for one
    // another, and counts that reach every plural form of the languages
    // (Arabic's zero, one, two, few, many and other; the Slavic one, few and
    // many, 21 and 22 among them).
    const std::pair<int, int> counts[] = {{3, 7},   {0, 7},   {1, 7},   {2, 9},    {5, 7},
                                          {11, 13}, {21, 25}, {22, 25}, {100, 101}};
    QStringList languages = quindle::InstalledTranslations::Available();
    languages.prepend(QStringLiteral("C"));
    for (const QString& language : languages)
        for (const auto& [correct, questions] : counts)
            QTest::addRow("%s %d of %d", qPrintable(language), correct, questions)
                << language << correct << questions;
}

void LanguagesTest::summaryNamesEachCountInItsRole() {
    QFETCH(QString, language);
    QFETCH(int, correct);
    QFETCH(int, questions);
    QVERIFY2(SummaryRoles().count(language) == 1, qPrintable(language));
    QString pattern = SummaryRoles().at(language);
    pattern.replace(QLatin1String("{right}"), QLatin1String("(?<right>\\d+)"))
        .replace(QLatin1String("{asked}"), QLatin1String("(?<asked>\\d+)"))
        .replace(QLatin1String("{score}"), QLatin1String("(?<score>\\d+)"))
        .replace(QLatin1String("~"), QLatin1String("[ \\x{00A0}\\x{202F}]?"));
    const QRegularExpression roles(QStringLiteral("^\\D*") + pattern + QStringLiteral("\\D*$"));
    QVERIFY2(roles.isValid(), qPrintable(pattern));
    Open(language);
    const quindle::SeriesSummary expected = quindle::EvaluateSeries(correct, questions);
    const QString summary = Wording::Summary(expected);
    const QRegularExpressionMatch read = roles.match(summary);
    QVERIFY2(read.hasMatch(), qPrintable(summary));
    QCOMPARE(read.captured(u"right").toInt(), correct);
    QCOMPARE(read.captured(u"asked").toInt(), questions);
    QCOMPARE(read.captured(u"score").toInt(), expected.percent);
}

void LanguagesTest::conversionAsksForACommonFraction_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("named");
    // Where a language's plain word for a fraction also names the decimal
    // fraction (Russian "дробь", Polish "ułamek", Hebrew "שבר", Arabic
    // "كسر"), a pupil could answer 0,05 and be judged wrong: the exercise
    // names the common fraction (Russian "простая", "обыкновенная" being
    // too long for the field). Elsewhere the plain word is the common
    // fraction; Chinese asks for the simplest one, the only one accepted.
    const std::pair<const char*, const char*> rows[] = {
        {"C", "fraction"},
        {"de", "Bruch"},
        {"es", "fracción"},
        {"fr", "fraction"},
        {"it", "frazione"},
        {"nl", "breuk"},
        {"pt_BR", "fração"},
        {"ar", "كسر اعتيادي"},
        {"he", "שבר פשוט"},
        {"zh_CN", "最简分数"},
        {"ru", "простой дробью"},
        {"uk", "звичайним дробом"},
        {"pl", "ułamek zwykły"},
        {"tr", "kesir"},
        // Bengali's and Indonesian's plain words name decimal fractions too
        // (দশমিক ভগ্নাংশ, pecahan desimal); Persian, Hindi, Japanese, Korean
        // and Vietnamese call a decimal a number of its own (عدد اعشاری,
        // दशमलव, 小数, 소수, số thập phân).
        {"fa", "کسر"},
        {"hi", "भिन्न"},
        {"bn", "সাধারণ ভগ্নাংশ"},
        {"ja", "分数"},
        {"ko", "분수"},
        {"id", "pecahan biasa"},
        {"vi", "phân số"},
    };
    for (const auto& [language, named] : rows)
        QTest::newRow(language) << QString::fromLatin1(language) << QString::fromUtf8(named);
    QCOMPARE(std::size(rows), std::size_t(quindle::InstalledTranslations::Available().size() + 1));
}

void LanguagesTest::conversionAsksForACommonFraction() {
    QFETCH(QString, language);
    QFETCH(QString, named);
    Open(language);
    for (const auto& [question, made] : AllExercises()) {
        if (made.parts.form != quindle::ExerciseForm::PercentToFraction) continue;
        const QString exercise = Wording::Exercise(made.parts);
        QVERIFY2(exercise.contains(named), qPrintable(exercise));
    }
    // The example the description shows reads the same.
    QVERIFY2(Wording::TestExample(3).contains(named), qPrintable(Wording::TestExample(3)));
}

// A full-width mark (，。：（）“”) carries its own room: a space beside
// one, in the window's texts or in a worksheet's steps, opens a gap.
void LanguagesTest::fullWidthPunctuationTakesNoSpaces() {
    QFETCH(QString, language);
    Open(language);
    static const QRegularExpression spaced(QStringLiteral(
        "[ \\x{00A0}][\\x{3000}-\\x{303F}\\x{FF01}-\\x{FF0F}\\x{FF1A}-\\x{FF1F}\\x{201C}\\x{201D}]|"
        "[\\x{3000}-\\x{303F}\\x{FF01}-\\x{FF0F}\\x{FF1A}-\\x{FF1F}][ \\x{00A0}]"));
    QStringList texts;
    for (const auto& [where, text] : ShownTexts()) texts << text;
    std::map<quindle::ExerciseForm, int> perForm;
    for (const auto& [question, made] : AllExercises())
        if (++perForm[made.parts.form] <= 20)
            texts << StepsWording::WorkedSteps(quindle::WorkSteps(made.parts));
    for (const QString& text : texts) {
        // Quotation marks stand inside Latin text too; only a full-width
        // text's own marks count there.
        if (!text.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9FFF}]")))) continue;
        QVERIFY2(!text.contains(spaced), qPrintable(text));
    }
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
