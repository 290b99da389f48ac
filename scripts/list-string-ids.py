#!/usr/bin/env python3
"""Developer aid: list the string ids a design document names, with their quoted texts,
and compare them with the table in src/resources/StringTable.cpp.

Usage: list-string-ids.py DOCUMENT [--table src/resources/StringTable.cpp]

Not used by the build or the tests. Reads the document as plain text, finds pairs of a
number in the string-id range and a quoted text next to it, and reports:
  - every id with the texts found for it (more than one distinct text = a conflict);
  - numbers of the range seen without any text next to them;
  - with --table, ids missing from the table, ids only in the table, and texts that differ.
"""
import argparse
import re
import sys
from collections import defaultdict

QUOTED = r'"((?:[^"\\]|\\.)*)"'
ID = r'\b(3[23]\d{3}|135)\b'
# id then text: 32814 "Transfer", string 32814 "Transfer", 32814: "Transfer"; not a menu
# command ("command 32774 "Import"")
ID_THEN_TEXT = re.compile(r'(?<!command )' + ID + r'\s*:?\s*' + QUOTED)
# text then id: "Transfer" (32814), "Transfer" (string 32814), "Transfer", 32814; not the
# last name before a range ("December", 32979–32990)
TEXT_THEN_ID = re.compile(QUOTED + r'\s*(?:\((?:string\s+)?|,\s*)' + ID + r'\b(?!\s*[–-])')
ANY_ID = re.compile(r'\b(3[23]\d{3})\b')
RANGE = re.compile(r'\b(3[23]\d{3})\s*[–-]\s*(3[23]\d{3})\b')

ESCAPES = {'n': '\n', 'r': '\r', 't': '\t', '\\': '\\', '"': '"'}


def unescape(text):
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), '\\' + m.group(1)), text)


def scan_document(path):
    found = defaultdict(lambda: defaultdict(list))
    bare = defaultdict(list)
    with open(path, encoding='utf-8') as doc:
        for number, line in enumerate(doc, 1):
            paired = set()
            for m in ID_THEN_TEXT.finditer(line):
                found[int(m.group(1))][unescape(m.group(2))].append(number)
                paired.add(m.group(1))
            for m in TEXT_THEN_ID.finditer(line):
                found[int(m.group(2))][unescape(m.group(1))].append(number)
                paired.add(m.group(2))
            for m in RANGE.finditer(line):
                paired.update((m.group(1), m.group(2)))
                bare['range %s-%s' % (m.group(1), m.group(2))].append(number)
            for m in ANY_ID.finditer(line):
                if m.group(1) not in paired:
                    bare[int(m.group(1))].append(number)
    return found, bare


def scan_table(path):
    entry = re.compile(r'\{\s*(\d+)\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\}')
    table = {}
    with open(path, encoding='utf-8') as source:
        text = source.read()
    for m in entry.finditer(text):
        parts = re.findall(QUOTED, m.group(2))
        table[int(m.group(1))] = unescape(''.join(parts))
    return table


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('document')
    parser.add_argument('--table')
    args = parser.parse_args()

    found, bare = scan_document(args.document)
    for ident in sorted(found):
        texts = found[ident]
        mark = '  CONFLICT' if len(texts) > 1 else ''
        for text, lines in texts.items():
            print('%6d %-60r lines %s%s' % (ident, text, ','.join(map(str, lines)), mark))
    print('\nNumbers without a text next to them (check by hand):')
    for key in sorted(bare, key=str):
        if key not in found:
            print('  %s at lines %s' % (key, ','.join(map(str, bare[key]))))

    if not args.table:
        return 0
    table = scan_table(args.table)
    print('\nTable has %d ids; the document pairs %d ids with a text.' % (len(table), len(found)))
    for ident in sorted(found):
        if ident not in table:
            print('  missing from table: %d' % ident)
        elif table[ident] not in found[ident]:
            print('  differs: %d table %r document %r' % (ident, table[ident], list(found[ident])))
    for ident in sorted(set(table) - set(found)):
        print('  only in table (derived or from a range): %d %r' % (ident, table[ident]))
    return 0


if __name__ == '__main__':
    sys.exit(main())
