#!/usr/bin/env bash
# `quizarno-cli verificar` against the shared Moodle import checker on every quiz we have: the quizzes of
# tests/data and exemplos/, the fuzz corpus (each file as it is, and the quiz each import layout makes of
# it), empty files and a quiz over the 2 MB upload limit. The hand-made quizzes that break one rule each
# also go through the checker's own command line. (Moodle 4.5 and 5 import alike: one pass checks both.)
# Usage: concordancia_moodle.sh CLI CHECKER REPO
set -u
cli="$1"
checker="$2"
repo="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
falhas=0

quizzes=()
while IFS= read -r -d '' f; do quizzes+=("$f"); done < <(find "$repo/tests/data" "$repo/exemplos" -name '*.xml' -print0 | sort -z)

# The quiz each layout makes of each corpus file, two imports at a time.
mkdir -p "$tmp/fuzz"
importa() {  # tipo banco
  timeout 60 "$cli" importar --tipo "$1" -o "$tmp/fuzz/$1-$(basename "$2").xml" "$2" > /dev/null 2>&1 || true
}
export -f importa
export cli tmp
for f in "$repo"/fuzz/semente/* "$repo"/tests/data/fuzz/*; do
  [ -f "$f" ] || continue
  for tipo in padrao html texto; do printf '%s\0%s\0' "$tipo" "$f"; done
done | xargs -0 -n 2 -P 2 bash -c 'importa "$@"' _
for q in "$tmp"/fuzz/*.xml; do [ -f "$q" ] && quizzes+=("$q"); done

# Empty and blank files.
printf '' > "$tmp/vazio.xml"
printf ' \r\n\t' > "$tmp/branco.xml"
quizzes+=("$tmp/vazio.xml" "$tmp/branco.xml")

# Over the upload limit: the example quiz's questions repeated past 2 MB.
grande="$tmp/grande.xml"
corpo="$(sed '1d;$d' "$repo/tests/data/verificar/valido_com_imagem.xml")"
{ printf '<quiz>\r\n'; for _ in $(seq 1000); do printf '%s\n' "$corpo"; done; printf '</quiz>\r\n'; } > "$grande"
quizzes+=("$grande")
"$cli" verificar "$grande" 2> "$tmp/err"
if [ $? -ne 0 ] || ! grep -q '^'"$grande"': aviso: o arquivo tem 2,4 MB (.* bytes), mais que o limite de envio de 2 MB' "$tmp/err"; then
  echo "FAIL quiz over 2 MB: $(cat "$tmp/err")"; falhas=$((falhas + 1))
else
  echo "ok   quiz over 2 MB: a warning, still imported"
fi

# Each corpus file as it is.
brutos=()
for f in "$repo"/fuzz/semente/* "$repo"/tests/data/fuzz/*; do
  [ -f "$f" ] || continue
  cp "$f" "$tmp/bruto-$(basename "$f").xml"
  brutos+=("$tmp/bruto-$(basename "$f").xml")
done

php "$(dirname "$0")/concordancia_moodle.php" "$checker" "$cli" "${quizzes[@]}" "${brutos[@]}" > "$tmp/res" 2>&1
status=$?
cat "$tmp/res"
[ $status -eq 0 ] || falhas=$((falhas + 1))

# The checker's own command line on the hand-made quizzes and the large one: the same exit status.
for f in "$repo"/tests/data/verificar/*.xml "$grande"; do
  php "$checker" "$f" > /dev/null 2>&1
  esperado=$?
  "$cli" verificar "$f" > /dev/null 2>&1
  obtido=$?
  if [ "$esperado" -ne "$obtido" ]; then
    echo "FAIL $(basename "$f"): exit $obtido, moodle-check.php $esperado"; falhas=$((falhas + 1))
  fi
done
echo "moodle-check.php command line: same exit status on the hand-made quizzes"

[ "$falhas" -eq 0 ] || { echo "$falhas failure(s)"; exit 1; }
