// The window's English wording is the engine's own text, byte for byte, for
// every exercise, verdict and summary; and the desktop's language list picks
// the translation, or English, as a user would expect.
#include "wording.h"

#include <QTest>
#include <QTranslator>

#include "all_exercises.h"
#include "desktop_language.h"
#include "engine/scoring.h"

class WordingTest : public QObject {
    Q_OBJECT

private slots:
    void exercisesAreTheEnginesTexts();
    void verdictsAreTheEnginesTexts();
    void summariesAreTheEnginesTexts();
    void chooseTranslation_data();
    void chooseTranslation();
    void englishInstallsNoTranslator();
};

void WordingTest::exercisesAreTheEnginesTexts() {
    const auto& exercises = quindle_test::AllExercises();
    QVERIFY(exercises.size() > 1000);
    for (const auto& [question, made] : exercises)
        QCOMPARE(Wording::Exercise(made.parts), QString::fromStdString(question));
}

void WordingTest::verdictsAreTheEnginesTexts() {
    using quindle::TestKind;
    for (const auto& [question, made] : quindle_test::AllExercises()) {
        const bool conversion = made.parts.form == quindle::ExerciseForm::PercentToFraction ||
                                made.parts.form == quindle::ExerciseForm::FractionToPercent;
        const TestKind kind = conversion ? TestKind::Conversion : TestKind::Calculation;
        for (const std::string& typed : {made.answer, made.answer + "0", std::string()}) {
            const quindle::Verdict verdict = quindle::CheckAnswer(typed, made.answer, kind);
            QCOMPARE(Wording::Verdict(verdict), QString::fromStdString(verdict.text));
        }
    }
}

void WordingTest::summariesAreTheEnginesTexts() {
    for (std::int32_t questions = 1; questions <= 200; ++questions) {
        for (std::int32_t correct = 0; correct <= questions; ++correct) {
            const quindle::SeriesSummary summary = quindle::EvaluateSeries(correct, questions);
            QCOMPARE(Wording::Summary(summary), QString::fromStdString(summary.text));
        }
    }
}

void WordingTest::chooseTranslation_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    const auto row = [](const char* name, QStringList languages, const char* chosen) {
        QTest::newRow(name) << languages << QString::fromLatin1(chosen);
    };
    row("German of Germany", {"de-DE", "de"}, "de");
    row("German of Switzerland", {"de-CH", "de"}, "de");
    row("region given alone", {"fr-CA"}, "fr");
    row("Brazilian Portuguese", {"pt-BR", "pt"}, "pt_BR");
    row("Portuguese of Portugal takes the Brazilian", {"pt-PT", "pt"}, "pt_BR");
    row("underscore form", {"nl_BE"}, "nl");
    row("English first, then German", {"en-GB", "en", "de"}, "");
    row("German first, then English", {"de", "en"}, "de");
    row("untranslated first, translated next", {"ja-JP", "ja", "it"}, "it");
    row("untranslated only", {"ja-JP", "ja"}, "");
    row("LANG=C", {"C"}, "");
    row("nothing", {}, "");
    row("malformed", {"@@@", "-"}, "");
}

void WordingTest::chooseTranslation() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    const QStringList available = {"de", "es", "fr", "it", "nl", "pt_BR"};
    QCOMPARE(ChooseTranslation(uiLanguages, available), chosen);
}

void WordingTest::englishInstallsNoTranslator() {
    // Every translation the trainer offers is built in, and none is loaded
    // where English leads.
    for (const QString& language : UiTranslators::Available()) {
        QTranslator translation;
        QVERIFY2(translation.load(QStringLiteral(":/i18n/quindle_") + language),
                 qPrintable(language));
    }
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/quindle_de.qm")));
    QVERIFY(german.translate("Wording", "Next") != QLatin1String("Next"));
    UiTranslators translators;
    QCOMPARE(translators.Install({"en-US", "de-DE", "de"}), QString());
    QCOMPARE(QCoreApplication::translate("Wording", "Next"), QStringLiteral("Next"));
}

QTEST_MAIN(WordingTest)
#include "wording_test.moc"
