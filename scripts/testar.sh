#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite, the same suite under
# AddressSanitizer + UndefinedBehaviorSanitizer, then each fuzz target briefly.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=scripts/fases.sh
. "$raiz/scripts/fases.sh"
bash "$raiz/scripts/dependencias.sh"
fase "compilando tudo em build/ (programa, linha de comando, testes, medições)"
bash "$raiz/scripts/compilar.sh"
fase "testes (ctest em build/)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$raiz/build" --output-on-failure -j"$(nproc)"
fase_fim
bash "$raiz/scripts/sanitizadores.sh"
bash "$raiz/scripts/fuzz.sh" "${QUIZARNO_FUZZ_SEGUNDOS:-20}"
