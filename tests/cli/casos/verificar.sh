# quizarno-cli verificar / visualizar  (sourced by run_cli_tests.sh: $cli, $dados, $tmp, confere, saida_esperada)

v="$dados/verificar"
cd "$v" || return

# A quiz Moodle imports: exit 0, only the summary line.
"$cli" verificar valido_com_imagem.xml > "$tmp/out" 2> "$tmp/err"
saida_esperada "verificar: an accepted quiz exits 0" 0 $?
printf 'valido_com_imagem.xml: o Moodle importa o arquivo: 2 questões, 0 avisos\n' > "$tmp/exp"
confere "verificar: summary line alone" "$tmp/exp" "$tmp/err"
confere "verificar: nothing on stdout" /dev/null "$tmp/out"

# A refused quiz: each finding as FILE:LINE: questão N: …, the file's verdict, the summary; exit 1.
"$cli" verificar fracao_33.xml > "$tmp/out" 2> "$tmp/err"
saida_esperada "verificar: a refused quiz exits 1" 1 $?
cat > "$tmp/exp" <<'FIM'
fracao_33.xml:19: questão 1: erro: a alternativa B tem fraction="33", que não está na lista de notas do Moodle (100, 90, 83.33333, 80, 75, 70, 66.66667, 60, 50, 40, 33.33333, 30, 25, 20, 16.66667, 14.28571, 12.5, 11.11111, 10, 5, 0 e os negativos): o Moodle recusa o arquivo inteiro; use 33.33333 ou outro valor da lista
fracao_33.xml: erro: o Moodle recusa o arquivo inteiro por causa da questão 1 (notas fora da lista do Moodle): nenhuma questão é importada; corrija essa questão (ou deixe-a de fora) e importe de novo
fracao_33.xml: o Moodle não importa o arquivo como está: 2 questões, nenhuma importada; 2 erros, 0 avisos
FIM
confere "verificar: findings where editors jump to them" "$tmp/exp" "$tmp/err"

# A warning alone does not refuse the file.
"$cli" verificar imagem_wmf.xml > /dev/null 2> "$tmp/err"
saida_esperada "verificar: warnings only exit 0" 0 $?
grep -q '^imagem_wmf.xml:8: questão 1: aviso: o arquivo "desenho.wmf" no enunciado (questiontext) é uma imagem WMF' "$tmp/err"
saida_esperada "verificar: a warning is told" 0 $?

# No answer at 100%: Moodle imports the question as it is, with no correct answer; an error all the same.
"$cli" verificar sem_100.xml > /dev/null 2> "$tmp/err"
saida_esperada "verificar: no answer at 100% imported" 0 $?
cat > "$tmp/exp" <<'FIM'
sem_100.xml:39: questão 2: erro: nenhuma alternativa vale 100% (a melhor vale 0%): o Moodle importa a questão assim mesmo, sem resposta certa, e nenhum aluno consegue acertá-la; marque a alternativa certa com fraction="100" (ou deixe a questão de fora)
sem_100.xml: erro: o Moodle importa a questão 2 sem resposta certa (nenhuma alternativa vale 100%): nenhum aluno consegue acertá-la; corrija o gabarito dela (ou deixe-a de fora)
sem_100.xml: o Moodle importa o arquivo: 2 questões, 1 delas sem resposta certa; 2 erros, 0 avisos
FIM
confere "verificar: no answer at 100% told as what Moodle does" "$tmp/exp" "$tmp/err"
# --moodle 4 and 5 are still taken, and change nothing: both releases import alike.
for versao in 4 5; do
  "$cli" verificar --moodle "$versao" sem_100.xml > /dev/null 2> "$tmp/err_$versao"
  saida_esperada "verificar --moodle $versao: exit as without it" 0 $?
  confere "verificar --moodle $versao: the same findings" "$tmp/exp" "$tmp/err_$versao"
done

# The upload limit is an option.
"$cli" verificar --limite 1K valido_com_imagem.xml > /dev/null 2> "$tmp/err"
saida_esperada "verificar --limite: over the limit still exits 0" 0 $?
grep -q '^valido_com_imagem.xml: aviso: o arquivo tem 2,5 KB (2.558 bytes), mais que o limite de envio de 1 KB' "$tmp/err"
saida_esperada "verificar --limite: the size is told" 0 $?
for ruim in 2X 0 -1 abc; do
  "$cli" verificar --limite "$ruim" valido_com_imagem.xml > /dev/null 2> "$tmp/err"
  saida_esperada "verificar --limite $ruim: usage error" 2 $?
done
grep -q 'tamanho inválido para --limite' "$tmp/err"
saida_esperada "verificar --limite: the message says why" 0 $?
"$cli" verificar --moodle 3 valido_com_imagem.xml > /dev/null 2>&1
saida_esperada "verificar --moodle 3: usage error" 2 $?
"$cli" verificar nao-existe.xml > /dev/null 2> "$tmp/err"
saida_esperada "verificar: a missing quiz is a usage error" 2 $?

# JSON on stdout for scripts, nothing on stderr.
"$cli" verificar --json uma_alternativa.xml > "$tmp/out" 2> "$tmp/err"
saida_esperada "verificar --json: exit as without it" 1 $?
confere "verificar --json: stderr is quiet" /dev/null "$tmp/err"
grep -q '^"aceito": false,$' "$tmp/out" &&
  grep -q '{"numero": 1, "linha": 2, "nome": "Questão 1 - Geografia", "tipo": "multichoice", "importada": true}' "$tmp/out" &&
  grep -q '{"linha": 23, "questao": "2", "gravidade": "erro", "mensagem": "só 1 alternativa (<answer>): ' "$tmp/out"
saida_esperada "verificar --json: verdicts and findings" 0 $?
php -r '$j = json_decode(stream_get_contents(STDIN), true); exit(is_array($j) && count($j["achados"]) === 2 ? 0 : 1);' < "$tmp/out"
saida_esperada "verificar --json: valid JSON" 0 $?

# --cp1252: the lines in Windows-1252.
"$cli" --cp1252 verificar valido_com_imagem.xml 2> "$tmp/err"
printf 'valido_com_imagem.xml: o Moodle importa o arquivo: 2 quest\xf5es, 0 avisos\n' > "$tmp/exp"
confere "verificar --cp1252: summary in Windows-1252" "$tmp/exp" "$tmp/err"

# visualizar: the page to a file (or stdout), the summary on stderr.
"$cli" visualizar -o "$tmp/previa.html" fracao_33.xml > /dev/null 2>&1
saida_esperada "visualizar: exit 0 even for a refused quiz" 0 $?
"$cli" visualizar -o "$tmp/previa.html" sem_100.xml > "$tmp/out" 2> "$tmp/err"
saida_esperada "visualizar: exit 0" 0 $?
printf 'sem_100.xml: o Moodle importa o arquivo: 2 questões, 1 delas sem resposta certa; 2 erros, 0 avisos\n' > "$tmp/exp"
confere "visualizar: summary on stderr" "$tmp/exp" "$tmp/err"
grep -q '<title>Prévia: sem_100.xml</title>' "$tmp/previa.html" && grep -q 'nenhuma alternativa vale 100%' "$tmp/previa.html"
saida_esperada "visualizar: the page holds the questions and their findings" 0 $?
"$cli" visualizar sem_100.xml 2> /dev/null | cmp -s - "$tmp/previa.html"
saida_esperada "visualizar: the same page on stdout" 0 $?
"$cli" visualizar -o "$tmp/nao/existe/previa.html" sem_100.xml > /dev/null 2> "$tmp/err"
saida_esperada "visualizar: an output folder that does not exist" 2 $?

cd - > /dev/null || return
