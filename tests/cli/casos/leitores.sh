# What the readers keep of the author's document, through quizarno-cli importar as a user runs it
# (sourced by run_cli_tests.sh: $cli, $dados, $tmp, confere, saida_esperada).

doc="$dados/documentos"
fig="$doc/figuras"

# A document gives the quiz of its text as the word processor shows it: blanks at the end of a
# paragraph or a span kept, a Word-saved .odt's lists each counted on its own, .docx numbering through
# styles, hidden text left out. The .txt beside each is that text (LibreOffice's text export, or for
# hidden text what LibreOffice shows). The document's bold and italics, which a text file has not, are
# left out of the comparison.
for caso in "texto|odf/espacos.fodt|odf/espacos.txt" "padrao|odf/listas-word.fodt|odf/listas-word.txt" \
            "padrao|docx/numeracao-heranca.docx|ooxml/numeracao-heranca.esperado.txt" \
            "padrao|docx/texto-oculto.docx|ooxml/texto-oculto.esperado.txt" "padrao|odf/texto-oculto.fodt|odf/texto-oculto.txt"; do
  IFS='|' read -r t banco texto <<< "$caso"
  "$cli" importar --tipo "$t" --disciplina D -o "$tmp/esperado.xml" "$doc/$texto" 2> /dev/null
  "$cli" importar --tipo "$t" --disciplina D -o "$tmp/quiz.xml" "$doc/$banco" > /dev/null 2> "$tmp/err"
  saida_esperada "importar $banco: exit" 0 $?
  sed -E 's#</?(b|i|u|s|sub|sup)>##g' "$tmp/esperado.xml" > "$tmp/esperado-sem.xml"
  sed -E 's#</?(b|i|u|s|sub|sup)>##g' "$tmp/quiz.xml" > "$tmp/quiz-sem.xml"
  confere "importar $banco: the quiz of the text the word processor shows" "$tmp/esperado-sem.xml" "$tmp/quiz-sem.xml"
  grep -q "<question type='multichoice'>" "$tmp/quiz.xml" ||
    { echo "FAIL importar $banco: no question"; falhas=$((falhas + 1)); }
done
# The hidden text's lines are named.
"$cli" importar --tipo padrao --detalhes -o "$tmp/quiz.xml" "$doc/odf/texto-oculto.fodt" > /dev/null 2> "$tmp/err"
grep -F 'texto oculto' "$tmp/err" | cut -d: -f2 | tr '\n' ' ' > "$tmp/linhas"
printf '1 3 4 5 8 ' > "$tmp/exp"
confere "importar texto-oculto.fodt: a warning at each line that held hidden text" "$tmp/exp" "$tmp/linhas"

python3 - "$tmp" <<'PY'
import os, random, sys, zipfile
d = sys.argv[1]
W = ('xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
     'xmlns:v="urn:schemas-microsoft-com:vml"')
def docx(nome, corpo):
    with zipfile.ZipFile(os.path.join(d, nome), 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('_rels/.rels', '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
                   'relationships"><Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/'
                   '2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>')
        z.writestr('word/document.xml', '<w:document %s><w:body>%s</w:body></w:document>' % (W, corpo))
def p(t):
    return '<w:p><w:r><w:t xml:space="preserve">%s</w:t></w:r></w:p>' % t
def questao(n):
    return ''.join(p(l) for l in ('%d)&lt;*&gt; Questão %d?' % (n, n), 'B)&lt;**&gt;', 'a) um', 'b) dois',
                                  'c) três', 'd) quatro', 'f&lt;*&gt; Porque sim. f&lt;**&gt;'))
# A paragraph as Word writes one (revision ids, properties, two runs), of words drawn at random.
palavras = ('servidor público posse cargo prazo nomeação edital provimento concurso lei artigo inciso '
            'parágrafo administração princípio legalidade moralidade eficiência ato').split()
aleatorio = random.Random(20)
rpr = '<w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:cs="Arial"/><w:sz w:val="24"/></w:rPr>'
def pw(t):
    meio = len(t) // 2
    return ('<w:p w:rsidR="00A1B2C3" w:rsidRDefault="00A1B2C3" w:rsidP="00D4E5F6"><w:pPr><w:spacing w:after="0" '
            'w:line="240" w:lineRule="auto"/><w:jc w:val="both"/>' + rpr + '</w:pPr>' +
            ''.join('<w:r w:rsidRPr="00D4E5F6">' + rpr + '<w:t xml:space="preserve">' + x + '</w:t></w:r>'
                    for x in (t[:meio], t[meio:])) + '</w:p>')
def frase(n):
    return ' '.join(aleatorio.choice(palavras) for _ in range(n))
def questao_word(n):
    return ''.join(pw(l) for l in ['%d)&lt;*&gt; %s?' % (n, frase(40)), 'B)&lt;**&gt;'] +
                   ['%s) %s' % (l, frase(12)) for l in 'abcd'] + ['f&lt;*&gt; %s f&lt;**&gt;' % frase(60)])
# A question at the bottom of 160,000 text boxes nested one in another (a few dozen KB).
n = 160_000
docx('caixas.docx', ('<w:p><w:r><w:pict><v:shape><v:textbox><w:txbxContent>' * n) + questao(1) +
     ('</w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>' * n))
# 15,000 questions as Word writes them: the main part inflates past 64 MB.
docx('grande.docx', ''.join(questao_word(i) for i in range(1, 15_001)))
PY
for caso in "caixas.docx|1" "grande.docx|15000"; do
  IFS='|' read -r banco n <<< "$caso"
  "$cli" importar --tipo padrao -o "$tmp/quiz.xml" "$tmp/$banco" > /dev/null 2> "$tmp/err"
  saida_esperada "importar $banco: exit" 0 $?
  [ "$(grep -c "<question type='multichoice'>" "$tmp/quiz.xml")" = "$n" ] ||
    { echo "FAIL importar $banco: not $n questions"; head -c 300 "$tmp/err"; falhas=$((falhas + 1)); }
done

# Pictures of an HTML bank: one that steps into a folder and back is inside the bank's folder; a file of
# this computer or of the network is a finding; a picture is named as the author wrote it; an SVG goes
# in without what could run or fetch anything where Moodle serves it, with a warning.
mkdir -p "$tmp/html/sub"
cp "$fig/triangulo.png" "$tmp/html/"
printf '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" onload="alert(1)"><script>alert(2)</script><image href="https://exemplo.org/rastreio.png" width="1" height="1"/><rect width="40" height="30" fill="#2a6"/></svg>' > "$tmp/html/selo.svg"
cat > "$tmp/html/banco.txt" <<'HTML'
<table><tr><td>1 -  <font color="#000080">Observe <img src="sub/../triangulo.png"> e o selo <img src="selo.svg">.</font><p>
a) azul<br>
b) verde <img src="file:///C:/Users/prof/figura.png"><br>
c) vermelho <img src="//servidor/fotos/figura.png"><br>
d) nenhuma <img src="gráfico 1.png"><br>
Resposta Certa: <b>A</b><br>
Referência : figura Explicação : x
</td></tr></table>
HTML
"$cli" importar --tipo html --detalhes -o "$tmp/html/quiz.xml" "$tmp/html/banco.txt" > /dev/null 2> "$tmp/err"
saida_esperada "importar HTML bank with pictures: exit" 0 $?
grep -F 'imagem' "$tmp/err" | sed "s|^$tmp/html/||" > "$tmp/achados"
cat > "$tmp/exp" <<'EOF2'
banco.txt:1: questão 1: aviso: A imagem "selo.svg" tinha scripts ou referências a outros arquivos, que o Moodle serviria como estão, e foi incluída sem eles; confira-a.
banco.txt:3: questão 1: erro: A imagem "file:///C:/Users/prof/figura.png" não está na pasta do banco e não vai para o questionário; copie-a para a pasta do banco.
banco.txt:4: questão 1: erro: A imagem "//servidor/fotos/figura.png" não está na pasta do banco e não vai para o questionário; copie-a para a pasta do banco.
banco.txt:5: questão 1: erro: A imagem "gráfico 1.png" não foi encontrada e não vai para o questionário; insira-a de novo.
EOF2
confere "importar HTML bank: each picture's finding, named as the author wrote it" "$tmp/exp" "$tmp/achados"
grep -q 'src="@@PLUGINFILE@@/triangulo.png"' "$tmp/html/quiz.xml" ||
  { echo "FAIL importar HTML bank: sub/../triangulo.png not embedded"; falhas=$((falhas + 1)); }
sed -n 's|.*<file name="selo.svg"[^>]*>\([^<]*\)</file>.*|\1|p' "$tmp/html/quiz.xml" | base64 -d > "$tmp/selo.svg"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><image width="1" height="1"></image><rect width="40" height="30" fill="#2a6"></rect></svg>' > "$tmp/exp"
confere "importar HTML bank: the SVG embedded without its scripts and outside reference" "$tmp/exp" "$tmp/selo.svg"
php "$moodle_check" "$tmp/html/quiz.xml" > "$tmp/check" 2>&1
saida_esperada "importar HTML bank: moodle-check takes the quiz" 0 $?

# An RTF picture past 64 MB stays out with an error at its line; the quiz stays small.
{ printf '{\\rtf1 1)<*> Qual figura? {\\pict\\pngblip\\bin67108865 '; head -c 67108865 /dev/zero
  printf '}\\par B)<**>\\par a) um\\par b) dois\\par c) tr\\'"'"'eas\\par d) quatro\\par f<*> x f<**>\\par}'; } > "$tmp/grande.rtf"
"$cli" importar --tipo padrao --detalhes -o "$tmp/quiz.xml" "$tmp/grande.rtf" > /dev/null 2> "$tmp/err"
saida_esperada "importar an RTF with a picture past 64 MB: exit" 0 $?
grep -F 'imagem' "$tmp/err" | sed "s|^$tmp/||" > "$tmp/achados"
printf 'grande.rtf:1: questão 1: erro: A imagem "imagem.png" é grande demais para um questionário e não vai para ele; reduza-a e insira-a de novo.\n' > "$tmp/exp"
confere "importar an RTF with a picture past 64 MB: the error at its line" "$tmp/exp" "$tmp/achados"
[ "$(wc -c < "$tmp/quiz.xml")" -lt 10000 ] || { echo "FAIL importar grande.rtf: the picture reached the quiz"; falhas=$((falhas + 1)); }
rm -f "$tmp/grande.rtf" "$tmp/grande.docx"
