// Cuts of the Chinese, Japanese, Korean and Arabic-script faces down to the
// characters the trainer shows, which a start-up in those languages reads its
// glyphs from instead of a face of five or six megabytes (or, for Arabic and
// Persian, from pages spread over DejaVu Sans and its bold). Most are compiled
// in; a cut of a face whose licence asks for a file of its own is one,
// installed beside the program, and where it is missing its whole face draws
// as before.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quindle {

// Gives Qt, once, the cut the build made for `language`, if any. Call it
// before the first text is measured: a face added after Qt has read the
// installed ones has it read them all again.
void LoadFaceCut(QLocale::Language language);

// `faces` with the family of the cut for `language` right ahead of the face it
// was cut from, which still draws any character the cut lacks (loading the
// cut first if need be); `faces` as it is in a language with no cut.
QStringList WithFaceCut(QStringList faces, QLocale::Language language);

// The family of the cut of `face` for `language`, or an empty string where
// the build made none.
QString FaceCutFamily(QLocale::Language language, const QString& face);

// Whether the build cut any face for `language`.
bool HasFaceCut(QLocale::Language language);

// Whether the cuts Qt has taken for `language` carry the invisible marks of
// the marks face (marks_face.h), each as it has them: there is at least one,
// and every one does. The language's letters then come from a cut, whose
// marks are found without a face of their own.
bool FaceCutsHoldMarks(QLocale::Language language);

namespace detail {

// One face of a cut: the language as the translation files name it, the
// names of the family it was cut from (UTF-8, one a line, the English first),
// the cut's own family and its font file, compiled in from `data` to `end`,
// or else the name of a file of its own in the folder of faces beside the
// program (FaceCutFile), and whether it carries the marks face's invisible
// marks.
struct FaceCut {
    const char* language;
    const char* faceNames;
    const char* family;
    const char* data;
    const char* end;
    const char* file;
    bool holdsMarks;
};

// Where the trainer looks for the file of `cut`, or an empty string for a
// cut compiled in.
QString FaceCutFile(const FaceCut& cut);

// Ends with an entry of null pointers.
extern const FaceCut kFaceCuts[];

}  // namespace detail

}  // namespace quindle
