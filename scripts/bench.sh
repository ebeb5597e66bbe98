#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmarks: real X keys into the real window,
# size, the evaluation cycle in Node, in Chromium and in the window, search, design studies, the
# case and report actions at 500 cases, start-up and memory
# beside a Chromium app window and the engine's floor. Prints one table (progress on standard
# error). About fifteen minutes on two cores; see bench/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh >&2
bash scripts/build.sh >/dev/null
# The same window around a one-line page: the engine's own share of start-up and memory.
cmake -S . -B build/floor -DCMAKE_BUILD_TYPE=Release -DBREVANTA_TESTS=OFF \
  -DBREVANTA_UI_ROOT="$PWD/bench/floor" >/dev/null
cmake --build build/floor --target brevanta -j "$(nproc)" >/dev/null
exec node bench/run.mjs
