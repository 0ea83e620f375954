#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer + ASan + UBSan) into build-fuzz/ and runs each for
# SECONDS (default 20), seeded from tests/data. A finding stops with exit 1 and leaves the crashing
# input as build-fuzz/crash-*; make it a regression test. Before a release: fuzz.sh 1800
# Installs what is missing first (clang and its runtime).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-20}"
# shellcheck source=scripts/fases.sh
. "$raiz/scripts/fases.sh"
bash "$raiz/scripts/dependencias.sh" programa fuzz
fase "compilando os alvos de fuzzing com clang (libFuzzer, ASan, UBSan) em build-fuzz/"
CC=clang CXX=clang++ cmake -S "$raiz" -B "$raiz/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIZARNO_FUZZ=ON -DQUIZARNO_GUI=OFF -DQUIZARNO_TESTS=OFF -DQUIZARNO_BENCH=OFF -DQUIZARNO_PAGINA=OFF >/dev/null
cmake --build "$raiz/build-fuzz" > "$raiz/build-fuzz/compilacao.log" 2>&1 || { cat "$raiz/build-fuzz/compilacao.log"; exit 1; }
fase "fuzzing: cada alvo por ${segundos}s"
cd "$raiz/build-fuzz"
for alvo in fuzz/fuzz_*; do
  [ -x "$alvo" ] || continue
  nome="$(basename "$alvo")"
  mkdir -p "corpus/$nome"
  echo "   $nome (${segundos}s)"
  "$alvo" -max_total_time="$segundos" -max_len=65536 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    "corpus/$nome" "$raiz/fuzz/semente" "$raiz/tests/data/fuzz" 2>&1 | grep -E 'stat::number_of_executed_units|stat::peak_rss|cov:|ERROR|invariant|SUMMARY' | tail -4
  test "${PIPESTATUS[0]}" -eq 0
done
fase_fim
