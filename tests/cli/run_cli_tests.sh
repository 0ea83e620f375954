#!/usr/bin/env bash
# Runs quizarno-cli as a user would and compares what it prints; the quizzes it writes go through
# Moodle's import check too. Usage: run_cli_tests.sh CLI DATA_DIR MOODLE_CHECK
set -u
cli="$1"
dados="$2"
moodle_check="$3"
falhas=0
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

confere() {  # name, expected file, actual file
  if cmp -s "$2" "$3"; then echo "ok   $1"; else echo "FAIL $1"; diff <(od -c "$2") <(od -c "$3") | head -20; falhas=$((falhas + 1)); fi
}
saida_esperada() {  # name, expected exit code, actual
  if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: exit $3, expected $2"; falhas=$((falhas + 1)); fi
}

for t in "$(dirname "$0")"/casos/*.sh; do
  [ -e "$t" ] || continue
  # shellcheck source=/dev/null
  . "$t"
done

[ "$falhas" -eq 0 ] || { echo "$falhas failure(s)"; exit 1; }
