#!/usr/bin/env bash
# `quizarno-cli verificar` against the shared Moodle import checker on every quiz we have: the quizzes of
# tests/data and exemplos/, the fuzz corpus (each file as it is, and the quiz each import layout makes of
# it) and a quiz over the 2 MB upload limit; for current Moodle and for Moodle 4. The hand-made quizzes
# that break one rule each are also run through the checker's own command line.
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

# The fuzz corpus: each file as a quiz, and the quiz of each layout.
mkdir -p "$tmp/fuzz"
for f in "$repo"/fuzz/semente/* "$repo"/tests/data/fuzz/*; do
  [ -f "$f" ] || continue
  b="$(basename "$f")"
  cp "$f" "$tmp/fuzz/bruto-$b.xml"
  quizzes+=("$tmp/fuzz/bruto-$b.xml")
  for tipo in padrao html texto; do
    if timeout 60 "$cli" importar --tipo "$tipo" -o "$tmp/fuzz/$tipo-$b.xml" "$f" > /dev/null 2>&1; then
      quizzes+=("$tmp/fuzz/$tipo-$b.xml")
    fi
  done
done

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

echo "checking ${#quizzes[@]} quizzes"
for versao in 5 4; do
  php "$(dirname "$0")/concordancia_moodle.php" "$checker" "$cli" --moodle=$versao "${quizzes[@]}" > "$tmp/res" 2>&1
  status=$?
  cat "$tmp/res"
  [ $status -eq 0 ] || falhas=$((falhas + 1))
done

# The checker's own command line on the hand-made quizzes and the large one: the same exit status.
for f in "$repo"/tests/data/verificar/*.xml "$grande"; do
  for versao in 5 4; do
    php "$checker" --moodle=$versao "$f" > /dev/null 2>&1
    esperado=$?
    "$cli" verificar --moodle $versao "$f" > /dev/null 2>&1
    obtido=$?
    if [ "$esperado" -ne "$obtido" ]; then
      echo "FAIL $(basename "$f") (Moodle $versao): exit $obtido, moodle-check.php $esperado"; falhas=$((falhas + 1))
    fi
  done
done
echo "moodle-check.php command line: same exit status on the hand-made quizzes"

[ "$falhas" -eq 0 ] || { echo "$falhas failure(s)"; exit 1; }
