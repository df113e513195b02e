#!/usr/bin/env python3
"""Qualifies every use of an index global (database/index_globals.h) as idx::NAME.

The index globals live in namespace idx. This rewrites the C++ sources of the
repository so that each bare use of one in code becomes idx::NAME. It leaves
alone: comments, string and character literals, names already qualified or
reached as members (after ::, . or ->), operands of # and ##, the arguments of
the key-table macros (their names are stringified into the missing-record
report), enumerator lists, and everything inside a `namespace idx { ... }`
block. A class that shares a global's name (FRIENDLY) keeps it where it names
the class: `class NAME`, `NAME::`, `~NAME` and inside the class's own scope
(its body and its members' bodies); there a global written ::NAME becomes
idx::NAME. Running it twice changes nothing the second time.

Usage: tools/qualify_index_globals.py [--check] [--root DIR] [FILE ...]
  --check  change nothing; list the files that would change and exit 1 if any
  FILE     only these files (default: every C++ source under the root)
"""
import argparse
import os
import re
import sys

HEADER = os.path.join("database", "index_globals.h")
SCOPE = "idx"
# Macros whose arguments are bare index-global names by design.
KEY_MACROS = {"INDEX_KEY", "INDEX_KEY_UNCHECKED", "INDEX_KEY_BOUND"}
SOURCE_EXTS = (".cpp", ".cc", ".cxx", ".h", ".hh", ".hpp", ".inc", ".ipp", ".inl")
SKIP_DIRS = {".git", "corpus"}

IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
PP_NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*")
RAW_PREFIX = re.compile(r"(?:u8|u|U|L)?R\"([^()\\\s]{0,16})\(")
STR_PREFIX = re.compile(r"(?:u8|u|U|L)?([\"'])")
PUNCT3 = ("->*", "<=>", "<<=", ">>=", "...")
PUNCT2 = ("::", "->", "##", "++", "--", "<<", ">>", "<=", ">=", "==", "!=", "&&", "||",
          "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", ".*")


def logical_line_end(text, pos):
    """The end of the line at pos, lines ended by a backslash joined to the next."""
    while True:
        k = text.find("\n", pos)
        if k == -1:
            return len(text)
        j = k - 2 if k > 0 and text[k - 1] == "\r" else k - 1
        if j < 0 or text[j] != "\\":
            return k
        pos = k + 1


def tokens(text):
    """Yields (kind, start, end) over text; kind is 'id', 'punct', 'skip' (comment,
    literal, number) or 'ws'."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c in " \t\r\n\f\v":
            j = i + 1
            while j < n and text[j] in " \t\r\n\f\v":
                j += 1
            yield "ws", i, j
            i = j
            continue
        if c == "\\" and i + 1 < n and text[i + 1] in "\r\n":  # line splice
            yield "ws", i, i + 1
            i += 1
            continue
        if text.startswith("//", i):
            j = logical_line_end(text, i)  # a backslash at the end continues the comment
            yield "skip", i, j
            i = j
            continue
        if text.startswith("/*", i):
            k = text.find("*/", i + 2)
            j = n if k == -1 else k + 2
            yield "skip", i, j
            i = j
            continue
        m = RAW_PREFIX.match(text, i)
        if m:
            end = ")" + m.group(1) + '"'
            k = text.find(end, m.end())
            j = n if k == -1 else k + len(end)
            yield "skip", i, j
            i = j
            continue
        m = STR_PREFIX.match(text, i)
        if m:
            quote = m.group(1)
            j = m.end()
            while j < n and text[j] != quote and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            yield "skip", i, j
            i = j
            continue
        m = PP_NUMBER.match(text, i)
        if m:
            yield "skip", i, m.end()
            i = m.end()
            continue
        m = IDENT.match(text, i)
        if m:
            yield "id", i, m.end()
            i = m.end()
            continue
        for p in PUNCT3 + PUNCT2:
            if text.startswith(p, i):
                yield "punct", i, i + len(p)
                i += len(p)
                break
        else:
            yield "punct", i, i + 1
            i += 1


def code_tokens(text):
    """The tokens that are code, as (kind, value, start, directive): kind 'id' or 'punct';
    directive numbers the preprocessor line a token belongs to (0 outside one)."""
    directive, line_end, count = 0, -1, 0
    for kind, a, b in tokens(text):
        if kind not in ("id", "punct"):
            continue
        if a >= line_end:
            directive = 0
        if text[a] == "#" and text[text.rfind("\n", 0, a) + 1:a].strip() == "":
            count += 1
            directive, line_end = count, logical_line_end(text, a)
        yield kind, text[a:b], a, directive


def read_names(root):
    with open(os.path.join(root, HEADER), encoding="utf-8") as f:
        text = f.read()
    names, in_decl = [], False
    for kind, value, _, _ in code_tokens(text):
        if not in_decl:
            in_decl = kind == "id" and value == "extern"
            continue
        if value == ";":
            in_decl = False
        elif kind == "id" and value not in ("int32_t", "std"):
            names.append(value)
    if not names:
        sys.exit(f"no index globals found in {HEADER}")
    return set(names)


class Frame:
    """What one open brace opened. hidden: the names that mean something other than the
    global in it (the class whose scope it is); everything: no name in it is a use (the
    globals' own namespace, an enumerator list)."""

    def __init__(self, kind, hidden=frozenset(), everything=False):
        self.kind, self.hidden, self.everything = kind, hidden, everything


def open_frame(stmt, frames, names):
    """The frame a brace opens, from the statement tokens before it."""
    parent = frames[-1] if frames else Frame("ns")
    values = [v for _, v in stmt]
    at_namespace_scope = all(f.kind == "ns" for f in frames)
    if "namespace" in values:
        k = values.index("namespace")
        own = k + 1 < len(values) and values[k + 1] == SCOPE
        return Frame("ns", parent.hidden, parent.everything or own)
    if "enum" in values and "(" not in values:
        return Frame("enum", parent.hidden, True)
    keys = [k for k, v in enumerate(values) if v in ("class", "struct", "union")]
    if keys and "(" not in values[keys[-1]:] and "=" not in values:
        k = keys[-1] + 1
        while k < len(values) and values[k] in ("[", "[[", "alignas"):  # attributes
            k += 1
        hidden = parent.hidden | ({values[k]} if k < len(values) and values[k] in names else set())
        return Frame("class", frozenset(hidden), parent.everything)
    hidden = set(parent.hidden)
    if at_namespace_scope and "(" in values:
        # a member defined outside its class: in its body the class's name is the class
        for k in range(len(values) - 1):
            if values[k] in names and values[k + 1] == "::" and (k == 0 or values[k - 1] != "::"):
                hidden.add(values[k])
    return Frame("block", frozenset(hidden), parent.everything)


def qualify(text, names):
    """Returns text with every bare use of a name in code qualified."""
    toks = list(code_tokens(text))
    inserts = []          # (offset, text inserted there)
    code_frames = []      # the open braces of the code
    code_stmt = []        # tokens since the last ; { or } of the code
    frames, stmt = code_frames, code_stmt
    directive = 0
    macro_depth = 0       # parentheses open around a key-table macro's arguments
    for i, (kind, value, start, in_directive) in enumerate(toks):
        if in_directive != directive:
            directive = in_directive
            # a directive is read on its own: its braces do not change the code's
            frames = list(code_frames) if directive else code_frames
            stmt = [] if directive else code_stmt
            macro_depth = 0
        prev = toks[i - 1][1] if i > 0 and toks[i - 1][3] == directive else ""
        following = toks[i + 1][1] if i + 1 < len(toks) and toks[i + 1][3] == directive else ""
        if value == "{":
            frames.append(open_frame(stmt, frames, names))
            stmt.clear()
            continue
        if value == "}":
            if frames:
                frames.pop()
            stmt.clear()
            continue
        if value == ";":
            stmt.clear()
            continue
        stmt.append((kind, value))
        if macro_depth:
            macro_depth += {"(": 1, ")": -1}.get(value, 0)
            continue
        if prev in KEY_MACROS and value == "(" and (i < 2 or toks[i - 2][1] != "define"):
            macro_depth = 1
            continue
        if kind != "id" or value not in names:
            continue
        if following in ("::", "##"):
            continue  # a class's or scope's name, or a macro's operand
        if prev == "::":
            before = toks[i - 2] if i > 1 and toks[i - 2][3] == directive else ("punct", "")
            if before[0] != "id" and before[1] != ">":
                inserts.append((toks[i - 1][2], SCOPE))  # ::NAME, the global -> idx::NAME
            continue  # else already qualified by some scope
        frame = frames[-1] if frames else Frame("ns")
        if frame.everything or value in frame.hidden:
            continue
        if prev in (".", "->", "#", "##", "~", "class", "struct", "union", "enum"):
            continue  # a member, a class's name, or a macro's operand
        inserts.append((start, SCOPE + "::"))
    if not inserts:
        return text
    out, last = [], 0
    for offset, insert in inserts:
        out.append(text[last:offset])
        out.append(insert)
        last = offset
    out.append(text[last:])
    return "".join(out)


def source_files(root):
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = sorted(
            d for d in dirnames
            if d not in SKIP_DIRS and not d.startswith(("build", "."))
            and not os.path.exists(os.path.join(dirpath, d, "CMakeCache.txt")))
        for name in sorted(filenames):
            if name.endswith(SOURCE_EXTS):
                yield os.path.join(dirpath, name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    names = read_names(args.root)
    files = args.files or list(source_files(args.root))
    changed = []
    for path in files:
        with open(path, encoding="utf-8", errors="surrogateescape", newline="") as f:
            text = f.read()
        new = qualify(text, names)
        if new != text:
            changed.append(os.path.relpath(path, args.root))
            if not args.check:
                with open(path, "w", encoding="utf-8", errors="surrogateescape", newline="") as f:
                    f.write(new)
    for path in changed:
        print(path)
    print(f"{len(changed)} file(s) {'to change' if args.check else 'changed'}", file=sys.stderr)
    return 1 if args.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
