#!/usr/bin/env bash
# Configures and builds into build/ (Ninja). Usage: compilar.sh [extra cmake options]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$raiz" -B "$raiz/build" -G Ninja "$@" >/dev/null
cmake --build "$raiz/build"
