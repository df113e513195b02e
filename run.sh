#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on the generated sample data.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
kv_install_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only the game and the data it runs on; ./test.sh builds the rest.
cmake --build build -j "$(nproc)" --target kv0001
# The game runs in the build folder, beside the data the build generated.
cd build
exec game/kv0001 "$@"
