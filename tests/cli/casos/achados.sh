# quizarno-cli importar --detalhes, --json, --omitir-sem-resposta, --dividir  (sourced by run_cli_tests.sh:
# $cli, $dados, $tmp, confere, saida_esperada)

ach="$dados/achados"

# Golden findings: stderr holds the report and the completion text as always, then one line per finding
# ("ARQUIVO:LINHA: questão N: erro|aviso: mensagem"). Each layout's fixture, the .docx whose paragraphs
# are the text fixture's lines (same lines, same findings), and a text bank read as HTML (another layout).
for caso in "padrao padrao.txt" "html html.txt" "texto texto.txt" "texto texto.docx" "html texto.txt"; do
  set -- $caso
  (cd "$ach" && "$cli" importar --tipo "$1" --detalhes "$2" > /dev/null 2> "$tmp/err")
  confere "importar --detalhes: $1 $2" "$ach/esperado/$1-$2.txt" "$tmp/err"
done
# Pictures the reader could not keep, at their paragraphs; and, since the bank holds no question of the
# layout, those it kept, which no question took.
(cd "$dados/documentos/docx" && "$cli" importar --tipo texto --detalhes imagens-incomuns.docx 2>&1 > /dev/null) |
  grep -v 'foi deixada de fora' > "$tmp/err"
confere "importar --detalhes: pictures not embedded" "$ach/esperado/texto-imagens-incomuns.docx.txt" "$tmp/err"

# Without --detalhes stderr is as it always was: the findings do not change the specified lines.
(cd "$ach" && "$cli" importar --tipo texto texto.txt > "$tmp/quiz_padrao.xml" 2> "$tmp/err")
head -n 2 "$ach/esperado/texto-texto.txt.txt" > "$tmp/exp"
confere "importar without --detalhes: only the report and the completion text" "$tmp/exp" "$tmp/err"

# --json FILE: the findings for scripts; --json - puts the same after the lines on stderr.
(cd "$ach" && "$cli" importar --tipo texto --json "$tmp/achados.json" texto.txt > /dev/null 2> /dev/null)
confere "importar --json FILE" "$ach/esperado/texto-texto.txt.json" "$tmp/achados.json"
(cd "$ach" && "$cli" importar --tipo texto --json - texto.txt > /dev/null 2> "$tmp/err")
cat "$tmp/exp" "$ach/esperado/texto-texto.txt.json" > "$tmp/exp2"
confere "importar --json -: after the lines on stderr" "$tmp/exp2" "$tmp/err"

# --omitir-sem-resposta: question 02 has no answer at 100 and goes; the rest is the default output.
(cd "$ach" && "$cli" importar --tipo texto --omitir-sem-resposta texto.txt > "$tmp/quiz_omitido.xml" 2> "$tmp/err")
saida_esperada "importar --omitir-sem-resposta: exit" 0 $?
tail -n 1 "$tmp/err" > "$tmp/out"
printf 'Deixadas de fora por n\xc3\xa3o terem resposta certa: quest\xc3\xb5es 02\n' > "$tmp/exp"
confere "importar --omitir-sem-resposta: names the questions left out" "$tmp/exp" "$tmp/out"
"$cli" verificar "$tmp/quiz_omitido.xml" > /dev/null 2>&1
saida_esperada "importar --omitir-sem-resposta: Moodle imports the result" 0 $?
"$cli" verificar "$tmp/quiz_padrao.xml" > /dev/null 2> "$tmp/err"
saida_esperada "importar without --omitir-sem-resposta: the question stays (Moodle imports it)" 0 $?
grep -q ': erro: o Moodle importa a questão 2 sem resposta certa' "$tmp/err"
saida_esperada "importar without --omitir-sem-resposta: verificar names it" 0 $?
grep -c '<question ' "$tmp/quiz_omitido.xml" > "$tmp/out"
echo 1 > "$tmp/exp"
confere "importar --omitir-sem-resposta: one question left" "$tmp/exp" "$tmp/out"

# --dividir: a bank of 60 questions in parts under 4K, each a quiz Moodle imports, no question cut, the
# parts together the whole.
for i in $(seq -w 1 60); do
  printf '%s - Quest\xe3o n\xfamero %s sobre um tema qualquer?\r\na) um\r\nb) dois\r\nc) tr\xeas\r\nd) quatro\r\nResposta Certa B\r\nRefer\xeancia : Lei %s\r\nKORVENA\r\n' "$i" "$i" "$i"
done > "$tmp/grande.txt"
"$cli" importar --tipo texto "$tmp/grande.txt" > "$tmp/inteiro.xml" 2> /dev/null
mkdir -p "$tmp/partes"
"$cli" importar --tipo texto --dividir 4K -o "$tmp/partes/quiz.xml" "$tmp/grande.txt" > /dev/null 2> "$tmp/err"
saida_esperada "importar --dividir: exit" 0 $?
partes=$(ls "$tmp/partes" | wc -l)
[ "$partes" -ge 3 ] && echo "ok   importar --dividir: $partes parts" || { echo "FAIL importar --dividir: $partes parts"; falhas=$((falhas + 1)); }
[ "$(grep -c '^Parte ' "$tmp/err")" = "$partes" ] && echo "ok   importar --dividir: each part named on stderr" ||
  { echo "FAIL importar --dividir: parts on stderr"; falhas=$((falhas + 1)); }
: > "$tmp/juntas"
for n in $(seq 1 "$partes"); do
  p="$tmp/partes/quiz-$n.xml"
  [ "$(wc -c < "$p")" -le 4096 ] || { echo "FAIL importar --dividir: part $n over the limit"; falhas=$((falhas + 1)); }
  "$cli" verificar --limite 4K "$p" > /dev/null 2>&1
  saida_esperada "importar --dividir: part $n passes verificar" 0 $?
  php "$moodle_check" "$p" > /dev/null 2>&1
  saida_esperada "importar --dividir: Moodle's checker takes part $n" 0 $?
  [ "$(head -n 1 "$p")" = $'<quiz>\r' ] && [ "$(tail -n 1 "$p")" = $'</quiz>\r' ] ||
    { echo "FAIL importar --dividir: part $n is not a whole quiz"; falhas=$((falhas + 1)); }
  sed '1d;$d' "$p" >> "$tmp/juntas"
done
sed '1d;$d' "$tmp/inteiro.xml" > "$tmp/exp"
confere "importar --dividir: the parts together are the whole" "$tmp/exp" "$tmp/juntas"

# --dividir needs -o (the parts are named after it).
"$cli" importar --tipo texto --dividir 2M "$ach/texto.txt" > /dev/null 2> "$tmp/err"
saida_esperada "importar --dividir without -o: usage error" 2 $?
"$cli" importar --tipo texto --dividir 2X -o "$tmp/q.xml" "$ach/texto.txt" > /dev/null 2> "$tmp/err"
saida_esperada "importar --dividir with a wrong size: usage error" 2 $?
