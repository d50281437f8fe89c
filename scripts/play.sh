#!/usr/bin/env bash
# Installs what is missing, builds the program (and its window module, not the
# tests or benchmarks), and starts the game. Extra arguments go to the program
# (for example --headless --seconds 5).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default ombrelux >&2
exec ./build/default/app/ombrelux "$@"
