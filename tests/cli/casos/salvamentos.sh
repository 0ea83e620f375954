# quizarno-cli: banks without questions, what stops Moodle told as an error, and saves as the shell
# treats their targets (sourced by run_cli_tests.sh: $cli, $dados, $tmp, $moodle_check, confere,
# saida_esperada).

imp="$dados/importar"
falha() { echo "FAIL $1"; falhas=$((falhas + 1)); }
ultima() { tail -n 1 "$tmp/err"; }

# A bank from which no question is read: an error, exit 1, nothing written (the old quiz stays; with no
# -o, standard output stays empty).
printf '' > "$tmp/zero.txt"
printf '\xef\xbb\xbf' > "$tmp/bom.txt"
printf '\r\n\r\n   \r\n\t\n' > "$tmp/brancos.txt"
printf '<html><body>\r\n<p>Prova</p>\r\n</body></html>\r\n' > "$tmp/semtabela.html"
for caso in "padrao $tmp/zero.txt" "texto $tmp/bom.txt" "html $tmp/brancos.txt" "texto $imp/vazio.docx" \
            "padrao $imp/vazio.odt" "html $tmp/semtabela.html"; do
  set -- $caso
  echo antigo > "$tmp/q17.xml"
  "$cli" importar --tipo "$1" -o "$tmp/q17.xml" "$2" > "$tmp/out" 2> "$tmp/err"
  rc=$?
  saida_esperada "sem questoes: $1 $(basename "$2"): exit" 1 $rc
  [ "$(ultima)" = "quizarno-cli: $2: o banco não tem nenhuma questão" ] || falha "sem questoes: $2: last line: $(ultima)"
  [ "$(cat "$tmp/q17.xml")" = antigo ] || falha "sem questoes: $2: the old quiz was replaced"
  ls -a "$tmp" | grep -q '^\.q17\.xml\.' && falha "sem questoes: $2: a temporary file was left"
  "$cli" importar --tipo "$1" "$2" > "$tmp/out" 2> /dev/null
  [ -s "$tmp/out" ] && falha "sem questoes: $2: standard output got $(head -c 40 "$tmp/out")"
done
: | "$cli" importar --tipo texto - > "$tmp/out" 2> "$tmp/err"
rc=$?
saida_esperada "sem questoes: standard input: exit" 1 $rc
[ "$(ultima)" = "quizarno-cli: a entrada padrão: o banco não tem nenhuma questão" ] || falha "sem questoes: standard input: $(ultima)"
"$cli" importar --tipo texto --json - "$tmp/zero.txt" > /dev/null 2> "$tmp/err"
grep -q '"erro": "o banco não tem nenhuma questão"' "$tmp/err" || falha "sem questoes: --json has no erro"
grep -q '"causa": "banco-sem-questoes"' "$tmp/err" || falha "sem questoes: --json has no finding"

# A single alternative stops Moodle's import at that question: an error, with its question and line, in
# --detalhes and --json.
printf '01 - Um?\r\na) 1\r\nb) 2\r\nResposta Certa A\r\nRefer\xeancia : x\r\nKORVENA\r\n02 - S\xf3 uma?\r\na) 1\r\nResposta Certa A\r\nRefer\xeancia : x\r\nKORVENA\r\n' > "$tmp/uma.txt"
"$cli" importar --tipo texto --detalhes --json "$tmp/uma.json" -o "$tmp/uma.xml" "$tmp/uma.txt" 2> "$tmp/err"
grep -qF "$tmp/uma.txt:7: questão 02: erro: A questão tem só 1 alternativa (a): o Moodle exige pelo menos 2" "$tmp/err" ||
  falha "uma alternativa: --detalhes: $(grep 02 "$tmp/err")"
grep -qF '{"linha": 7, "questao": "02", "gravidade": "erro", "mensagem": "A questão tem só 1 alternativa' "$tmp/uma.json" ||
  falha "uma alternativa: --json"

# A question field longer than Moodle's XML library reads at once: an error at its question and line in
# --detalhes; verificar says it in Portuguese (never libxml2's "Huge input lookup"), as Moodle refuses
# the file. Leaving out what stops Moodle then gives parts that all import.
python3 - "$tmp" <<'PY'
import sys, os
d = sys.argv[1]
def q(n, texto, alternativas='a) 1\r\nb) 2\r\n', chave='A'):
    return '%02d - %s\r\n%sResposta Certa %s\r\nReferência : x\r\nKORVENA\r\n' % (n, texto, alternativas, chave)
banco = q(1, 'Um?') + q(2, 'y' * 10_100_000) + q(3, 'Três?') + q(4, 'Só uma?', 'a) 1\r\n') + q(5, 'Sem chave?', chave='E') + q(6, 'Seis?')
with open(os.path.join(d, 'longo.txt'), 'wb') as f:
    f.write(banco.encode('cp1252'))
PY
"$cli" importar --tipo texto --detalhes -o "$tmp/longo.xml" "$tmp/longo.txt" 2> "$tmp/err"
saida_esperada "campo longo: importar exit" 0 $?
grep -qF "$tmp/longo.txt:7: questão 02: erro: O enunciado da questão tem 101" "$tmp/err" || falha "campo longo: --detalhes: $(grep -c . "$tmp/err") lines"
"$cli" verificar "$tmp/longo.xml" 2> "$tmp/err"
saida_esperada "campo longo: verificar exit" 1 $?
grep -q 'Huge' "$tmp/err" && falha "campo longo: verificar speaks libxml2's English"
grep -qF 'questão 2: erro: o texto de <questiontext> tem 10.100.' "$tmp/err" || falha "campo longo: verificar: $(head -c 300 "$tmp/err")"
php "$moodle_check" "$tmp/longo.xml" > /dev/null 2>&1
saida_esperada "campo longo: Moodle refuses the file as verificar says" 1 $?
"$cli" importar --tipo texto --omitir-sem-resposta --dividir 2K -o "$tmp/partes.xml" "$tmp/longo.txt" 2> "$tmp/err"
saida_esperada "campo longo: leave out and split: exit" 0 $?
grep -qF 'Deixadas de fora por não terem resposta certa ou por o Moodle recusá-las: questões 02, 04, 05' "$tmp/err" ||
  falha "campo longo: left out: $(grep Deixadas "$tmp/err")"
n=0
for parte in "$tmp"/partes-*.xml; do
  n=$((n + 1))
  php "$moodle_check" "$parte" > "$tmp/mc" 2>&1 || falha "campo longo: $(basename "$parte") fails Moodle's check: $(tail -n 1 "$tmp/mc")"
done
[ "$n" -ge 2 ] || falha "campo longo: $n parts"

# Never the input: visualizar -o naming the quiz it reads (any path to it), --json and -o naming one file
# (even one not there yet): refused before anything is written.
"$cli" importar --tipo texto -o "$tmp/v.xml" "$imp/texto_exemplo.txt" 2> /dev/null
cp "$tmp/v.xml" "$tmp/v.orig"
mkdir -p "$tmp/sub" && ln -sf ../v.xml "$tmp/sub/ligacao.xml" && ln -f "$tmp/v.xml" "$tmp/duro.xml"
for destino in "$tmp/v.xml" "$tmp/./v.xml" "$tmp/sub/../v.xml" "$tmp/sub/ligacao.xml" "$tmp/duro.xml"; do
  "$cli" visualizar -o "$destino" "$tmp/v.xml" 2> "$tmp/err"
  saida_esperada "visualizar -o the quiz itself ($destino): exit" 2 $?
  grep -q 'é o próprio quiz que a prévia mostra' "$tmp/err" || falha "visualizar -o the quiz itself: $(cat "$tmp/err")"
done
cmp -s "$tmp/v.xml" "$tmp/v.orig" || falha "visualizar -o the quiz itself: the quiz changed"
rm -f "$tmp/novo.xml"
"$cli" importar --tipo texto --json "$tmp/./novo.xml" -o "$tmp/novo.xml" "$imp/texto_exemplo.txt" 2> "$tmp/err"
saida_esperada "--json X -o ./X: exit" 2 $?
[ -e "$tmp/novo.xml" ] && falha "--json X -o ./X: a file was written"
rm -f "$tmp"/div-*.xml
"$cli" importar --tipo texto --dividir 2K --json "$tmp/div-1.xml" -o "$tmp/div.xml" "$imp/texto_exemplo.txt" 2> "$tmp/err"
saida_esperada "--json naming a part of the split: exit" 2 $?
ls "$tmp"/div-*.xml > /dev/null 2>&1 && falha "--json naming a part of the split: a file was written"

# Targets as the shell treats them. A file the user may not write (mode 444) is refused as ">" refuses it
# (as root, by a process that has become nobody); a replaced file keeps its owner and group; a file with
# other hard links is written in place, its links kept.
como_usuario() { if [ "$(id -u)" = 0 ]; then setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; else "$@"; fi; }
mkdir -p "$tmp/alvos" && chmod 755 "$tmp" && cp "$imp/texto_exemplo.txt" "$tmp/alvos/banco.txt"
[ "$(id -u)" = 0 ] && chown nobody:nogroup "$tmp/alvos"
como_usuario sh -c "echo antigo > '$tmp/alvos/ro.xml' && chmod 444 '$tmp/alvos/ro.xml'"
como_usuario sh -c "echo x > '$tmp/alvos/ro.xml'" 2> /dev/null && falha "444: the shell's > wrote it (the test's premise)"
como_usuario "$cli" importar --tipo texto -o "$tmp/alvos/ro.xml" "$tmp/alvos/banco.txt" 2> "$tmp/err"
saida_esperada "444: exit" 2 $?
grep -qF "não foi possível gravar \"$tmp/alvos/ro.xml\": permissão negada" "$tmp/err" || falha "444: $(cat "$tmp/err")"
[ "$(cat "$tmp/alvos/ro.xml")" = antigo ] || falha "444: the file was replaced"
[ "$(ls -a "$tmp/alvos" | grep -c '^\.ro\.xml\.')" = 0 ] || falha "444: a temporary file was left"
if [ "$(id -u)" = 0 ]; then
  echo antigo > "$tmp/alvos/dono.xml" && chown nobody:nogroup "$tmp/alvos/dono.xml" && chmod 640 "$tmp/alvos/dono.xml"
  "$cli" importar --tipo texto -o "$tmp/alvos/dono.xml" "$tmp/alvos/banco.txt" 2> /dev/null
  [ "$(stat -c '%U:%G %a' "$tmp/alvos/dono.xml")" = "nobody:nogroup 640" ] ||
    falha "owner kept: $(stat -c '%U:%G %a' "$tmp/alvos/dono.xml")"
fi
echo antigo > "$tmp/alvos/a.xml" && ln -f "$tmp/alvos/a.xml" "$tmp/alvos/b.xml"
"$cli" importar --tipo texto --disciplina Física -o "$tmp/alvos/a.xml" "$tmp/alvos/banco.txt" 2> /dev/null
[ "$(stat -c %i "$tmp/alvos/a.xml")" = "$(stat -c %i "$tmp/alvos/b.xml")" ] || falha "hard link: the link was broken"
iconv -f cp1252 -t utf-8 "$imp/texto_exemplo.xml" > "$tmp/esperado17.xml"
confere "hard link: the other name holds the quiz" "$tmp/esperado17.xml" "$tmp/alvos/b.xml"

# Interrupted saves leave nothing: a bank that is a FIFO nobody writes holds the save open (its temporary
# file made) until SIGTERM or SIGHUP comes; the signal ends the program and takes the temporary file.
for sinal in TERM HUP; do
  echo antigo > "$tmp/int.xml"
  rm -f "$tmp/banco.fifo" && mkfifo "$tmp/banco.fifo"
  "$cli" importar --tipo texto -o "$tmp/int.xml" "$tmp/banco.fifo" 2> /dev/null &
  pid=$!
  for _ in $(seq 400); do ls -a "$tmp" | grep -q '^\.int\.xml\.' && break; sleep 0.05; done
  ls -a "$tmp" | grep -q '^\.int\.xml\.' || falha "interrupted ($sinal): the save never started"
  kill -"$sinal" "$pid"
  { wait "$pid"; } 2> /dev/null
  rc=$?
  [ "$rc" = $((128 + $(kill -l "$sinal"))) ] || falha "interrupted ($sinal): exit $rc, not by the signal"
  [ "$(ls -a "$tmp" | grep -c '^\.int\.xml\.')" = 0 ] || falha "interrupted ($sinal): the temporary file stayed"
  [ "$(cat "$tmp/int.xml")" = antigo ] || falha "interrupted ($sinal): the old quiz changed"
done
echo "ok   interrupted saves"

# Messages in Portuguese: a loop of symbolic links, as a target and as a bank; -o '' is an error.
ln -sf laco-b "$tmp/laco-a" && ln -sf laco-a "$tmp/laco-b"
"$cli" importar --tipo texto -o "$tmp/laco-a" "$imp/texto_exemplo.txt" 2> "$tmp/err"
saida_esperada "loop of links as target: exit" 2 $?
grep -q 'há ligações simbólicas demais no caminho' "$tmp/err" || falha "loop of links as target: $(cat "$tmp/err")"
"$cli" importar --tipo texto "$tmp/laco-a" > /dev/null 2> "$tmp/err"
grep -q 'há ligações simbólicas demais no caminho' "$tmp/err" || falha "loop of links as bank: $(cat "$tmp/err")"
for sub in "importar --tipo texto -o" "visualizar -o"; do
  arquivo="$imp/texto_exemplo.txt"; [ "${sub%% *}" = visualizar ] && arquivo="$tmp/v.xml"
  $cli $sub '' "$arquivo" > "$tmp/out" 2> "$tmp/err"
  saida_esperada "$sub '': exit" 2 $?
  [ -s "$tmp/out" ] && falha "$sub '': standard output got the output"
  grep -qF -- '-o precisa de um nome de arquivo' "$tmp/err" || falha "$sub '': $(cat "$tmp/err")"
done
