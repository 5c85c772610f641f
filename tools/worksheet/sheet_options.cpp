#include "sheet_options.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <limits>

#include "engine/distinct_exercises.h"

namespace quindle::worksheet {
namespace {

// Plain decimal digits only, as quindle-sample takes them: no sign, no
// spaces, no other base.
std::optional<std::uint64_t> Digits(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,20}$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<std::int32_t> OneOf(const QString& text, std::initializer_list<std::int32_t> values) {
    const auto value = Digits(text);
    for (std::int32_t allowed : values)
        if (value && *value == static_cast<std::uint64_t>(allowed)) return allowed;
    return std::nullopt;
}

QString Bad(const QString& option, const QString& value, const char* allowed) {
    return QStringLiteral("quindle-worksheet: %1 %2: %3")
        .arg(option, value, QLatin1String(allowed));
}

// Applies one option with its value; the problem, or nothing.
std::optional<QString> Apply(SheetOptions& options, const QString& option, const QString& value) {
    if (option == QLatin1String("--test")) {
        const auto kind = OneOf(value, {1, 2, 3});
        if (!kind) return Bad(option, value, "the test is 1, 2 or 3");
        options.kind = *kind;
    } else if (option == QLatin1String("--count")) {
        const auto count = Digits(value);
        if (!count || *count < 1 || *count > kMostExercises)
            return Bad(option, value, "the count is 1 to 1000");
        options.count = static_cast<std::int32_t>(*count);
    } else if (option == QLatin1String("--numbers")) {
        const auto limit = OneOf(value, {1000, 100});
        if (!limit) return Bad(option, value, "the numbers limit is 1000 or 100");
        options.maxNumber = *limit;
    } else if (option == QLatin1String("--percentages")) {
        const auto limit = OneOf(value, {400, 100});
        if (!limit) return Bad(option, value, "the percentages limit is 400 or 100");
        options.maxPercent = *limit;
    } else if (option == QLatin1String("--seed")) {
        const auto seed = Digits(value);
        if (!seed || *seed > std::numeric_limits<std::uint32_t>::max())
            return Bad(option, value, "the seed is 0 to 4294967295");
        options.seed = static_cast<std::uint32_t>(*seed);
    } else if (option == QLatin1String("--title")) {
        options.title = value;
    } else if (option == QLatin1String("--paper")) {
        const auto paper = PaperNamed(value);
        if (!paper) return Bad(option, value, "the paper is a4 or letter");
        options.paper = *paper;
    } else {
        options.output = value;
    }
    return std::nullopt;
}

// Whether a file can be made in the folder, found out by making one: the
// permission bits do not tell for root, nor on a read-only or virtual file
// system.
bool CanCreateIn(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.quindle-worksheet-XXXXXX"));
    return probe.open();
}

}  // namespace

std::optional<SheetFormat> FormatOf(const QString& output) {
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix == QLatin1String("pdf")) return SheetFormat::Pdf;
    if (suffix == QLatin1String("html")) return SheetFormat::Html;
    return std::nullopt;
}

std::optional<QString> ProblemWith(const SheetOptions& options) {
    const std::int32_t most = DistinctExerciseCount(static_cast<TestKind>(options.kind),
                                                    options.maxNumber, options.maxPercent);
    if (options.count > most)
        return QStringLiteral(
                   "quindle-worksheet: --count %1: this test makes at most %2 different exercises")
            .arg(options.count)
            .arg(most);
    if (options.title.toUcs4().size() > kLongestTitle)
        return QStringLiteral("quindle-worksheet: --title: at most %1 characters")
            .arg(kLongestTitle);
    if (options.output.isEmpty())
        return QStringLiteral("quindle-worksheet: --output FILE is missing");
    if (!FormatOf(options.output))
        return QStringLiteral("quindle-worksheet: --output %1: the file ends in .pdf or .html")
            .arg(options.output);
    const QFileInfo file(options.output);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("quindle-worksheet: --output %1: no folder %2")
            .arg(options.output, folder.filePath());
    if (!CanCreateIn(folder.filePath()) || (file.exists() && (file.isDir() || !file.isWritable())))
        return QStringLiteral("quindle-worksheet: --output %1: cannot be written")
            .arg(options.output);
    return std::nullopt;
}

std::variant<SheetOptions, QString> ParseCommandLine(const QStringList& arguments,
                                                     std::uint32_t defaultSeed,
                                                     Paper defaultPaper) {
    SheetOptions options;
    options.seed = defaultSeed;
    options.paper = defaultPaper;
    static const QStringList withValue = {
        QStringLiteral("--test"),        QStringLiteral("--count"), QStringLiteral("--numbers"),
        QStringLiteral("--percentages"), QStringLiteral("--seed"),  QStringLiteral("--title"),
        QStringLiteral("--paper"),       QStringLiteral("--output")};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (option == QLatin1String("--no-answers")) {
            options.answers = false;
            continue;
        }
        if (!withValue.contains(option))
            return QStringLiteral("quindle-worksheet: unknown option %1").arg(option);
        if (i + 1 >= arguments.size() || (option != QLatin1String("--title") &&
                                          arguments[i + 1].startsWith(QLatin1String("--"))))
            return QStringLiteral("quindle-worksheet: %1 needs a value").arg(option);
        if (auto problem = Apply(options, option, arguments[++i])) return *problem;
    }
    if (auto problem = ProblemWith(options)) return *problem;
    options.format = *FormatOf(options.output);
    return options;
}

}  // namespace quindle::worksheet
