# File errors: a clear Portuguese message, exit 2, nothing written and nothing lost.
# (sourced by run_cli_tests.sh: $cli, $tmp, confere, saida_esperada)

mensagem() {  # name, expected substring of stderr
  if grep -q "$2" "$tmp/err"; then echo "ok   $1"; else echo "FAIL $1: stderr was: $(cat "$tmp/err")"; falhas=$((falhas + 1)); fi
}

printf '1)<*> Quanto?\r\nA)<**>\r\na) um\r\nb) dois\r\nc) tres\r\nd) quatro\r\nf<*> x f<**>\r\n' > "$tmp/banco.txt"
printf 'antigo' > "$tmp/existente.xml"
head -c 4096 /dev/urandom | tr -d '\n' | tr '\001' '\000' > "$tmp/lixo.bin"
printf 'x\0y' > "$tmp/nulo.bin"
mkdir -p "$tmp/pasta"

casos_entrada=(
  "nao-existe.txt|o arquivo ou a pasta não existe"
  "pasta|é uma pasta"
  "nulo.bin|não é texto"
)
for caso in "${casos_entrada[@]}"; do
  arq="${caso%%|*}"; esperado="${caso##*|}"
  "$cli" importar --tipo padrao -o "$tmp/existente.xml" "$tmp/$arq" > "$tmp/out" 2> "$tmp/err"
  saida_esperada "input $arq: exit" 2 $?
  mensagem "input $arq: message" "$esperado"
  [ "$(cat "$tmp/existente.xml")" = antigo ] || { echo "FAIL input $arq: existing output changed"; falhas=$((falhas + 1)); }
done

# An empty bank is an error (Moodle refuses a quiz without questions): nothing is written.
: > "$tmp/vazio.txt"
"$cli" importar --tipo texto "$tmp/vazio.txt" > "$tmp/out" 2> "$tmp/err"
saida_esperada "empty bank: exit" 1 $?
: > "$tmp/exp"
confere "empty bank: nothing on standard output" "$tmp/exp" "$tmp/out"

# Output folder missing.
"$cli" importar --tipo padrao -o "$tmp/nao/existe/quiz.xml" "$tmp/banco.txt" > /dev/null 2> "$tmp/err"
saida_esperada "output folder missing: exit" 2 $?
mensagem "output folder missing: message" "não existe"

# Disk full, simulated with a file-size limit: the existing file stays and no temporary file is left.
( ulimit -f 1; "$cli" importar --tipo padrao -o "$tmp/existente.xml" "$tmp/banco.txt" > /dev/null 2> "$tmp/err" )
saida_esperada "file-size limit: exit" 2 $?
mensagem "file-size limit: message" "excede o tamanho permitido"
[ "$(cat "$tmp/existente.xml")" = antigo ] || { echo "FAIL file-size limit: existing output changed"; falhas=$((falhas + 1)); }
sobras=$(find "$tmp" -name '.existente.xml.*' | wc -l)
[ "$sobras" = 0 ] || { echo "FAIL file-size limit: temporary file left behind"; falhas=$((falhas + 1)); }

# Read-only output folder (only meaningful when not root: root writes anyway).
if [ "$(id -u)" != 0 ]; then
  mkdir -p "$tmp/so-leitura" && printf 'antigo' > "$tmp/so-leitura/q.xml" && chmod a-w "$tmp/so-leitura"
  "$cli" importar --tipo padrao -o "$tmp/so-leitura/q.xml" "$tmp/banco.txt" > /dev/null 2> "$tmp/err"
  saida_esperada "read-only folder: exit" 2 $?
  mensagem "read-only folder: message" "permissão negada"
  [ "$(cat "$tmp/so-leitura/q.xml")" = antigo ] || { echo "FAIL read-only folder: existing output changed"; falhas=$((falhas + 1)); }
  chmod u+w "$tmp/so-leitura"
fi
