# quizarno-cli importar with banks saved by a word processor (sourced by run_cli_tests.sh: $cli, $dados,
# $tmp, confere, saida_esperada)

doc="$dados/documentos"
ex="$dados/../../exemplos"

# The same bank as text, RTF, .docx and .odt (typed, and with automatic numbering) gives the same quiz.
for caso in "padrao|padrao/banco-utf8.txt" "html|html/banco.html" "texto|texto/banco.txt"; do
  t="${caso%%|*}"
  "$cli" importar --tipo "$t" --disciplina "Direito" -o "$tmp/esperado.xml" "$ex/${caso##*|}" 2> /dev/null
  for f in "rtf/$t-digitado.rtf" "docx/$t-digitado.docx" "odt/$t-digitado.odt" "docx/$t-numerado.docx" \
           "odt/$t-numerado.odt" "fontes/$t-numerado.fodt"; do
    "$cli" importar --tipo "$t" --disciplina "Direito" -o "$tmp/quiz.xml" "$doc/$f" 2> /dev/null
    confere "importar $f: the quiz of the text bank" "$tmp/esperado.xml" "$tmp/quiz.xml"
  done
done

# An old .doc, a damaged package and a zip without a document: one line on stderr, exit 2, nothing written.
printf '\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1%0504d' 0 > "$tmp/antigo.doc"
head -c 3000 "$doc/docx/padrao-digitado.docx" > "$tmp/cortado.docx"
printf 'PK\003\004 não é um zip' > "$tmp/falso.odt"
# A flat ODF whose bytes are not in the encoding it declares: libxml2 says nothing of its own.
sed '1s/encoding="UTF-8"/encoding="Shift_JIS"/; s/indevidamente/\xff\xfe\x80/' "$doc/odf/espacos.fodt" > "$tmp/codificacao.fodt"
for f in antigo.doc cortado.docx falso.odt codificacao.fodt; do
  rm -f "$tmp/quiz.xml"
  "$cli" importar --tipo padrao -o "$tmp/quiz.xml" "$tmp/$f" > /dev/null 2> "$tmp/err"
  saida_esperada "importar $f: refused" 2 $?
  [ "$(wc -l < "$tmp/err")" = 1 ] || { echo "FAIL importar $f: message is not one line"; falhas=$((falhas + 1)); }
  [ ! -e "$tmp/quiz.xml" ] || { echo "FAIL importar $f: a quiz was written"; falhas=$((falhas + 1)); }
done
printf 'quizarno-cli: não foi possível ler o arquivo "%s": é um documento .doc antigo ou protegido por senha, que o Quizarno não lê; salve o banco como .docx, .odt, .rtf ou .txt, sem senha\n' "$tmp/antigo.doc" > "$tmp/exp"
"$cli" importar --tipo padrao "$tmp/antigo.doc" > /dev/null 2> "$tmp/err"
confere "importar antigo.doc: the advice to save it in a format that is read" "$tmp/exp" "$tmp/err"

# Banks with pictures in a question text, a feedback and an alternative: the quiz holds them, a picture
# that is not there is named with its question on stderr, and Moodle's import rules take the quiz.
img="$dados/imagens"
for caso in "padrao|padrao.txt|padrao.xml" "html|html.html|html.xml" "texto|texto.txt|texto.xml" \
            "padrao|../documentos/docx/imagens.docx|documento-docx.xml" \
            "padrao|../documentos/odt/imagens.odt|documento-odt.xml" \
            "padrao|../documentos/rtf/imagens.rtf|documento-rtf.xml"; do
  IFS='|' read -r t banco golden <<< "$caso"
  "$cli" importar --tipo "$t" --disciplina Teste -o "$tmp/quiz.xml" "$img/$banco" > /dev/null 2> "$tmp/err"
  saida_esperada "importar $banco with pictures" 0 $?
  confere "importar $banco: the quiz with its pictures" "$img/$golden" "$tmp/quiz.xml"
  php "$moodle_check" "$tmp/quiz.xml" > "$tmp/check" 2>&1
  saida_esperada "importar $banco: moodle-check takes the quiz" 0 $?
done
"$cli" importar --tipo padrao --disciplina Teste --detalhes -o "$tmp/quiz.xml" "$img/padrao.txt" > /dev/null 2> "$tmp/err"
grep -F 'nao-ha.png' "$tmp/err" > "$tmp/err2"
printf '%s:9: questão 2: erro: A imagem "nao-ha.png" não foi encontrada e não vai para o questionário; insira-a de novo.\n' "$img/padrao.txt" > "$tmp/exp"
confere "importar padrao.txt: the missing picture named with its question" "$tmp/exp" "$tmp/err2"
