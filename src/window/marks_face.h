// The face that carries the invisible marks no other face of the trainer has.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quindle {

// The family of the face compiled into the trainer: empty glyphs of no width
// for the Arabic letter mark, which Arabic number signs hold, and the
// isolates.
QString MarksFaceFamily();

// The marks the face carries.
QString MarksFaceCharacters();

// Whether the window's texts, in the translation of `locale`'s language and
// with that locale's numbers, hold one of the face's marks.
bool TextsHoldMarks(const QLocale& locale);

// Makes the face known to Qt and fontconfig for this process. Call it before
// the font database is first read: a face added later makes Qt read every
// installed face anew. A language whose cuts carry the marks
// (FaceCutsHoldMarks in face_cuts.h) draws them from its cuts instead.
void LoadMarksFace();

// `faces` with the marks face right after the face of `language`'s script,
// once the face is loaded; `faces` as they are before that.
QStringList WithMarksFace(QStringList faces, QLocale::Language language);

}  // namespace quindle
