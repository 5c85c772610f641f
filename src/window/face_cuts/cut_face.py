#!/usr/bin/python3
"""Cuts a face down to the characters the trainer shows in one language.

A start-up in Chinese, Japanese or Korean draws some forty characters of a
face of five or six megabytes (one in Arabic or Persian a few dozen letters
of DejaVu Sans and its bold, 700 KB each). Each glyph it reads maps the 64
KiB around it, and the glyphs of a whole face lie far apart, so nearly all
of the file ends up resident. The cut holds the same glyphs, outlines, hints and metrics for
the characters the trainer may draw without the user typing: the texts of its
translation, Qt's own texts it shows (context menu, message boxes, dialogs),
printable ASCII, the accented letters fontconfig counts an English face by,
and the characters FreeType's auto-hinter measures the face from. Those last
keep the hinting, and so every pixel, as the full face has them. The cut goes by a family name of its own, so the full face still
follows it for any other character.

With --marks MARKS_FACE the cut also carries the invisible marks of the
trainer's marks face (make-marks-face.py) that the face lacks, as the marks
face has them: empty glyphs of no width. A language that draws its letters
from the cut then finds its marks in the same face, and needs no face and
font engine of their own for them; HarfBuzz draws such a mark as the cut's
space, which every cut has (printable ASCII).

Usage: cut_face.py [--marks MARKS_FACE] FACE INDEX FAMILY OUTPUT TEXT_FILE...
TEXT_FILE is a Qt Linguist file (.ts) whose translations are taken, or a
plain UTF-8 file whose every character is taken.
"""

import copy
import io
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.sfnt import SFNTReader, SFNTWriter
from fontTools.ttLib.ttFont import sortedTagList

# The name records that say which family and face this is; the copyright,
# licence and vendor records stay as the face has them.
FAMILY_NAME_IDS = (1, 3, 4, 6, 16, 17, 21, 22)


# The accented letters that, beside A to Z, make fontconfig count a face as
# one for English. Qt counts a face so listed as drawing Latin and gives it a
# single font engine for every script it draws at a size; a cut without them
# got one engine for its Latin letters and another, with a second fontconfig
# match and glyph cache, for the language's own script.
ENGLISH_LETTERS = "\u00c0\u00c7\u00c8\u00c9\u00ca\u00cb\u00cf\u00d1\u00d4\u00d6\u00e0\u00e7\u00e8\u00e9\u00ea\u00eb\u00ef\u00f1\u00f4\u00f6"


def translated_characters(path):
    characters = set()
    for element in ElementTree.parse(path).iter():
        if element.tag not in ("translation", "numerusform"):
            continue
        if element.tag == "translation" and element.get("type") in ("obsolete", "vanished"):
            continue
        characters.update("".join(element.itertext()))
    return characters


def text_characters(path):
    if path.endswith(".ts"):
        return translated_characters(path)
    with open(path, encoding="utf-8") as text:
        return {c for c in text.read() if c not in "\n\r\t"}


def rename(font, family):
    """Names the cut `family` in every record that names the face, and in no
    other language, so that fontconfig and Qt know it by that name alone."""
    table = font["name"]
    style = table.getDebugName(2) or "Regular"
    table.names = [record for record in table.names if record.nameID not in FAMILY_NAME_IDS]
    postscript = (family + "-" + style).replace(" ", "")
    for name_id, text in ((1, family), (3, postscript), (4, family + " " + style), (6, postscript)):
        table.setName(text, name_id, 3, 1, 0x409)
    table.setName(style, 2, 3, 1, 0x409)


def marks_of(path):
    """The characters of the marks face drawn as empty glyphs of no width."""
    marks = TTFont(path)
    metrics = marks["hmtx"].metrics
    glyphs = marks["glyf"]
    return sorted(
        code
        for code, name in marks.getBestCmap().items()
        if metrics[name][0] == 0 and glyphs[name].numberOfContours == 0
    )


def add_marks(font, marks):
    """Adds each of `marks` the face lacks as an empty glyph of no width,
    mapped in every Unicode character map of the face. The glyphs go last, so
    every other glyph keeps its index, and the tables that list each glyph
    get an entry for them."""
    cmap = font.getBestCmap()
    missing = [code for code in marks if code not in cmap]
    if not missing:
        return
    order = font.getGlyphOrder()
    names = ["uni%04X" % code for code in missing]
    glyf = font["glyf"]
    for code, name in zip(missing, names):
        glyf.glyphs[name] = TTGlyphPen(None).glyph()
        font["hmtx"].metrics[name] = (0, 0)
        for table in font["cmap"].tables:
            if table.isUnicode():
                table.cmap[code] = name
    font.setGlyphOrder(order + names)
    glyf.glyphOrder = order + names
    if "hdmx" in font:
        for widths in font["hdmx"].hdmx.values():
            for name in names:
                widths[name] = 0
    if "LTSH" in font:
        for name in names:
            font["LTSH"].yPels[name] = 1
    font["maxp"].numGlyphs = len(order) + len(names)


# Unicode's presentation forms: the alphabetic ones (the Latin ligatures
# among them) and the Arabic ones, A and B.
PRESENTATION_FORMS = (range(0xFB00, 0xFE00), range(0xFE70, 0xFF00))


def characters_of_kept_glyphs(font, options, wanted):
    """`wanted`, as far as the face has them, and the presentation forms the
    face maps to a glyph the cut keeps. The shaper reaches the joined forms
    of Arabic letters and the Latin ligatures (ff, fi) through the layout
    tables, but the face also maps them from the presentation forms, and
    FreeType's auto-hinter sorts each glyph into a script by the characters
    mapped to it: without them the forms would be hinted as no script's, and
    drawn a pixel otherwise."""
    cmap = font.getBestCmap()
    unicodes = {code for code in wanted if code in cmap}
    forms = {code: name for code, name in cmap.items() if any(code in r for r in PRESENTATION_FORMS)}
    while True:
        kept = set(cut_glyphs(font, options, unicodes))
        more = {code for code, name in forms.items() if name in kept} - unicodes
        if not more:
            return sorted(unicodes)
        unicodes |= more


def cut_glyphs(font, options, unicodes):
    """The names of the glyphs a cut to `unicodes` keeps."""
    probe = copy.deepcopy(font)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=sorted(unicodes))
    cutter.subset(probe)
    return probe.getGlyphOrder()


def main(argv):
    arguments = argv[1:]
    marks = []
    if arguments[:1] == ["--marks"] and len(arguments) > 1:
        marks = marks_of(arguments[1])
        arguments = arguments[2:]
    if len(arguments) < 5:
        sys.exit(__doc__)
    face, index, family, output = arguments[0], int(arguments[1]), arguments[2], arguments[3]
    wanted = {chr(c) for c in range(0x20, 0x7F)} | set(ENGLISH_LETTERS)
    for path in arguments[4:]:
        wanted |= text_characters(path)

    options = subset.Options()
    options.font_number = index
    # Everything the renderer reads stays as it is: the hinting programs and
    # tables, the OpenType features a text is shaped with unasked (fontTools'
    # default list; alternates such as old or traditional forms go), the
    # metrics tables and the ranges Qt and fontconfig read the scripts of the
    # face from. The font editor's sources of the hints (VTT's TSI tables)
    # and the signature go, as no renderer reads them.
    options.hinting = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.recalc_bounds = False
    options.recalc_timestamp = False
    options.prune_unicode_ranges = False
    options.drop_tables = ["DSIG", "TSI0", "TSI1", "TSI2", "TSI3", "TSI5", "TSIB", "TSIC", "TSID",
                           "TSIJ", "TSIP", "TSIS", "TSIV"]
    options.passthrough_tables = True

    font = TTFont(face, fontNumber=index, recalcBBoxes=False, recalcTimestamp=False, lazy=False)
    unicodes = characters_of_kept_glyphs(font, options, {ord(c) for c in wanted})
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=unicodes)
    cutter.subset(font)
    add_marks(font, marks)
    rename(font, family)
    save_glyphs_last(font, output)


def save_glyphs_last(font, output):
    """Writes the outlines after every other table. Qt and fontconfig read
    the small tables (character map, metrics, names, layout) as soon as the
    cut is loaded, and each read maps the 64 KiB around it: together at the
    front of the file they take one or two such reads, not one at each end of
    the outlines."""
    # fontTools compiles the tables in the order their sizes and offsets
    # depend on each other; only their places in the file change here.
    compiled = io.BytesIO()
    font.save(compiled, reorderTables=True)
    compiled.seek(0)
    reader = SFNTReader(compiled)
    tags = sortedTagList(reader.keys())
    order = [tag for tag in tags if tag != "glyf"] + [tag for tag in tags if tag == "glyf"]
    with open(output, "wb") as file:
        writer = SFNTWriter(file, len(order), reader.sfntVersion)
        for tag in order:
            writer[tag] = reader[tag]
        writer.close()


if __name__ == "__main__":
    main(sys.argv)
