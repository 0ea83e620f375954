# quizarno-cli questao …  (sourced by run_cli_tests.sh: $cli, $dados, $tmp, confere, saida_esperada)

q="$dados/questao"

# Four alternatives, one per line: the filled block alone on stdout, the result line on stderr.
"$cli" questao --numero 0012 --disciplina Geografia --gabarito B --texto "$q/texto.txt" \
  --alternativas "$q/alternativas.txt" --feedback "$q/feedback.txt" > "$tmp/out" 2> "$tmp/err"
saida_esperada "questao: four alternatives are added" 0 $?
confere "questao: the block as the editor fills it" "$q/esperada.xml" "$tmp/out"
printf 'Adicionado 1 Quest\xc3\xa3o/Quest\xc3\xb5es de Geografia\n' > "$tmp/exp"
confere "questao: stderr holds the result line" "$tmp/exp" "$tmp/err"

# The same alternatives on one line, in lower case, give the same block.
printf 'a) Rio b) Bras\xc3\xadlia c) S\xc3\xa3o Paulo d) Salvador' > "$tmp/alt"
"$cli" questao --numero 0012 --disciplina Geografia --gabarito B --texto "$q/texto.txt" \
  --alternativas "$tmp/alt" --feedback "$q/feedback.txt" > "$tmp/out" 2> /dev/null
confere "questao: one line, lower-case markers" "$q/esperada.xml" "$tmp/out"

# Windows-1252 bytes in and out with --cp1252.
printf 'Quanto?' > "$tmp/txt"
printf 'A) um\r\nB) dois\r\nC) tr\xeas\r\nD) quatro' > "$tmp/alt"
"$cli" --cp1252 questao --numero 1 --disciplina $'F\xedsica' --gabarito C --texto "$tmp/txt" \
  --alternativas "$tmp/alt" > "$tmp/out" 2> "$tmp/err"
grep -q $'<p>tr\xeas<br>' "$tmp/out" && grep -q $'Quest\xe3o 1 - F\xedsica' "$tmp/out"
saida_esperada "questao --cp1252: bytes kept" 0 $?
printf 'Adicionado 1 Quest\xe3o/Quest\xf5es de F\xedsica\n' > "$tmp/exp"
confere "questao --cp1252: result line in Windows-1252" "$tmp/exp" "$tmp/err"

# Three alternatives: the confirmation is shown; No (the default) adds nothing, --confirmar adds it.
printf 'A) um\nB) dois\nC) tres\n' > "$tmp/alt"
"$cli" questao --numero 3 --disciplina D --gabarito A --texto "$tmp/txt" --alternativas "$tmp/alt" > "$tmp/out" 2> "$tmp/err"
saida_esperada "questao: three alternatives, answered No" 1 $?
printf 'Confirma as alternativas [A B C]?\n' > "$tmp/exp"
confere "questao: the confirmation on stderr" "$tmp/exp" "$tmp/err"
[ -s "$tmp/out" ] && { echo "FAIL questao: stdout not empty when nothing was added"; falhas=$((falhas + 1)); }
"$cli" questao --numero 3 --disciplina D --gabarito A --confirmar --texto "$tmp/txt" --alternativas "$tmp/alt" > "$tmp/out" 2> "$tmp/err"
saida_esperada "questao: three alternatives, answered Yes" 0 $?
printf 'Confirma as alternativas [A B C]?\nAdicionado 1 Quest\xc3\xa3o/Quest\xc3\xb5es de D\n' > "$tmp/exp"
confere "questao: confirmation then result line" "$tmp/exp" "$tmp/err"
[ "$(grep -c '<answer ' "$tmp/out")" = 3 ] || { echo "FAIL questao: three answer lines expected"; falhas=$((falhas + 1)); }

# No marker at all: the confirmation with nothing between the brackets, then the information.
printf 'um dois tres' > "$tmp/alt"
"$cli" questao --numero 3 --disciplina D --gabarito A --confirmar --texto "$tmp/txt" --alternativas "$tmp/alt" > /dev/null 2> "$tmp/err"
saida_esperada "questao: no marker" 1 $?
printf 'Confirma as alternativas []?\nH\xc3\xa1 erro nas alternativas ou no gabarito. \xc3\x89 necess\xc3\xa1rio corrigir\n' > "$tmp/exp"
confere "questao: no marker, both boxes" "$tmp/exp" "$tmp/err"

# Refusals that add nothing, one message each.
printf 'A) um B) dois C) tres D) quatro' > "$tmp/alt"
while IFS='|' read -r nome numero disciplina texto mensagem; do
  "$cli" questao --numero "$numero" --disciplina "$disciplina" --gabarito A --texto "$texto" \
    --alternativas "$tmp/alt" > /dev/null 2> "$tmp/err"
  saida_esperada "questao: $nome" 1 $?
  printf '%s\n' "$mensagem" > "$tmp/exp"
  confere "questao: $nome (message)" "$tmp/exp" "$tmp/err"
done <<CASOS
blank subject|1| |$tmp/txt|Preencha a disciplina!!!
number not whole|1a|D|$tmp/txt|Número da questão inválido!!!
empty question box|1|D|-|Preencha o texto da questão!!!
CASOS

# Usage errors: one line on stderr, exit 2.
for args in "questao" "questao --numero 1 --disciplina D --gabarito F --texto - --alternativas -" \
  "questao --numero 1 --disciplina D --gabarito A --texto -" \
  "questao --numero 1 --disciplina D --gabarito A --texto - --alternativas - --outra x" \
  "questao --numero 1 --numero 2 --disciplina D --gabarito A --texto - --alternativas -" \
  "questao --numero 1 --disciplina D --gabarito A --texto - --alternativas /nao/existe" \
  "questao --numero"; do
  # shellcheck disable=SC2086
  "$cli" $args < /dev/null > /dev/null 2> "$tmp/err"
  saida_esperada "usage error: $args" 2 $?
  [ "$(wc -l < "$tmp/err")" = 1 ] || { echo "FAIL usage error message is not one line: $args"; falhas=$((falhas + 1)); }
done
