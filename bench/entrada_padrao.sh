#!/usr/bin/env bash
# Standard input of the command line, measured against one iconv pass over the same bytes, run in
# turn in one process of this script so that the machine's speed drifts for both alike.
#   bash bench/entrada_padrao.sh build/src/cli/quizarno-cli [MiB] [runs]
# Prints the median wall time of each and their ratio (the goal: at most 2).
set -euo pipefail
cli="$(realpath "$1")"
mib="${2:-8}"
rodadas="${3:-9}"
raiz="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Realistic exam text: the example bank, repeated up to the size asked for, in Windows-1252.
banco="$tmp/banco.txt"
cp "$raiz/exemplos/padrao/banco-cp1252.txt" "$banco"
while [ "$(stat -c %s "$banco")" -lt $((mib * 1024 * 1024)) ]; do
  cat "$banco" "$banco" > "$tmp/dobro" && mv "$tmp/dobro" "$banco"
done
truncate -s $((mib * 1024 * 1024)) "$banco"

segundos() {  # command...: wall seconds of one run, its output thrown away
  local inicio fim
  inicio=$(date +%s%N)
  "$@" < "$banco" > /dev/null
  fim=$(date +%s%N)
  awk -v a="$inicio" -v b="$fim" 'BEGIN { printf "%.4f\n", (b - a) / 1e9 }'
}
mediana() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: > "$tmp/a"
: > "$tmp/b"
segundos "$cli" --cp1252 texto paragrafos > /dev/null  # warm-up: the file in the page cache
for _ in $(seq "$rodadas"); do
  segundos "$cli" --cp1252 texto paragrafos >> "$tmp/a"
  segundos iconv -f cp1252 -t utf-8 >> "$tmp/b"
done
a=$(mediana < "$tmp/a")
b=$(mediana < "$tmp/b")
printf 'entrada: %d MiB de texto de prova, mediana de %d rodadas alternadas\n' "$mib" "$rodadas"
printf 'quizarno-cli --cp1252 texto paragrafos  %8.3f s\n' "$a"
printf 'iconv -f cp1252 -t utf-8                %8.3f s\n' "$b"
awk -v a="$a" -v b="$b" 'BEGIN { printf "razão                                   %8.2f\n", a / b }'
