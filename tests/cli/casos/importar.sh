# quizarno-cli importar …  (sourced by run_cli_tests.sh: $cli, $dados, $tmp, confere, saida_esperada)

imp="$dados/importar"

# Each layout's worked example, byte-exact, equals its golden quiz; stderr holds the report, then the
# completion text.
for t in padrao html texto; do
  "$cli" --cp1252 importar --tipo "$t" --disciplina "$(printf 'F\xedsica')" "$imp/${t}_exemplo.txt" > "$tmp/out" 2> "$tmp/err"
  saida_esperada "importar $t: exit" 0 $?
  confere "importar $t: quiz" "$imp/${t}_exemplo.xml" "$tmp/out"
done
printf 'Verificar eventuais problemas nas quest\xc3\xb5es:  03\nImporta\xc3\xa7\xc3\xa3o conclu\xc3\xadda!!! 3 Quest\xc3\xa3o(\xc3\xb5es)\n' > "$tmp/exp"
"$cli" importar --tipo texto --disciplina Física "$imp/texto_exemplo.txt" > "$tmp/out" 2> "$tmp/err"
confere "importar: report then completion text on stderr (utf-8)" "$tmp/exp" "$tmp/err"

# UTF-8 output by default, and the same quiz from a UTF-8, a Windows-1252 and an RTF bank, written with -o.
iconv -f cp1252 -t utf-8 "$imp/texto_exemplo.xml" > "$tmp/exp"
for f in banco_utf8.txt banco_cp1252.txt banco.rtf banco_libreoffice.rtf; do
  "$cli" importar --tipo texto --disciplina Física -o "$tmp/quiz.xml" "$imp/$f" 2> /dev/null
  confere "importar -o from $f" "$tmp/exp" "$tmp/quiz.xml"
done
# "-" reads the bank from standard input, as it would read the file.
for f in banco_utf8.txt banco.rtf; do
  "$cli" importar --tipo texto --disciplina Física -o "$tmp/quiz.xml" - < "$imp/$f" 2> /dev/null
  confere "importar - (standard input) from $f" "$tmp/exp" "$tmp/quiz.xml"
done

# --padrao: the pattern pane's lines come from a file.
printf 'inicio:#>\r\ngabarito:=G\r\n' > "$tmp/padrao.txt"
printf '5#> Texto\r\nC=G\r\na) x\r\nb) y\r\nc) z\r\nd) w\r\nf<*> e f<**>\r\n' > "$tmp/banco.txt"
"$cli" importar --tipo padrao --padrao "$tmp/padrao.txt" "$tmp/banco.txt" 2> /dev/null | grep -c 'fraction="100"' > "$tmp/out"
echo 1 > "$tmp/exp"
confere "importar --padrao" "$tmp/exp" "$tmp/out"

# An unreadable bank or a wrong option: one line on stderr, exit 2, and an existing SAIDA untouched.
echo anterior > "$tmp/quiz.xml"
for args in "--tipo texto $tmp/nao_existe.txt" "--tipo outro $imp/texto_exemplo.txt" "$imp/texto_exemplo.txt" \
            "--tipo texto" "--tipo texto --xyz $imp/texto_exemplo.txt" "--tipo texto $tmp"; do
  # shellcheck disable=SC2086
  "$cli" importar -o "$tmp/quiz.xml" $args > /dev/null 2> "$tmp/err"
  saida_esperada "importar usage error: $args" 2 $?
  [ "$(wc -l < "$tmp/err")" = 1 ] || { echo "FAIL importar message is not one line: $args"; falhas=$((falhas + 1)); }
done
echo anterior > "$tmp/exp"
confere "importar: failed run leaves SAIDA as it was" "$tmp/exp" "$tmp/quiz.xml"

# A SAIDA that cannot be written: exit 2, nothing half-written.
"$cli" importar --tipo texto -o "$tmp/nao/existe/quiz.xml" "$imp/texto_exemplo.txt" > /dev/null 2> "$tmp/err"
saida_esperada "importar: unwritable SAIDA" 2 $?
