#!/usr/bin/env bash
# Configures and builds into build/ (Ninja). Usage: compilar.sh [TARGET...]   (no target: everything)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$raiz" -B "$raiz/build" -G Ninja >/dev/null
alvos=()
for alvo in "$@"; do alvos+=(--target "$alvo"); done
cmake --build "$raiz/build" "${alvos[@]}"
