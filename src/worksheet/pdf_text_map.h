// The text a PDF reader copies, searches and reads aloud from a sheet.
#pragma once

#include <QByteArray>

namespace quindle::worksheet {

// Where a face draws a CJK radical and the ideograph it stands for with one
// glyph (IPAexGothic draws 日 and ⽇ alike), Qt's PDF writer gives that glyph
// the lowest code point that reaches it as its text, the radical, so a
// Japanese sheet's "日付" copies and searches as "⽇付". This names each such
// glyph by its ideograph instead (the radical's compatibility form) in the
// text maps of `pdf`, a file Qt's PDF writer wrote, in place: each code keeps
// its length, so no offset the file records moves. Returns whether it
// changed anything.
bool NameRadicalsByIdeographs(QByteArray& pdf);

// The same for the PDF file at `path`; false where it cannot be read or
// written back.
bool NameRadicalsByIdeographsIn(const QString& path);

}  // namespace quindle::worksheet
