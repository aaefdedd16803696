#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Release -DZQ_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
# A test that hangs fails after two minutes; the slowest take a few seconds.
ctest --test-dir build-test --output-on-failure --timeout 120 -j "$(nproc)"
