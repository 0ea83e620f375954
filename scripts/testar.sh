#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/dependencias.sh"
bash "$raiz/scripts/compilar.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$raiz/build" --output-on-failure -j"$(nproc)"
# The same suite under AddressSanitizer + UndefinedBehaviorSanitizer, then each fuzz target briefly.
bash "$raiz/scripts/sanitizadores.sh"
bash "$raiz/scripts/fuzz.sh" "${QUIZARNO_FUZZ_SEGUNDOS:-20}"
