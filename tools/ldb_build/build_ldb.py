#!/usr/bin/env python3
"""Writes the language database "language.ldb" from the harvested template list and the
translation sources in translations/*.txt.

A translation source holds one language:

    language <id>
    # comment
    template <the template as in the list, a line break written as \\n>
    text <the translation>

Entries are separated by blank lines. In a text, <N> marks the place of the template's
N-th argument (1-based, in template order); grammar tags stand in braces around the
marks; \\n is a line break. Sources are UTF-8 and are stored in cp1252. English is the
language of the keys and needs no source.
"""
import argparse
import glob
import os
import re
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ldb_harvest"))
import harvest  # noqa: E402

KEY_SIZE, FORMAT_SIZE, TEXT_SIZE, ORDER_COUNT, MAX_COLUMNS = 550, 30, 550, 10, 11
MARK = "\x08"
TRAILER_NATIVE = 0xF2FFFFF2


class BuildError(Exception):
    pass


def read_list(path):
    entries = []
    with open(path, encoding="latin-1") as h:
        for n, line in enumerate(h, 1):
            line = line.rstrip("\n")
            if not line:
                continue
            if "\t" not in line:
                raise BuildError("%s:%d: not a template line" % (path, n))
            fmt, key = line.split("\t", 1)
            entries.append((fmt, key))
    return entries


def parse_text(text, placeholders, where):
    out, order = [], []
    i = 0
    while i < len(text):
        m = re.match(r"<(\d+)>", text[i:])
        if m:
            n = int(m.group(1))
            if not 1 <= n <= placeholders:
                raise BuildError("%s: mark <%d> names no argument (the template has %d)" % (where, n, placeholders))
            out.append(MARK)
            order.append(n - 1)
            i += len(m.group(0))
            continue
        if text.startswith("\\n", i):
            out.append("\n")
            i += 2
            continue
        out.append(text[i])
        i += 1
    if len(order) > ORDER_COUNT:
        raise BuildError("%s: more than %d marks" % (where, ORDER_COUNT))
    try:
        data = "".join(out).encode("cp1252")
    except UnicodeEncodeError:
        raise BuildError("%s: text has a character outside cp1252" % where)
    if len(data) >= TEXT_SIZE:
        raise BuildError("%s: text longer than %d bytes" % (where, TEXT_SIZE - 1))
    return data, order + [0] * (ORDER_COUNT - len(order))


def read_translations(path, keys):
    """Returns (language id, {lookup form: (text bytes, order)})."""
    language, entries, current = None, {}, {}
    with open(path, encoding="utf-8") as h:
        lines = h.read().split("\n")
    lines.append("")
    for n, raw in enumerate(lines, 1):
        line = raw.rstrip("\r")
        where = "%s:%d" % (os.path.basename(path), n)
        if line.startswith("#"):
            continue
        if not line.strip():
            if current:
                if "template" not in current or "text" not in current:
                    raise BuildError("%s: entry needs a template and a text" % where)
                look = harvest.lookup_form(current["template"])
                if look not in keys:
                    print("ldb_build: warning: %s: template not in our sources: %r" % (where, current["template"]),
                          file=sys.stderr)
                else:
                    fmt = keys[look]
                    placeholders = 0 if fmt == "" else fmt.count("~") + 1
                    if look in entries:
                        raise BuildError("%s: second translation of %r" % (where, current["template"]))
                    entries[look] = parse_text(current["text"], placeholders, where)
                current = {}
            continue
        word, _, rest = line.partition(" ")
        if word == "language":
            language = int(rest)
        elif word in ("template", "text"):
            current[word] = rest
        else:
            raise BuildError("%s: unknown line %r" % (where, line))
    if language is None or language <= 0:
        raise BuildError("%s: needs a language id other than English" % path)
    return language, entries


def fixed(data, size):
    return data + b"\0" * (size - len(data))


def build(list_path, translation_dir, out_path):
    entries = read_list(list_path)
    keys = {harvest.lookup_form(key): fmt for fmt, key in entries}
    columns = []
    for path in sorted(glob.glob(os.path.join(translation_dir, "*.txt"))):
        columns.append(read_translations(path, keys))
    columns.sort(key=lambda c: c[0])
    ids = [0] + [c[0] for c in columns]
    if len(set(ids)) != len(ids) or len(ids) > MAX_COLUMNS:
        raise BuildError("language ids must be unique and at most %d columns" % MAX_COLUMNS)
    order = "<" if sys.byteorder == "little" else ">"
    out = bytearray(struct.pack(order + "3i", 1, len(entries), len(ids)))
    out += struct.pack(order + "%di" % len(ids), *ids)
    for fmt, key in entries:
        out += fixed(key.encode("latin-1"), KEY_SIZE)
        out += fixed(fmt.encode("latin-1"), FORMAT_SIZE)
        look = harvest.lookup_form(key)
        for _, table in columns:
            text, marks = table.get(look, (b"", [0] * ORDER_COUNT))
            out += fixed(text, TEXT_SIZE)
            out += struct.pack(order + "%di" % ORDER_COUNT, *marks)
    out += struct.pack(order + "I", TRAILER_NATIVE)
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    tmp = out_path + ".tmp"
    with open(tmp, "wb") as h:
        h.write(out)
    os.replace(tmp, out_path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--list", required=True)
    ap.add_argument("--translations", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    try:
        build(a.list, a.translations, a.out)
    except BuildError as e:
        print("ldb_build: error: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
