#!/usr/bin/env bash
# Configures and builds one preset (default: "default"); further arguments
# name the targets to build (default: all of them).
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET="${1:-default}"
shift || true
bash scripts/setup.sh
cmake --preset "$PRESET" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build --preset "$PRESET" -j "$(nproc)" "${targets[@]}"
