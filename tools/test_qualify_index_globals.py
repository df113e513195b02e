#!/usr/bin/env python3
"""Checks of the index-global qualifier on small sources."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import qualify_index_globals as q  # noqa: E402

NAMES = {"ENGLAND", "FRIENDLY", "UEFA_CUP", "EUROPE"}
# (source, expected): what changes in code and what stays as it is.
CASES = [
    ("int a = ENGLAND;", "int a = idx::ENGLAND;"),
    ("f(ENGLAND, EUROPE);", "f(idx::ENGLAND, idx::EUROPE);"),
    ("int a = idx::ENGLAND;", "int a = idx::ENGLAND;"),
    ("int a = ::ENGLAND;", "int a = idx::ENGLAND;"),
    ("x.ENGLAND = p->ENGLAND + T::ENGLAND;", "x.ENGLAND = p->ENGLAND + T::ENGLAND;"),
    ("int ENGLANDS = NOT_ENGLAND;", "int ENGLANDS = NOT_ENGLAND;"),
    ('report("ENGLAND"); // ENGLAND\n/* ENGLAND */ char c = \'E\';',
     'report("ENGLAND"); // ENGLAND\n/* ENGLAND */ char c = \'E\';'),
    ('auto s = R"x(ENGLAND)x"; int n = 1\'000; int m = ENGLAND;',
     'auto s = R"x(ENGLAND)x"; int n = 1\'000; int m = idx::ENGLAND;'),
    ("#define HOME ENGLAND\n#define KEY(n) #n\n#define CAT(a) a##_B\n",
     "#define HOME idx::ENGLAND\n#define KEY(n) #n\n#define CAT(a) a##_B\n"),
    ("#define HOME_OR \\\n  ENGLAND || { // ENGLAND \\\n ENGLAND\nint a = ENGLAND;",
     "#define HOME_OR \\\n  idx::ENGLAND || { // ENGLAND \\\n ENGLAND\nint a = idx::ENGLAND;"),
    ("namespace idx {\nextern int32_t ENGLAND, EUROPE;\n}\nint a = ENGLAND;",
     "namespace idx {\nextern int32_t ENGLAND, EUROPE;\n}\nint a = idx::ENGLAND;"),
    ("const IndexKey k[] = {INDEX_KEY(ENGLAND, \"England\"), INDEX_KEY_BOUND(UEFA_CUP, EUROPE, \"x\")};",
     "const IndexKey k[] = {INDEX_KEY(ENGLAND, \"England\"), INDEX_KEY_BOUND(UEFA_CUP, EUROPE, \"x\")};"),
    # a class that shares a name: its own scope, its members and its use as a type
    ("class UEFA_CUP : public COMP {\n public:\n  UEFA_CUP();\n  ~UEFA_CUP() override;\n"
     "  int id() const { return UEFA_CUP == 0 ? ENGLAND : ::UEFA_CUP; }\n};\n"
     "UEFA_CUP::UEFA_CUP() { int k = ::UEFA_CUP; }\nclass UEFA_CUP* cup;\n"
     "int b = UEFA_CUP::count() + UEFA_CUP;",
     "class UEFA_CUP : public COMP {\n public:\n  UEFA_CUP();\n  ~UEFA_CUP() override;\n"
     "  int id() const { return UEFA_CUP == 0 ? idx::ENGLAND : idx::UEFA_CUP; }\n};\n"
     "UEFA_CUP::UEFA_CUP() { int k = idx::UEFA_CUP; }\nclass UEFA_CUP* cup;\n"
     "int b = UEFA_CUP::count() + idx::UEFA_CUP;"),
    ("enum class GameObject { FRIENDLY, COUNT };\nauto o = GameObject::FRIENDLY;\n"
     "void f() { if (FRIENDLY::is_friendly(r)) { g(FRIENDLY); } }",
     "enum class GameObject { FRIENDLY, COUNT };\nauto o = GameObject::FRIENDLY;\n"
     "void f() { if (FRIENDLY::is_friendly(r)) { g(idx::FRIENDLY); } }"),
]

failures = 0
for source, expected in CASES:
    got = q.qualify(source, NAMES)
    again = q.qualify(got, NAMES)
    if got != expected or again != got:
        failures += 1
        print(f"FAIL\n  source:   {source!r}\n  expected: {expected!r}\n  got:      {got!r}"
              f"\n  again:    {again!r}")

# The names come from the header's declarations, inside or outside the namespace.
with tempfile.TemporaryDirectory(prefix="kvtest-idx-") as root:
    os.makedirs(os.path.join(root, "database"))
    with open(os.path.join(root, q.HEADER), "w") as h:
        h.write("// ENGLAND_NOT_A_DECLARATION\nnamespace idx {\n// Nations.\n"
                "extern int32_t ENGLAND, WALES;\nextern int32_t EUROPE;\n}  // namespace idx\n")
    names = q.read_names(root)
    if names != {"ENGLAND", "WALES", "EUROPE"}:
        failures += 1
        print(f"FAIL: names read {sorted(names)}")

print(f"{len(CASES) + 1 - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
