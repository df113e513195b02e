#!/usr/bin/env python3
"""Prints the slowest test programs of ctest logs: each program's time is the sum of its
ctest tests' times (its shards, suites or single tests), so a slow test shows in its
program's figure as soon as it lands.

usage: test_times.py [--top N] LABEL=ctest.log ..."""
import re
import sys

LINE = re.compile(r"Test +#\d+: (\S+) \.*\s*(?:\*\*\*)?\s*(\w+)?.*?([0-9.]+) sec")


def program_of(name):
    return name.split(".", 1)[0]


def main(argv):
    top = 10
    args = argv[1:]
    if len(args) >= 2 and args[0] == "--top":
        top = int(args[1])
        args = args[2:]
    times = {}
    counts = {}
    for arg in args:
        label, _, path = arg.partition("=")
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                lines = f.readlines()
        except OSError:
            continue
        for line in lines:
            m = LINE.search(line)
            if not m:
                continue
            key = (program_of(m.group(1)), label)
            times[key] = times.get(key, 0.0) + float(m.group(3))
            counts[key] = counts.get(key, 0) + 1
    print("slowest test programs (seconds, the sum of their ctest tests):")
    for (program, label), seconds in sorted(times.items(), key=lambda kv: -kv[1])[:top]:
        print(f"  {program:<28} {label:<12} {seconds:8.1f} s  ({counts[(program, label)]} ctest tests)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
