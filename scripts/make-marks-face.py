#!/usr/bin/env python3
"""Writes Quindle Marks, a face of empty, zero-width glyphs for the invisible
marks that the trainer's texts can hold and none of its faces carries: the
Arabic letter mark, which Arabic number signs hold, and the isolates. With
it, the header the trainer decides by: the marks, and the translations whose
texts hold one.

Asked for a character that no face of a font's fallbacks carries, Qt asks
fontconfig about every installed family before it gives up and draws
nothing. Found in this face, the mark is drawn as nothing at once, and the
text looks exactly as before.

Usage: make-marks-face.py FACE.ttf HEADER.h [quindle_LANGUAGE.ts...]
"""

import os
import re
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

FAMILY = "Quindle Marks"

# Format characters that steer the bidi algorithm and are never drawn, which
# Liberation Sans and DejaVu Sans lack (they carry the older direction marks,
# the embeddings and the joiners themselves).
MARKS = [
    0x061C,  # ARABIC LETTER MARK
    0x2066,  # LEFT-TO-RIGHT ISOLATE
    0x2067,  # RIGHT-TO-LEFT ISOLATE
    0x2068,  # FIRST STRONG ISOLATE
    0x2069,  # POP DIRECTIONAL ISOLATE
]

UNITS_PER_EM = 1000
# Lower and shallower than any face it stands behind, so that a line which
# takes a mark from it is no taller than before.
ASCENT = 500
DESCENT = 100
# Fixed, so that the same sources give the same bytes on every build.
TIMESTAMP = 0


def write_face(path):
    names = [".notdef", "mark", "space"]
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(names)
    # HarfBuzz draws a default-ignorable character as the face's space, with
    # no width; a face without a space would have it drop the mark from the
    # run, and Qt, which expects a glyph for it, then loses the glyphs of the
    # characters that follow.
    cmap = {code: "mark" for code in MARKS}
    cmap[0x0020] = "space"
    builder.setupCharacterMap(cmap)
    builder.setupGlyf({name: TTGlyphPen(None).glyph() for name in names})
    # The marks take no room; .notdef, which no character maps to, and the
    # space, which every face before this one has, take the usual room.
    builder.setupHorizontalMetrics(
        {".notdef": (UNITS_PER_EM // 2, 0), "mark": (0, 0), "space": (UNITS_PER_EM // 4, 0)}
    )
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable(
        {
            "familyName": FAMILY,
            "styleName": "Regular",
            "uniqueFontIdentifier": FAMILY + " Regular",
            "fullName": FAMILY + " Regular",
            "psName": FAMILY.replace(" ", "") + "-Regular",
            "version": "Version 1.0",
        }
    )
    builder.setupOS2(
        sTypoAscender=ASCENT,
        sTypoDescender=-DESCENT,
        sTypoLineGap=0,
        usWinAscent=ASCENT,
        usWinDescent=DESCENT,
        fsType=0,
    )
    builder.setupPost()
    builder.setupHead(created=TIMESTAMP, modified=TIMESTAMP)
    builder.font.recalcTimestamp = False
    builder.save(path)


def holds_mark(text):
    if any(chr(code) in text for code in MARKS):
        return True
    # Linguist writes some characters as references.
    for reference in re.findall(r"&#(x[0-9a-fA-F]+|[0-9]+);", text):
        code = int(reference[1:], 16) if reference[0] == "x" else int(reference)
        if code in MARKS:
            return True
    return False


def language_of(ts_path):
    name = os.path.basename(ts_path)
    return re.fullmatch(r"quindle_(.+)\.ts", name).group(1)


def write_header(path, ts_paths):
    with_marks = []
    for ts_path in ts_paths:
        with open(ts_path, encoding="utf-8") as ts:
            translations = re.findall(r"<translation[^>]*>(.*?)</translation>", ts.read(), re.S)
        if any(holds_mark(text) for text in translations):
            with_marks.append(language_of(ts_path))
    marks = "".join("\\u%04X" % code for code in MARKS)
    languages = ", ".join('"%s"' % language for language in sorted(with_marks))
    with open(path, "w", encoding="utf-8") as header:
        header.write(
            "// Written by make-marks-face.py at build time.\n"
            "#pragma once\n\n"
            "#include <array>\n"
            "#include <string_view>\n\n"
            "namespace quindle::marks_face {\n\n"
            "// The characters of the face, each an empty glyph of no width.\n"
            'inline constexpr std::u16string_view kMarks = u"%s";\n\n'
            "// The translations whose texts hold one of them.\n"
            "inline constexpr std::array<std::string_view, %d> kTranslationsWithMarks{%s};\n\n"
            "}  // namespace quindle::marks_face\n" % (marks, len(with_marks), languages)
        )


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    write_face(sys.argv[1])
    write_header(sys.argv[2], sys.argv[3:])
