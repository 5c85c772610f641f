#!/usr/bin/python3
"""Keeps the named messages of a Qt Linguist file and drops every other.

Usage: keep_messages.py INPUT.ts OUTPUT.ts CONTEXT|SOURCE...
"""

import sys
import xml.etree.ElementTree as ElementTree


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    source, output = argv[1], argv[2]
    kept = {tuple(message.split("|", 1)) for message in argv[3:]}
    tree = ElementTree.parse(source)
    root = tree.getroot()
    for context in list(root.findall("context")):
        name = context.findtext("name")
        for message in list(context.findall("message")):
            if (name, message.findtext("source")) not in kept:
                context.remove(message)
        if context.find("message") is None:
            root.remove(context)
    with open(output, "wb") as file:
        file.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(file, encoding="utf-8", xml_declaration=False)


if __name__ == "__main__":
    main(sys.argv)
