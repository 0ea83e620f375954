#!/usr/bin/env bash
# Configures and builds into build/ (Ninja). Usage: compilar.sh [-DOPTION=VALUE...] [TARGET...]
# (no target: everything). The options go to CMake, which keeps them in build/ for the next runs.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
opcoes=()
alvos=()
for a in "$@"; do
  case "$a" in
    -D*) opcoes+=("$a") ;;
    *) alvos+=(--target "$a") ;;
  esac
done
cmake -S "$raiz" -B "$raiz/build" -G Ninja "${opcoes[@]}" >/dev/null
cmake --build "$raiz/build" "${alvos[@]}"
