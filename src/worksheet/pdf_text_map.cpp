#include "pdf_text_map.h"

#include <QFile>
#include <QString>
#include <optional>

namespace quindle::worksheet {
namespace {

// The blocks of radicals that stand for ideographs: CJK Radicals Supplement
// and Kangxi Radicals.
constexpr char16_t kFirstRadical = 0x2E80;
constexpr char16_t kLastRadical = 0x2FDF;

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The ideograph a radical stands for, where it has one in the first plane.
std::optional<char16_t> IdeographOf(char16_t radical) {
    if (radical < kFirstRadical || radical > kLastRadical) return std::nullopt;
    const QString compatible = QString(QChar(radical)).normalized(QString::NormalizationForm_KC);
    if (compatible.size() != 1 || compatible.front().unicode() == radical) return std::nullopt;
    return compatible.front().unicode();
}

// A text map (a ToUnicode CMap) read token by token. Its sections pair
// glyph codes with texts: "n beginbfchar", then n pairs <code> <text>;
// "n beginbfrange", then n ranges <first> <last> and either one text, which
// counts up along the range, or an array of texts, one a code.
class TextMap {
public:
    TextMap(char* begin, char* end) : at_(begin), end_(end) {}

    // Renames the radicals among the texts; returns whether any was.
    bool Rename() {
        bool renamed = false;
        for (Token token = Next(); token.begin; token = Next()) {
            if (Is(token, "beginbfchar")) renamed |= RenamePairs();
            if (Is(token, "beginbfrange")) renamed |= RenameRanges();
        }
        return renamed;
    }

private:
    struct Token {
        char* begin = nullptr;
        char* end = nullptr;
    };

    static QByteArrayView View(const Token& token) {
        return QByteArrayView(token.begin, token.end - token.begin);
    }
    static bool Is(const Token& token, const char* word) { return View(token) == word; }
    static bool IsHex(const Token& token) { return *token.begin == '<'; }

    // The next word, hex string ("<2F47>"), or bracket; none at the end.
    Token Next() {
        while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
        if (at_ == end_) return {};
        char* begin = at_;
        if (*at_ == '[' || *at_ == ']') return {begin, ++at_};
        if (*at_ == '<') {
            while (at_ < end_ && *at_ != '>') ++at_;
            if (at_ < end_) ++at_;
            return {begin, at_};
        }
        while (at_ < end_ && *at_ != ' ' && *at_ != '\n' && *at_ != '\r' && *at_ != '\t' &&
               *at_ != '<' && *at_ != '[' && *at_ != ']')
            ++at_;
        return {begin, at_};
    }

    // A text of one code unit that is a radical, rewritten as its ideograph.
    static bool RenameText(const Token& text) {
        if (text.end - text.begin != 6 || !IsHex(text)) return false;
        for (const char* c = text.begin + 1; c < text.begin + 5; ++c)
            if (!IsHexDigit(*c)) return false;
        bool ok = false;
        const auto unit = static_cast<char16_t>(QByteArray(text.begin + 1, 4).toUInt(&ok, 16));
        const std::optional<char16_t> ideograph = IdeographOf(unit);
        if (!ok || !ideograph) return false;
        const QByteArray digits =
            QByteArray::number(*ideograph, 16).toUpper().rightJustified(4, '0');
        std::copy(digits.begin(), digits.end(), text.begin + 1);
        return true;
    }

    bool RenamePairs() {
        bool renamed = false;
        for (Token code = Next(); code.begin && IsHex(code); code = Next())
            if (const Token text = Next(); text.begin) renamed |= RenameText(text);
        return renamed;
    }

    bool RenameRanges() {
        bool renamed = false;
        for (Token first = Next(); first.begin && IsHex(first); first = Next()) {
            const Token last = Next();
            const Token text = Next();
            if (!last.begin || !text.begin) break;
            if (Is(text, "[")) {
                for (Token each = Next(); each.begin && !Is(each, "]"); each = Next())
                    renamed |= RenameText(each);
            } else if (View(first) == View(last)) {
                // A range of more codes counts its text up, which the
                // ideographs do not; it keeps its radicals.
                renamed |= RenameText(text);
            }
        }
        return renamed;
    }

    char* at_;
    char* end_;
};

// The object numbers the fonts name their text maps by ("/ToUnicode 28 0 R").
QList<int> TextMapObjects(const QByteArray& pdf) {
    static const QByteArray key("/ToUnicode ");
    QList<int> objects;
    for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + 1)) {
        const qsizetype begin = at + key.size();
        bool ok = false;
        const int object = pdf.mid(begin, pdf.indexOf(' ', begin) - begin).toInt(&ok);
        if (ok) objects << object;
    }
    return objects;
}

// Where object `object` begins, from the file's cross-reference table: the
// offset "startxref" names at the end, then "xref", "0 n" and a line of 20
// bytes an object, its offset first.
std::optional<qsizetype> ObjectOffset(const QByteArray& pdf, int object) {
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (start < 0) return std::nullopt;
    bool ok = false;
    const qsizetype table =
        pdf.mid(start + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || !pdf.mid(table).startsWith("xref")) return std::nullopt;
    const qsizetype subsection = pdf.indexOf('\n', table) + 1;
    const qsizetype entries = pdf.indexOf('\n', subsection) + 1;
    const QList<QByteArray> range = pdf.mid(subsection, entries - subsection).trimmed().split(' ');
    if (range.size() != 2 || range[0] != "0" || object < 0 || object >= range[1].toInt())
        return std::nullopt;
    const qsizetype offset = pdf.mid(entries + 20 * qsizetype(object), 10).toLongLong(&ok);
    if (!ok || !pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj"))
        return std::nullopt;
    return offset;
}

}  // namespace

bool NameRadicalsByIdeographs(QByteArray& pdf) {
    bool renamed = false;
    for (const int object : TextMapObjects(pdf)) {
        const std::optional<qsizetype> header = ObjectOffset(pdf, object);
        if (!header) continue;
        const qsizetype stream = pdf.indexOf("stream\n", *header);
        const qsizetype end = pdf.indexOf("endstream", stream);
        if (stream < 0 || end < 0) continue;
        // A compressed map would have to be unpacked; Qt writes them plain.
        if (pdf.mid(*header, stream - *header).contains("/Filter")) continue;
        char* data = pdf.data();
        renamed |= TextMap(data + stream + 7, data + end).Rename();
    }
    return renamed;
}

bool NameRadicalsByIdeographsIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray pdf = file.readAll();
    if (!NameRadicalsByIdeographs(pdf)) return true;
    return file.seek(0) && file.write(pdf) == pdf.size() && file.flush();
}

}  // namespace quindle::worksheet
