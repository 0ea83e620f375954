#!/usr/bin/env bash
# Pathological banks through every layout: each import must end (CTest's timeout bounds the whole
# script) with a complete quiz, or, when the layout reads no question from the bank, with that error
# and no file. Usage: patologicos.sh CLI
set -u
cli="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
falhas=0

python3 - "$tmp" <<'PY'
import sys, os
d = sys.argv[1]
def w(nome, texto):
    with open(os.path.join(d, nome), 'wb') as f:
        f.write(texto.encode('cp1252'))
tags = ''.join('<t%d>' % i for i in range(100000))
w('linha_10mb.txt', 'x' * 10_000_000)
w('menor_sem_maior.txt', '<' * 100_000)
w('so_cr.txt', '\r' * 1_000_000)
w('korvena_traco.txt', '1 - KORVENA - x\r\n' * 100_000)
w('tags_distintas_html.txt', '<table>' + tags + ' Resposta Certa <b>A</b> Referência : ' + tags + ' Explicação : x</table>\r\n')
w('tags_distintas_texto.txt', '1 - ' + tags + ' a) x Resposta Certa A Referência : ' + tags + ' KORVENA\r\n')
alts = ''.join('%s) alternativa\r\n' % chr(97 + i % 26) for i in range(100_000))
w('alternativas_padrao.txt', '1)<*> Q\r\nA)<**>\r\n' + alts + 'f<*> x f<**>\r\n')
w('alternativas_texto.txt', '1 - Q ' + alts.replace('\r\n', ' ') + ' Resposta Certa A Referência : x KORVENA\r\n')
w('alternativas_html.txt', '<table><tr><td>1</td><td>Q</td></tr>' + ''.join('<tr><td>%s)</td><td>alt</td></tr>' % chr(97 + i % 26) for i in range(100_000)) + ' Resposta Certa <b>A</b> Referência : x</table>\r\n')
# One line: a long text without blocks, then many blocks (each block once looked back over the whole
# line before it), in both the HTML and the text layout's form.
w('uma_linha_blocos.txt', 'x' * 1_000_000 + ('<table>1 -  <font color="#000080">Q</font><p> a) x<br> Resposta Certa <b>A</b> Referência : r</table> 2 - Q a) x Resposta Certa A Referência : r KORVENA ' * 10_000))
# An explanation of nested tags: the tag-by-tag removal took one pass over it per distinct tag.
w('tags_aninhadas.txt', '<table>1 -  <font color="#000080">Q</font><p> a) x<br> Resposta Certa <b>A</b> Referência : ' + ''.join('<<t%d>' % i for i in range(100_000)) + '</table>\r\n2 - Q a) x Resposta Certa A Referência : ' + ''.join('<<u%d>' % i for i in range(100_000)) + ' KORVENA\r\n')
# RTF: groups nested a million deep, and picture data holding braces after every paragraph.
w('rtf_profundo.txt', '{\\rtf1 1 - Q a) x Resposta Certa A Referência : r KORVENA\\par ' + '{' * 1_000_000 + 'y' + '}' * 1_000_000 + '}')
w('rtf_bin.txt', '{\\rtf1 ' + '{\\pict\\bin11 }}}{{{\\\\}{}}1 - Q a) x Resposta Certa A KORVENA\\par\r\n' * 20_000 + '}')
w('padrao_vazio.txt', 'inicio:\r\nfeedback:\r\nfeedbackFim:\r\nalternativa:\r\ngabarito:\r\n')
# 200 MB of text: an exam text repeated, lines of about 100 characters.
linha = 'Julgue os itens: I - o servidor público tomará posse em trinta dias; II - art. 5, § 1º.\r\n'
with open(os.path.join(d, 'texto_200mb.txt'), 'wb') as f:
    bloco = (linha * 10000).encode('cp1252')
    while f.tell() < 200_000_000:
        f.write(bloco)
PY

for arquivo in "$tmp"/*.txt; do
  nome="$(basename "$arquivo" .txt)"
  [ "$nome" = padrao_vazio ] && continue
  for tipo in padrao html texto; do
    rm -f "$tmp/out.xml"
    inicio=$(date +%s.%N)
    "$cli" importar --tipo "$tipo" -o "$tmp/out.xml" "$arquivo" 2> "$tmp/err"
    rc=$?
    fim=$(date +%s.%N)
    if [ $rc -eq 1 ] && [ ! -e "$tmp/out.xml" ] && tail -n 1 "$tmp/err" | grep -q 'o banco não tem nenhuma questão$'; then
      printf 'ok   %-24s %-7s %6.2fs (no question)\n' "$nome" "$tipo" "$(echo "$fim - $inicio" | bc)"
    elif [ $rc -ne 0 ] || [ "$(tail -c 9 "$tmp/out.xml" | od -An -c | tr -s ' ')" != " < / q u i z > \r \n" ]; then
      echo "FAIL $nome ($tipo): exit $rc"; head -c 300 "$tmp/err"; falhas=$((falhas + 1))
    else
      printf 'ok   %-24s %-7s %6.2fs\n' "$nome" "$tipo" "$(echo "$fim - $inicio" | bc)"
    fi
  done
done
# A pattern set whose markers are all empty.
"$cli" importar --tipo padrao --padrao "$tmp/padrao_vazio.txt" -o "$tmp/out.xml" "$tmp/korvena_traco.txt" 2> /dev/null
[ $? -eq 0 ] && echo "ok   empty markers" || { echo "FAIL empty markers"; falhas=$((falhas + 1)); }

[ "$falhas" -eq 0 ] || { echo "$falhas failure(s)"; exit 1; }
