# quizarno-cli importar: where the quiz goes, and characters outside Windows-1252 in it.
# (sourced by run_cli_tests.sh: $cli, $dados, $tmp, confere, saida_esperada)

imp="$dados/importar"
iconv -f cp1252 -t utf-8 "$imp/texto_exemplo.xml" > "$tmp/esperado.xml"

# "-o -" is standard output, as is no -o at all.
"$cli" importar --tipo texto --disciplina Física -o - "$imp/texto_exemplo.txt" > "$tmp/out" 2> /dev/null
confere "saida: -o - writes to standard output" "$tmp/esperado.xml" "$tmp/out"

# A character device is written directly and stays a device (as root, a rename would replace it).
"$cli" importar --tipo texto -o /dev/null "$imp/texto_exemplo.txt" 2> /dev/null
saida_esperada "saida: -o /dev/null: exit" 0 $?
[ -c /dev/null ] || { echo "FAIL saida: /dev/null is no longer a character device"; falhas=$((falhas + 1)); }

# A FIFO is written directly to its reader.
mkfifo "$tmp/canal"
cat "$tmp/canal" > "$tmp/out" &
leitor=$!
"$cli" importar --tipo texto --disciplina Física -o "$tmp/canal" "$imp/texto_exemplo.txt" 2> /dev/null
saida_esperada "saida: FIFO: exit" 0 $?
wait "$leitor"
confere "saida: FIFO receives the quiz" "$tmp/esperado.xml" "$tmp/out"
[ -p "$tmp/canal" ] || { echo "FAIL saida: the FIFO is no longer a FIFO"; falhas=$((falhas + 1)); }

# A symbolic link stays a link; the file it points to gets the quiz.
mkdir -p "$tmp/alvos" && echo antigo > "$tmp/alvos/quiz.xml" && ln -s alvos/quiz.xml "$tmp/ligacao.xml"
"$cli" importar --tipo texto --disciplina Física -o "$tmp/ligacao.xml" "$imp/texto_exemplo.txt" 2> /dev/null
[ -L "$tmp/ligacao.xml" ] || { echo "FAIL saida: the symbolic link was replaced"; falhas=$((falhas + 1)); }
confere "saida: symbolic link's target gets the quiz" "$tmp/esperado.xml" "$tmp/alvos/quiz.xml"

# A new file gets 0666 less the umask; a replaced one keeps its mode.
( umask 027; "$cli" importar --tipo texto -o "$tmp/modo.xml" "$imp/texto_exemplo.txt" 2> /dev/null )
[ "$(stat -c %a "$tmp/modo.xml")" = 640 ] || { echo "FAIL saida: new file mode $(stat -c %a "$tmp/modo.xml"), expected 640"; falhas=$((falhas + 1)); }
chmod 600 "$tmp/modo.xml"
"$cli" importar --tipo texto -o "$tmp/modo.xml" "$imp/texto_exemplo.txt" 2> /dev/null
[ "$(stat -c %a "$tmp/modo.xml")" = 600 ] || { echo "FAIL saida: replaced file mode $(stat -c %a "$tmp/modo.xml"), expected 600"; falhas=$((falhas + 1)); }

# A UTF-8 bank with Δ, π, ≤, “ ”, — and an emoji: the quiz holds those characters, the subject's Δ in
# the name element too, and Moodle's importer takes it.
printf '1)<*> Se \xce\x94 = b\xc2\xb2 \xe2\x88\x92 4ac e \xcf\x80 \xe2\x89\x88 3,14, \xe2\x80\x94 \xf0\x9f\x98\x80\r\nB)<**>\r\na) \xce\x94 \xe2\x89\xa4 0\r\nb) \xcf\x80 > 3\r\nc) \xe2\x80\x9cnenhuma\xe2\x80\x9d\r\nd) todas \xf0\x9f\x98\x80\r\nf<*> porque \xcf\x80 \xe2\x89\xa4 4 \xe2\x80\x94 \xe2\x80\x9csim\xe2\x80\x9d f<**>\r\n' > "$tmp/unicode.txt"
"$cli" importar --tipo padrao --disciplina "Física Δ" -o "$tmp/unicode.xml" "$tmp/unicode.txt" 2> /dev/null
for trecho in '<text>Questão 1 - Física Δ </text>' '<p>Se Δ = b² − 4ac e π ≈ 3,14, — 😀<br></p>' \
              '<p>Δ ≤ 0<br></p>' '<p>“nenhuma”<br></p>' '<p>todas 😀<br></p>' 'porque π ≤ 4 — “sim”'; do
  grep -qF "$trecho" "$tmp/unicode.xml" || { echo "FAIL saida: unicode: missing $trecho"; falhas=$((falhas + 1)); }
done
grep -q '&#' "$tmp/unicode.xml" && { echo "FAIL saida: unicode: a reference is left"; falhas=$((falhas + 1)); }
php "$moodle_check" "$tmp/unicode.xml" > "$tmp/err" 2>&1
saida_esperada "saida: unicode quiz passes Moodle's import check" 0 $?
