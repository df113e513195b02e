#!/usr/bin/env python3
"""Checks of the template harvester and the database builder on small source trees."""
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
HARVEST = os.path.join(HERE, "..", "ldb_harvest", "harvest.py")
BUILD = os.path.join(HERE, "build_ldb.py")
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL: " + what)


def tree(root, files):
    for name, text in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as h:
            h.write(text)


# Every tree goes in one folder that is removed when the checks end.
SCRATCH = tempfile.TemporaryDirectory(prefix="kvtest-ldb-")


def run_harvest(files):
    d = tempfile.mkdtemp(dir=SCRATCH.name)
    tree(d, files)
    out = os.path.join(d, "list.txt")
    r = subprocess.run([sys.executable, HARVEST, "--root", d, "--out", out], capture_output=True, text=True)
    lines = open(out, encoding="latin-1").read().splitlines() if r.returncode == 0 else []
    return r.returncode, lines, r.stderr, d


GOOD = r'''
void f(char* b) {
  format_text(b, 10, "{}<%s - Club>{s} signs {an}<%s - role>", 100, 100, 100, club, role);
  format_text(b, 10, "  Won <%d - n>\n"
                     "games", n);   // concatenated, leading blanks
  format_text(b, 10, tmpl, x);      // not a literal: skipped
  // format_text(b, 10, "commented out <%d - n>");
  say(b, "<%s - who> says", who);  // ldb-wrapper: say 1
}
'''

rc, lines, err, _ = run_harvest({"game/a.cpp": GOOD, "tests/t.cpp": 'format_text(b, 1, "test only");'})
check(rc == 0, "good tree harvests: " + err)
check(lines == ["%d\tWon <%d - n>\\ngames", "%s\t<%s - who> says", "%s~%s\t{}<%s - Club>{s} signs {an}<%s - role>"],
      "harvested list: %r" % lines)

bad_cases = {
    "wrong count": 'void f(){ format_text(b, 1, "<%d - n> and <%s - s>", 3); }',
    "disagreement": 'void f(){ format_text(b, 1, "<%d - n>", 1); format_text(b, 1, "<%d - n>", 1, 2); }',
    "too long": 'void f(){ format_text(b, 1, "' + "x" * 560 + '"); }',
    "long format": 'void f(){ format_text(b, 1, "' + " ".join("<%02d - n>" for _ in range(7)) + '", 1,2,3,4,5,6,7); }',
    "unsafe conversion": 'void f(){ format_text(b, 1, "<%n - n>", p); }',
}
for name, src in bad_cases.items():
    rc, _, err, _ = run_harvest({"game/a.cpp": src})
    check(rc != 0 and "error" in err, "harvest refuses " + name)
    check(name != "disagreement" or "disagree" in err, "disagreement named: " + err)

# A words wrapper takes one braced list of the placeholders' words; a template argument
# may choose between literals, each harvested, the call passing what the largest takes.
WORDS = r'''
// ldb-wrapper-words: fill_words 0
void f() {
  fill_words("{}<%s - Club>{} buy <%s - who>", {club, who});
  fill_words(more ? "<%s - a> and <%s - b>" : "<%s - a> alone", {a, b});
  format_text(b, 1, x ? "Training" : "Match <%s - kind>", kind);
}
'''
rc, lines, err, _ = run_harvest({"game/w.cpp": WORDS})
check(rc == 0, "words and choices harvest: " + err)
check(lines == ["\tTraining", "%s\t<%s - a> alone", "%s\tMatch <%s - kind>", "%s~%s\t<%s - a> and <%s - b>",
                "%s~%s\t{}<%s - Club>{} buy <%s - who>"], "words list: %r" % lines)
for name, src in {"words miscounted": '// ldb-wrapper-words: fill_words 0\nvoid f(){ fill_words("<%s - a>", {a, b}); }',
                  "words not a list": '// ldb-wrapper-words: fill_words 0\nvoid f(){ fill_words("<%s - a>", a); }',
                  "a choice short": 'void f(){ format_text(b, 1, x ? "<%s - a> <%s - b>" : "<%s - a>", a); }'}.items():
    rc, _, err, _ = run_harvest({"game/w.cpp": src})
    check(rc != 0 and "error" in err, "harvest refuses " + name)

# The builder: one test column, a reordering translation with tags.
rc, lines, err, d = run_harvest({"game/a.cpp": GOOD})
tdir = os.path.join(d, "translations")
tree(tdir, {"test.txt": "language 99\n\ntemplate {}<%s - Club>{s} signs {an}<%s - role>\n"
                        "text {an}<2> signed by <1>{s}\\nok\n"})
out = os.path.join(d, "language.ldb")
r = subprocess.run([sys.executable, BUILD, "--list", os.path.join(d, "list.txt"), "--translations", tdir,
                    "--out", out], capture_output=True, text=True)
check(r.returncode == 0, "builder runs: " + r.stderr)
data = open(out, "rb").read() if r.returncode == 0 else b""
rec = 590 * 2 - 10
check(len(data) == 12 + 8 + 3 * rec + 4, "file size %d" % len(data))
if len(data) == 12 + 8 + 3 * rec + 4:
    check(struct.unpack("<5i", data[:20]) == (1, 3, 2, 0, 99), "header")
    check(data[-4:] == b"\xf2\xff\xff\xf2", "trailer")
    r2 = data[20 + 2 * rec: 20 + 3 * rec]
    check(r2[:550].rstrip(b"\0") == b"{}<%s - Club>{s} signs {an}<%s - role>", "third key")
    check(r2[550:580].rstrip(b"\0") == b"%s~%s", "third format")
    check(r2[580:1130].rstrip(b"\0") == b"{an}\x08 signed by \x08{s}\nok", "translation text")
    check(struct.unpack("<10i", r2[1130:1170])[:3] == (1, 0, 0), "argument order")

tree(tdir, {"test.txt": "language 99\n\ntemplate <%s - who> says\ntext <2> says\n"})
r = subprocess.run([sys.executable, BUILD, "--list", os.path.join(d, "list.txt"), "--translations", tdir,
                    "--out", out], capture_output=True, text=True)
check(r.returncode != 0, "builder refuses a mark naming no argument")

SCRATCH.cleanup()
sys.exit(1 if failures else 0)
