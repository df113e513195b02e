#!/usr/bin/env python3
"""Fails on an #include "folder/..." that goes up a layer of the LAYERS file.

Usage: check_layers.py [root]. Each upward include is reported as file:line; those named
in tools/layer_exceptions.txt (one "file header" a line) are allowed, and an exception
that no longer occurs is reported too, so the list can only shrink.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/([^"]+)"')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inc")


def read_layers(path):
    """The layer number of each folder (or single file) the file names."""
    layers = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            if not line[0].isdigit() or len(line) < 2:
                raise SystemExit(f"{path}:{number}: want a layer number and its folders")
            for folder in line[1:]:
                if folder in layers:
                    raise SystemExit(f"{path}:{number}: {folder} is in two layers")
                layers[folder] = int(line[0])
    return layers


def read_exceptions(path):
    exceptions = set()
    if not os.path.exists(path):
        return exceptions
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if len(line) == 2:
                exceptions.add((line[0], line[1]))
    return exceptions


def layer_of(rel, layers):
    """A file's layer: its own entry, else its top folder's; None outside the layers."""
    return layers.get(rel, layers.get(rel.split("/", 1)[0]))


def upward_includes(root, layers):
    """(file, line, header, from layer, to layer) for each include that goes up."""
    found = []
    for folder in sorted(f for f in layers if "/" not in f):
        top = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                own = layer_of(rel, layers)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, text in enumerate(f, 1):
                        m = INCLUDE.match(text)
                        if not m or m.group(1) not in layers:
                            continue
                        header = f"{m.group(1)}/{m.group(2)}"
                        to = layer_of(header, layers)
                        if to > own:
                            found.append((rel, number, header, own, to))
    return found


def check(root):
    layers = read_layers(os.path.join(root, "LAYERS"))
    exceptions_path = os.path.join(root, "tools", "layer_exceptions.txt")
    exceptions = read_exceptions(exceptions_path)
    failures = []
    seen = set()
    for rel, number, header, low, high in upward_includes(root, layers):
        seen.add((rel, header))
        if (rel, header) not in exceptions:
            failures.append(f"{rel}:{number}: includes {header}, layer {high} above its {low}")
    for rel, header in sorted(exceptions - seen):
        failures.append(f"{exceptions_path}: {rel} {header} no longer occurs; take it off the list")
    return failures


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))
    failures = check(root)
    for line in failures:
        print(line, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
