#!/usr/bin/env bash
# The Moodle import check kept in tests/moodle/ is a copy of the project's shared one: wherever the shared
# one is at hand (beside the checkout, or beside the folder of a git worktree), the copy must be the same,
# so that a corrected check is taken in before anything is tested against the old one.
# Usage: copia_atual.sh COPY_DIR SHARED_TOOLS_DIR...   (the first of these folders holding one is used)
set -u
copia="$1"
shift
for pasta in "$@"; do
  [ -f "$pasta/moodle-check.php" ] || continue
  falhas=0
  for f in moodle-check.php moodle-check.md; do
    if cmp -s "$pasta/$f" "$copia/$f"; then
      echo "ok   $f is the same as $pasta/$f"
    else
      echo "FAIL $copia/$f differs from $pasta/$f: copy the shared one in (cp $pasta/$f $copia/)"
      falhas=$((falhas + 1))
    fi
  done
  exit $((falhas > 0))
done
echo "ok   no shared Moodle check beside the checkout ($*): the copy is used as it is"
