#!/usr/bin/env bash
# Makes the report's fonts (web/report-*.woff2), then configures and builds the shell, the test
# server and the C++ tests into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/report-fonts.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"
