#!/usr/bin/env bash
# The test command: installs what is missing (the program's packages and the tests'), builds everything
# into build/, checks the formatting (clang-format 14), runs every test with CTest, then each fuzz target
# briefly (QUIZARNO_FUZZ_SEGUNDOS seconds each, default 5; 0 leaves them out).
# The sanitizer suite (scripts/sanitizadores.sh) and long fuzzing (scripts/fuzz.sh SECONDS) are scripts
# of their own.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=scripts/fases.sh
. "$raiz/scripts/fases.sh"
bash "$raiz/scripts/dependencias.sh" programa testes
fase "compilando tudo em build/ (programa, linha de comando, página, testes, medições)"
bash "$raiz/scripts/compilar.sh" -DQUIZARNO_TESTS=ON -DQUIZARNO_BENCH=ON -DQUIZARNO_PAGINA=ON
fase "formatação (clang-format 14)"
cmake --build "$raiz/build" --target format-check
fase "testes (ctest em build/)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$raiz/build" --output-on-failure -j"$(nproc)"
fase_fim
segundos="${QUIZARNO_FUZZ_SEGUNDOS:-5}"
[ "$segundos" = 0 ] || bash "$raiz/scripts/fuzz.sh" "$segundos"
