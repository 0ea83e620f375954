#!/usr/bin/env bash
# The whole test suite, the windows included (offscreen), under AddressSanitizer +
# UndefinedBehaviorSanitizer, in build-asan/. Installs what is missing first.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=scripts/fases.sh
. "$raiz/scripts/fases.sh"
bash "$raiz/scripts/dependencias.sh" programa testes
fase "compilando com AddressSanitizer e UndefinedBehaviorSanitizer em build-asan/"
# Debug keeps the assertions; -O1 runs the suite about four times faster than -O0 under the sanitizers.
cmake -S "$raiz" -B "$raiz/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DQUIZARNO_SANITIZE=ON -DQUIZARNO_BENCH=OFF -DQUIZARNO_PAGINA=OFF >/dev/null
cmake --build "$raiz/build-asan"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
fase "testes com os sanitizadores"
ctest --test-dir "$raiz/build-asan" --output-on-failure -j"$(nproc)" -E '^patologicos$'
# The pathological banks on their own, each import on its line as it ends: the sanitizers slow them
# several times over, past the bound CTest keeps for the plain build on a busy machine.
fase "bancos patológicos com os sanitizadores (um de 200 MB e outros extremos, nos três formatos; alguns minutos)"
timeout 1800 bash "$raiz/tests/cli/patologicos.sh" "$raiz/build-asan/src/cli/quizarno-cli"
fase_fim
