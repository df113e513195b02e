#!/usr/bin/env python3
"""Collects every literal template our sources pass to format_text (and its wrappers).

Writes one line per template, "<argument format>\\t<key>", the key as the database keeps
it (a line break written as backslash and n), sorted and unique by look-up form. Fails
when a template does not fit the database, when a call passes the wrong number of
arguments, or when two templates that look up alike disagree on their arguments.

A wrapper that takes a template at argument index I followed by its arguments is
announced in its header by a comment "// ldb-wrapper: <name> <I>"; one that takes the
template followed by a braced list of its placeholders' words (the tags' classes worked
out from them) by "// ldb-wrapper-words: <name> <I>". A template argument may also choose
between literals ("cond ? "a" : "b""): each is harvested. A table of templates
that are passed to the formatter through a variable is announced by a comment
"// ldb-templates" before its initializer: every string literal inside the braces that
follow is a template.
"""
import argparse
import os
import re
import sys

KEY_SIZE = 550      # with its terminator
FORMAT_SIZE = 30
MAX_PLACEHOLDERS = 10
SKIP_DIRS = {"tests", "tools", "fuzz"}
WRAPPERS = {"format_text": 2}
SAFE_CONVERSION = re.compile(r"%[-+ 0#]*[0-9]*(\.[0-9]*)?(l{0,2})([diouxXcsfeEgG])$")


def scan_template(t):
    """Yields ('lit', ch), ('tag', word, after_placeholder) and ('ph', conversion), as the
    formatter reads a template."""
    i, n, after_close = 0, len(t), False
    while i < n:
        c = t[i]
        if c in "{[":
            close = "}" if c == "{" else "]"
            j = t.find(close, i + 1)
            word = t[i + 1:] if j < 0 else t[i + 1:j]
            yield ("tag", word, after_close)
            i = n if j < 0 else j + 1
            after_close = False
            continue
        if c == "<":
            end = t.find(">", i + 1)
            pct = t.find("%", i + 1)
            if end >= 0 and 0 <= pct < end:
                k = pct + 1
                while k < end and t[k] != " ":
                    k += 1
                yield ("ph", t[pct:k])
                i = end + 1
                after_close = True
                continue
        yield ("lit", c)
        i += 1
        after_close = False


def argument_format(t):
    return "~".join(p[1] for p in scan_template(t) if p[0] == "ph")


def tag_count(t):
    return sum(1 for p in scan_template(t) if p[0] == "tag")


def lookup_form(t):
    out, i = [], 0
    while i < len(t):
        c = t[i]
        if c in " {}":
            i += 1
            continue
        if c == "\\" and i + 1 < len(t) and t[i + 1] in 'n"':
            out.append("\n" if t[i + 1] == "n" else '"')
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
           "\\": "\\", '"': '"', "'": "'", "?": "?"}


def decode_literal(body):
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        e = body[i + 1]
        if e == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(chr(int(m.group(0), 16) & 0xFF))
            i += 2 + len(m.group(0))
        elif e in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(chr(int(m.group(0), 8) & 0xFF))
            i += 1 + len(m.group(0))
        else:
            out.append(ESCAPES.get(e, e))
            i += 2
    return "".join(out)


def strip_comments(src):
    """Blanks out comments (keeping line breaks and string literals)."""
    out, i, n = [], 0, len(src)
    while i < n:
        c = src[i]
        if c in "\"'":
            j = i + 1
            while j < n and src[j] != c:
                j += 2 if src[j] == "\\" else 1
            out.append(src[i:j + 1])
            i = j + 1
        elif src.startswith("//", i):
            j = src.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif src.startswith("/*", i):
            j = src.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in src[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def split_arguments(src, start):
    """The top-level arguments of the call whose "(" is at start, or None."""
    depth, i, n, args, cur = 0, start, len(src), [], []
    while i < n:
        c = src[i]
        if c in "\"'":
            j = i + 1
            while j < n and src[j] != c:
                j += 2 if src[j] == "\\" else 1
            cur.append(src[i:j + 1])
            i = j + 1
            continue
        if c in "([{":
            depth += 1
            if depth == 1:
                i += 1
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append("".join(cur).strip())
                return [a for a in args if a != ""] if args != [""] else []
        elif c == "," and depth == 1:
            args.append("".join(cur).strip())
            cur = []
            i += 1
            continue
        cur.append(c)
        i += 1
    return None


LITERALS = re.compile(r'^(?:\s*"((?:[^"\\\n]|\\.)*)")+\s*$', re.S)
ONE_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"', re.S)


def literal_value(arg):
    if not LITERALS.match(arg):
        return None
    return "".join(decode_literal(m.group(1)) for m in ONE_LITERAL.finditer(arg))

LITERAL_RUN = re.compile(r'(?:"(?:[^"\\\n]|\\.)*"\s*)+')


def matching_brace(src, start):
    """The position of the "}" that closes the "{" at start (strings skipped), or -1."""
    depth, i, n = 0, start, len(src)
    while i < n:
        c = src[i]
        if c == '"':
            i += 1
            while i < n and src[i] != '"':
                i += 2 if src[i] == "\\" else 1
        elif c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return -1


def literal_choices(arg):
    """The literals a template argument chooses between: a literal, or "c ? x : y" whose
    branches are such choices; None for anything else."""
    one = literal_value(arg)
    if one is not None:
        return [one]
    depth, i, n, question = 0, 0, len(arg), -1
    nested = 0
    while i < n:
        c = arg[i]
        if c == '"':
            i += 1
            while i < n and arg[i] != '"':
                i += 2 if arg[i] == "\\" else 1
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and c == "?":
            if question < 0:
                question = i
            else:
                nested += 1
        elif depth == 0 and c == ":" and question >= 0:
            if nested:
                nested -= 1
            else:
                first, second = literal_choices(arg[question + 1:i]), literal_choices(arg[i + 1:])
                return first + second if first is not None and second is not None else None
        i += 1
    return None


def brace_count(arg):
    """The number of elements of a braced list argument, or None."""
    arg = arg.strip()
    if not arg.startswith("{"):
        return None
    inner = split_arguments(arg, 0)
    return None if inner is None else len(inner)


def check_template(t, where, found, errors, passed, words_only=False, at_least=False):
    """Checks one template against the database's limits and records it; passed is the
    number of arguments its call site gives (None for a template of a table); with
    words_only the call passes the placeholders' words alone; with at_least it may pass
    more (one call choosing between templates passes what the largest takes)."""
    working = t.lstrip(" ")
    fmt = argument_format(working)
    convs = [p[1] for p in scan_template(working) if p[0] == "ph"]
    expected = (0 if words_only else tag_count(working)) + len(convs)
    key = working.replace("\n", "\\n")
    if "\t" in key or "\r" in key:
        errors.append("%s: template holds a tab or carriage return" % where)
    if len(key.encode("latin-1", "replace")) >= KEY_SIZE:
        errors.append("%s: template longer than %d characters" % (where, KEY_SIZE - 1))
    if len(fmt) >= FORMAT_SIZE:
        errors.append("%s: argument format %r longer than %d characters" % (where, fmt, FORMAT_SIZE - 1))
    if len(convs) > MAX_PLACEHOLDERS:
        errors.append("%s: more than %d placeholders" % (where, MAX_PLACEHOLDERS))
    for c in convs:
        mm = SAFE_CONVERSION.match(c)
        if not mm or (mm.group(2) and mm.group(3) in "sc"):
            errors.append("%s: conversion %r is not one the formatter takes" % (where, c))
    if passed is not None and (passed < expected if at_least else passed != expected):
        errors.append("%s: template takes %d arguments (%d tags, %d placeholders), call passes %d"
                      % (where, expected, expected - len(convs), len(convs), passed))
    look = lookup_form(key)
    if look in found and found[look][0] != fmt:
        errors.append("%s: template %r disagrees with %s on its arguments (%s against %s)"
                      % (where, key, found[look][2], fmt, found[look][0]))
    elif look not in found or key < found[look][1]:
        found[look] = (fmt, key, where)
    return working


def source_files(root):
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if not os.path.isdir(path) or top in SKIP_DIRS or top.startswith((".", "build")):
            continue
        for dirpath, dirnames, filenames in os.walk(path):
            dirnames.sort()
            for f in sorted(filenames):
                if f.endswith((".cpp", ".h")):
                    yield os.path.join(dirpath, f)


def harvest(root):
    files = list(source_files(root))
    wrappers = dict(WRAPPERS)
    word_wrappers = set()
    texts = {}
    for f in files:
        with open(f, encoding="utf-8", errors="replace") as h:
            texts[f] = h.read()
        for m in re.finditer(r"//\s*ldb-wrapper(-words)?:\s*(\w+)\s+(\d+)", texts[f]):
            wrappers[m.group(2)] = int(m.group(3))
            if m.group(1):
                word_wrappers.add(m.group(2))
    call = re.compile(r"(?<![\w.>:])(" + "|".join(map(re.escape, wrappers)) + r")\s*\(")
    errors, found, passed_by = [], {}, {}
    for f in files:
        src = strip_comments(texts[f])
        rel = os.path.relpath(f, root)
        for m in call.finditer(src):
            args = split_arguments(src, m.end() - 1)
            index = wrappers[m.group(1)]
            if args is None or len(args) <= index:
                continue
            choices = literal_choices(args[index])
            if choices is None:
                continue
            line = src.count("\n", 0, m.start()) + 1
            where = "%s:%d" % (rel, line)
            words = m.group(1) in word_wrappers
            if words:
                passed = brace_count(args[index + 1]) if len(args) == index + 2 else None
                if passed is None:
                    errors.append("%s: %s takes its words as one braced list" % (where, m.group(1)))
                    continue
            else:
                passed = len(args) - index - 1
            for t in choices:
                working = check_template(t, where, found, errors, passed, words, len(choices) > 1)
                if len(choices) > 1:
                    continue
                if not words and working in passed_by and passed_by[working][0] != passed:
                    errors.append("%s: passes %d arguments to %r where %s passes %d: the call sites disagree"
                                  % (where, passed, working, passed_by[working][1], passed_by[working][0]))
                if not words:
                    passed_by.setdefault(working, (passed, where))
        for m in re.finditer(r"//\s*ldb-templates\b", texts[f]):
            open_at = src.find("{", m.end())
            close_at = matching_brace(src, open_at) if open_at >= 0 else -1
            if close_at < 0:
                errors.append("%s:%d: ldb-templates is not followed by an initializer"
                              % (rel, texts[f].count("\n", 0, m.start()) + 1))
                continue
            for lit in LITERAL_RUN.finditer(src, open_at, close_at):
                t = "".join(decode_literal(x.group(1)) for x in ONE_LITERAL.finditer(lit.group(0)))
                where = "%s:%d" % (rel, src.count("\n", 0, lit.start()) + 1)
                check_template(t, where, found, errors, None)
    return found, errors


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    found, errors = harvest(a.root)
    if errors:
        for e in errors:
            print("ldb_harvest: error: " + e, file=sys.stderr)
        return 1
    lines = sorted("%s\t%s\n" % (fmt, key) for fmt, key, _ in found.values())
    os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
    tmp = a.out + ".tmp"
    with open(tmp, "w", encoding="latin-1", newline="\n") as h:
        h.writelines(lines)
    os.replace(tmp, a.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
