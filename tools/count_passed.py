#!/usr/bin/env python3
"""Counts the tests that ran and passed in the GoogleTest JSON results of a folder."""
import glob
import json
import sys

passed = 0
for path in glob.glob(sys.argv[1] + "/*.json"):
    with open(path) as f:
        for suite in json.load(f).get("testsuites", []):
            for test in suite.get("testsuite", []):
                if test.get("status") == "RUN" and test.get("result") == "COMPLETED" and not test.get("failures"):
                    passed += 1
print(passed)
