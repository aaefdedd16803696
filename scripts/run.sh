#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZQ_BUILD_TESTS=OFF -DZQ_BUILD_BENCH=OFF >/dev/null
cmake --build build --target zahlenquirl zq_data
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Zahlenquirl braucht eine grafische Anzeige: DISPLAY ist nicht gesetzt." >&2
  echo "(Ohne Bildschirm z. B.: xvfb-run -a bash scripts/run.sh)" >&2
  exit 2
fi
exec build/bin/zahlenquirl
