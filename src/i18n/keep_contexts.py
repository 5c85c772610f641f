#!/usr/bin/python3
"""Keeps the named contexts of a Qt Linguist file and drops every other.

Usage: keep_contexts.py INPUT.ts OUTPUT.ts CONTEXT...
"""

import sys
import xml.etree.ElementTree as ElementTree


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    source, output, kept = argv[1], argv[2], set(argv[3:])
    tree = ElementTree.parse(source)
    root = tree.getroot()
    for context in list(root.findall("context")):
        if context.findtext("name") not in kept:
            root.remove(context)
    with open(output, "wb") as file:
        file.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(file, encoding="utf-8", xml_declaration=False)


if __name__ == "__main__":
    main(sys.argv)
