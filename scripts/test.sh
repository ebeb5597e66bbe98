#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test layer:
# calculator core, kit and catalogues (node), the shell (CTest + GoogleTest),
# the interface in Chromium (playwright-core), the real window under Xvfb, the Debian package
# (built, validated, installed, upgraded and removed again) and the Windows build (cross-built with
# MinGW-w64, tested under Wine).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh

echo "== core, illustration kit and calculators"
node --test test/core test/app test/svg test/calcs test/fuzz test/studies

echo "== lint (undefined names, unused variables, import circles)"
npm run --silent lint

echo "== C++ format (.clang-format)"
clang-format --dry-run -Werror shell/*/*.cpp shell/*/*.h test/shell/*.cpp test/windows/*.cpp test/windows/*/*.cpp

echo "== shell"
ctest --test-dir build --output-on-failure

if compgen -G "test/browser/*.test.js" >/dev/null; then
  echo "== interface in Chromium"
  node --test --test-concurrency=1 test/browser
fi

if compgen -G "test/window/*.test.js" >/dev/null; then
  echo "== real window under Xvfb"
  node --test --test-concurrency=1 test/window
fi

echo "== Debian package"
bash scripts/package.sh
node --test --test-concurrency=1 test/package

echo "== Windows build (MinGW-w64, under Wine)"
bash scripts/build-windows.sh
