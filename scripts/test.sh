#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: first the
# optimised build, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer. OMBRELUX_PRESETS picks the builds
# (default: "default asan"; presets: default, debug, asan).
set -euo pipefail
cd "$(dirname "$0")/.."
PRESETS="${OMBRELUX_PRESETS:-default asan}"
for preset in $PRESETS; do
  echo "== build and test: $preset"
  bash scripts/build.sh "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
