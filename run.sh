#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on the generated sample data.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
kv_install_deps
# The player's game ships the whole world (every nation whose competitions are built);
# ./test.sh plays the tests on the full world's data.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_GAME_WORLD=world >/dev/null
# What the README says the build gives a player: the game with the data it runs on (the
# whole world), its background pictures, the quick-start game of the default world, and the
# updater with its sample packages in build/updates; ./test.sh builds the rest.
cmake --build build -j "$(nproc)" --target kv0001 background_pictures quick_start_game updater update_fixtures
# The game runs in the build folder, beside the data the build generated.
cd build
exec game/kv0001 "$@"
