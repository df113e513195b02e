#!/usr/bin/env python3
"""The layer check on a small tree: a downward include passes, an upward one fails with
its file and line unless listed, and a listed one that is gone fails too."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    failed = 0
    with tempfile.TemporaryDirectory() as root:
        write(root, "LAYERS", "# bottom first\n1 low\n2 mid other\n3 top mid/main.cpp\n")
        write(root, "low/a.h", '#pragma once\n#include <vector>\n#include "low/b.h"\n')
        write(root, "mid/c.cpp", '#include "low/a.h"\n#include "other/d.h"\n#include "std/x.h"\n')
        write(root, "top/e.cpp", '#include "mid/c.h"\n')
        write(root, "mid/main.cpp", '#include "top/e.h"\n')
        cases = [
            ("clean", "", []),
            ("upward", '#include "top/f.h"\n', ["low/up.cpp:2: includes top/f.h, layer 3 above its 1"]),
        ]
        for name, extra, want in cases:
            write(root, "low/up.cpp", "// x\n" + extra)
            got = check_layers.check(root)
            if got != want:
                print(f"{name}: got {got}, want {want}")
                failed += 1
        write(root, "tools/layer_exceptions.txt", "low/up.cpp top/f.h\n")
        if check_layers.check(root):
            print(f"listed: got {check_layers.check(root)}, want none")
            failed += 1
        write(root, "low/up.cpp", "// x\n")
        got = check_layers.check(root)
        if len(got) != 1 or "no longer occurs" not in got[0]:
            print(f"stale: got {got}")
            failed += 1
    print("ok" if not failed else f"{failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
