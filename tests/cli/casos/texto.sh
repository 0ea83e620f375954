# quizarno-cli texto …  (sourced by run_cli_tests.sh: $cli, $tmp, confere, saida_esperada)

# UTF-8 in, UTF-8 out, nothing added or removed.
printf 'Qual \xc3\xa9 a capital?' | "$cli" texto limpar --config importacao > "$tmp/out"
printf 'Qual \xc3\xa9 a capital <br>' > "$tmp/exp"
confere "texto limpar importacao (utf-8)" "$tmp/exp" "$tmp/out"

# Byte-exact mode: Windows-1252 bytes in and out unchanged.
printf 'Julgue: I- a; II - b \x93x\x94' | "$cli" --cp1252 texto formatar --config editor > "$tmp/out"
printf 'Julgue: <br><br>I- a; <br><br>II - b "x"' > "$tmp/exp"
confere "texto formatar editor (--cp1252)" "$tmp/exp" "$tmp/out"

# A numeral right after a letter is the end of a word or a longer numeral.
printf 'XVI - a posse; CPI- fim' | "$cli" texto formatar --config editor > "$tmp/out"
printf 'XVI - a posse; CPI- fim' > "$tmp/exp"
confere "texto formatar editor leaves XVI and CPI whole" "$tmp/exp" "$tmp/out"

printf 'ver \xa7 1' | "$cli" --cp1252 texto paragrafos > "$tmp/out"
printf 'ver <br><br>\xa7 1' > "$tmp/exp"
confere "texto paragrafos (--cp1252)" "$tmp/exp" "$tmp/out"

printf 'Lei 8.112, art. 5' | "$cli" texto artigos > "$tmp/out"
printf 'Lei 8.112, <br>Art. 5' > "$tmp/exp"
confere "texto artigos" "$tmp/exp" "$tmp/out"

printf '  <p>A</p>\r\n<p>B</p>  ' | "$cli" texto remover-marcacao > "$tmp/out"
printf 'A B' > "$tmp/exp"
confere "texto remover-marcacao" "$tmp/exp" "$tmp/out"

# Words on the two sides of a line break stay apart; a blank already there, or a blank line, adds none.
printf 'constitucional.\r\nAs demais \r\n\r\n<b>itens</b>' | "$cli" texto remover-marcacao > "$tmp/out"
printf 'constitucional. As demais itens' > "$tmp/exp"
confere "texto remover-marcacao joins lines with one blank" "$tmp/exp" "$tmp/out"

# Windows-1252 input is detected and written out as UTF-8.
printf 'Quest\xe3o?' | "$cli" texto limpar --config editor > "$tmp/out"
printf 'Quest\xc3\xa3o ' > "$tmp/exp"
confere "windows-1252 input becomes utf-8 output" "$tmp/exp" "$tmp/out"

# Usage errors: one line on stderr, exit 2.
for args in "texto formatar" "texto formatar --config outra" "texto nada" "--xyz texto artigos" "nada" "texto artigos extra"; do
  # shellcheck disable=SC2086
  "$cli" $args < /dev/null > /dev/null 2> "$tmp/err"
  saida_esperada "usage error: $args" 2 $?
  [ "$(wc -l < "$tmp/err")" = 1 ] || { echo "FAIL usage error message is not one line: $args"; falhas=$((falhas + 1)); }
done
"$cli" --help | grep -q '^Uso: quizarno-cli'
saida_esperada "--help" 0 $?
