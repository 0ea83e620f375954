#!/usr/bin/env bash
# The shared Moodle import checker on every quiz (*.xml) of a folder, its verdict line for each; fails when
# the checker refuses any of them.
# Usage: moodle_pasta.sh PHP CHECKER FOLDER
set -u
php="$1"
checker="$2"
falhas=0
for q in "$3"/*.xml; do
  saida="$("$php" "$checker" "$q" 2>&1)"
  codigo=$?
  echo "$(basename "$q"): $(tail -n 1 <<< "$saida")"
  [ "$codigo" = 0 ] || { echo "$saida"; falhas=$((falhas + 1)); }
done
exit $((falhas > 0))
