#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
# OMBRELUX_PRESET picks the build (default, debug, asan).
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET="${OMBRELUX_PRESET:-default}"
bash scripts/build.sh "$PRESET"
ctest --preset "$PRESET" -j "$(nproc)"
