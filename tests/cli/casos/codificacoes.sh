# One bank in every encoding a text bank is read in gives one quiz (sourced by run_cli_tests.sh: $cli,
# $dados, $tmp, confere, saida_esperada).

ex="$dados/../../exemplos"
# The example bank with typographic quotes on its fourth line.
sed '4s/quinze/“quinze”/' "$ex/padrao/banco-utf8.txt" > "$tmp/utf8.txt"
"$cli" importar --tipo padrao --disciplina D -o "$tmp/utf8.xml" "$tmp/utf8.txt" 2> /dev/null

# UTF-16 without a byte-order mark, UTF-32 with one.
iconv -f UTF-8 -t UTF-16LE "$tmp/utf8.txt" > "$tmp/utf16le.txt"
iconv -f UTF-8 -t UTF-16BE "$tmp/utf8.txt" > "$tmp/utf16be.txt"
{ printf '\377\376\000\000'; iconv -f UTF-8 -t UTF-32LE "$tmp/utf8.txt"; } > "$tmp/utf32le.txt"
{ printf '\000\000\376\377'; iconv -f UTF-8 -t UTF-32BE "$tmp/utf8.txt"; } > "$tmp/utf32be.txt"
# The quotes pasted from a Windows-1252 text into the UTF-8 bank: every other accent stays UTF-8.
sed '4s/“quinze”/\x93quinze\x94/' "$tmp/utf8.txt" > "$tmp/misto.txt"
for f in utf16le utf16be utf32le utf32be misto; do
  "$cli" importar --tipo padrao --disciplina D -o "$tmp/$f.xml" "$tmp/$f.txt" > /dev/null 2> "$tmp/err"
  saida_esperada "importar $f: exit" 0 $?
  confere "importar $f: the quiz of the UTF-8 bank" "$tmp/utf8.xml" "$tmp/$f.xml"
done

# The stray bytes' line is named, once.
"$cli" importar --tipo padrao --disciplina D --detalhes -o "$tmp/misto.xml" "$tmp/misto.txt" > /dev/null 2> "$tmp/err"
grep -F ': aviso: ' "$tmp/err" > "$tmp/avisos"
printf '%s:4: aviso: A linha tem um caractere que não está em UTF-8 como o resto do arquivo e foi lido como "“"; confira-o.\n' "$tmp/misto.txt" > "$tmp/exp"
confere "importar misto: the line with a stray byte is named" "$tmp/exp" "$tmp/avisos"
