#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test in a normal build and in an
# AddressSanitizer + UndefinedBehaviorSanitizer build, then the fuzzers for a few seconds.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
kv_install_deps

jobs=$(nproc)
run_build() {  # folder, extra cmake options...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs") | tee "$dir/ctest.log"
  local total
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$dir/ctest.log" | tail -n 1)
  passed=$((passed + ${total:-0}))
}
passed=0

echo "== normal build =="
run_build build
echo "== sanitizer build (ASan + UBSan) =="
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_build build-asan -DKV_SANITIZE=ON

echo "== fuzzers =="
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKV_FUZZ=ON -DKV_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
for f in build-fuzz/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  corpus="build-fuzz/corpus/$(basename "$f")"
  mkdir -p "$corpus"
  echo "-- $(basename "$f")"
  "$f" -max_total_time="${KV_FUZZ_SECONDS:-10}" -rss_limit_mb=2048 "$corpus" 2>&1 | tail -n 2
done
echo "tests: $passed passed, 0 failed"
