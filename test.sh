#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#
#   ./test.sh           the whole run (CI runs this): a normal (optimised, assertions on)
#                       build of the game, the tools, the generated data and the benchmarks
#                       with a smoke run of the game and the long tests (label `long`: whole
#                       seasons); one clang build with AddressSanitizer +
#                       UndefinedBehaviorSanitizer whose library objects serve both the unit
#                       tests (label `unit`) and the libFuzzer targets; the unit tests under
#                       the sanitizers; the fuzzers side by side.
#   ./test.sh --quick   the normal build with every test of both tiers, for a quick local loop.
#
# KV_FUZZ_SECONDS sets the fuzzing time (wall clock, all targets together; default 60).
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD

quick=0
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
  esac
done

jobs=$(nproc)
# ccache serves every clone on this machine: paths relative to the clone, the cache in
# the user's home.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

stage_names=()
stage_times=()
stage() {  # name, command...: runs the command and keeps its time
  local name=$1; shift
  local start=$SECONDS
  echo "== $name"
  "$@"
  stage_names+=("$name")
  stage_times+=($((SECONDS - start)))
  echo "== $name: $((SECONDS - start)) s"
}
print_stages() {
  local i
  echo "stage times:"
  for i in "${!stage_names[@]}"; do printf '  %-28s %5d s\n' "${stage_names[$i]}" "${stage_times[$i]}"; done
}

passed=0
ctest_logs=()
run_ctest() {  # build folder, tier name (long or unit: the tests of that label alone)
  local dir=$1 total results gtests labels=()
  case "$2" in long|unit) labels=(-L "^$2\$") ;; esac
  rm -rf "$dir/test-results"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" "${labels[@]}") | tee "$dir/ctest.log"
  ctest_logs+=("$2=$dir/ctest.log")
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$dir/ctest.log" | tail -n 1)
  # A ctest test that runs several tests of a program (a shard, a suite) counts the tests
  # it ran: each writes its results.
  results=$(find "$dir/test-results" -name '*.json' 2>/dev/null | wc -l)
  gtests=$(python3 tools/count_passed.py "$dir/test-results")
  passed=$((passed + ${total:-0} - results + gtests))
}
print_test_times() {
  [ ${#ctest_logs[@]} -gt 0 ] && python3 tools/test_times.py "${ctest_logs[@]}"
  return 0
}

# A run leaves the tree as it found it: whatever a program writes goes to the folders its
# keys name (the build folders, the temporary folder), and a test removes what it made. A
# file the run left that git does not ignore fails it, by name.
tree_files() { git -C "$root" status --porcelain --untracked-files=all | LC_ALL=C sort; }
in_git=0 tree_before=
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then in_git=1 tree_before=$(tree_files); fi
check_tree() {
  [ "$in_git" -eq 1 ] || return 0
  local left
  left=$(LC_ALL=C comm -13 <(printf '%s\n' "$tree_before") <(tree_files) | sed '/^$/d')
  [ -z "$left" ] && return 0
  echo "the run left files in the tree that git does not ignore:"
  printf '%s\n' "$left"
  return 1
}

install_deps() {
  source tools/deps.sh
  kv_install_deps
}
stage "dependencies" install_deps
# An include that goes up a layer of LAYERS fails the run before anything is built.
stage "layers" python3 tools/check_layers.py

# Line tables only: a failing long test still names its lines, and the build spends a
# fifth less on debug information.
configure_normal() {  # test tier, precompiled test framework (ON/OFF)
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=ON -DKV_TEST_TIER="$1" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1" \
    -DKV_TEST_PCH="$2" -DKV_GAME_WORLD=full >/dev/null
}
build_normal() { cmake --build build -j "$jobs"; }

if [ "$quick" -eq 1 ]; then
  stage "configure (normal)" configure_normal all ON
  stage "build (normal)" build_normal
  stage "tests (normal, both tiers)" run_ctest build normal
  stage "clean tree" check_tree
  print_stages
  print_test_times
  echo "tests: $passed passed, 0 failed"
  exit 0
fi

# The normal build: what ships and what is timed, and the long tests, which cost a tenth
# of what they would under the sanitizers; the unit tests are the sanitizer build's. Its
# one test program is not worth a precompiled header. The smoke run starts the game it
# built.
stage "configure (normal)" configure_normal long OFF
stage "build (normal)" build_normal
smoke() {
  (cd build && KV_HEADLESS=1 timeout 120 game/kv0001 -screenshot kv0001_smoke.png >/dev/null)
  [ -s build/kv0001_smoke.png ]
}
stage "smoke run (normal game)" smoke
passed=$((passed + 1))
stage "tests (long, normal build)" run_ctest build long

# The sanitizer build reads the normal build's generated data. Its tests go without the
# precompiled header, whose absolute paths would keep ccache from serving a fresh clone,
# and each test program runs as a few shards rather than a process a test.
configure_sanitize() {
  CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DKV_SANITIZE=ON -DKV_FUZZ=ON -DKV_TEST_PCH=OFF -DKV_TEST_SHARDS=4 -DKV_TEST_TIER=unit \
    -DKV_DATA_FROM="$root/build" >/dev/null
}
build_sanitize() { cmake --build build-asan -j "$jobs"; }
stage "configure (sanitizers)" configure_sanitize
stage "build (sanitizers)" build_sanitize
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
stage "tests (unit, sanitizers)" run_ctest build-asan unit

# The fuzz targets share the fuzzing time by their shares (fuzz/shares.txt, 1 when not
# listed), one target a core at a time, the longest first.
fuzz_all() {
  local total=${KV_FUZZ_SECONDS:-60} targets=() shares=() sum=0 i name share seconds
  for f in build-asan/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    name=$(basename "$f")
    share=$(awk -v n="$name" '$1 == n { print $2 }' fuzz/shares.txt 2>/dev/null)
    targets+=("$name"); shares+=("${share:-1}"); sum=$((sum + ${share:-1}))
  done
  [ ${#targets[@]} -gt 0 ] || return 0
  mkdir -p build-asan/fuzz-logs
  for i in "${!targets[@]}"; do
    # A second of each target's share goes to its start and its corpus; every target gets
    # two seconds at least, so that few cores still keep near the total.
    seconds=$((total * jobs * ${shares[$i]} / sum - 1))
    [ "$seconds" -ge 2 ] || seconds=2
    echo "${targets[$i]} $seconds"
  done | sort -k2 -rn | xargs -P "$jobs" -L 1 sh -c '
    name=$0; seconds=$1
    corpus=build-asan/corpus/$name; seeds=fuzz/corpus/$name
    mkdir -p "$corpus"
    [ -d "$seeds" ] || seeds=
    if build-asan/fuzz/$name -max_total_time=$seconds -rss_limit_mb=2048 \
         -artifact_prefix=build-asan/fuzz-logs/$name- \
         "$corpus" $seeds >build-asan/fuzz-logs/$name.log 2>&1; then
      echo "-- $name (${seconds} s): $(grep -E "^#[0-9]+" build-asan/fuzz-logs/$name.log | tail -n 1)"
    else
      echo "-- $name FAILED:"; tail -n 40 build-asan/fuzz-logs/$name.log; exit 1
    fi'
}
stage "fuzzing" fuzz_all
stage "clean tree" check_tree

print_stages
print_test_times
echo "tests: $passed passed, 0 failed"
