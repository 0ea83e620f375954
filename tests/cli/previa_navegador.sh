#!/usr/bin/env bash
# The preview in a real browser (headless Chromium): a screenshot of the page made from a quiz with a
# picture (a PNG of the expected size, not blank, the quiz's chart drawn pixel for pixel) and the page's
# text as the browser reads it (names, lettered alternatives, the correct mark, the feedback). A page made
# from question HTML with a script and an outside picture holds neither.
# Usage: previa_navegador.sh CLI CHROMIUM DATA_DIR
set -u
cli="$1"
chromium="$2"
dados="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
falhas=0

ok() { echo "ok   $1"; }
falha() { echo "FAIL $1"; falhas=$((falhas + 1)); }
navegador() {  # options… page: Chromium as a batch job, nothing fetched from the network
  timeout 120 "$chromium" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$(mktemp -d -p "$tmp")" "$@" 2> "$tmp/chromium.log"
}

"$cli" visualizar -o "$tmp/previa.html" "$dados/verificar/valido_com_imagem.xml" 2> /dev/null || falha "visualizar"

navegador --screenshot="$tmp/captura.png" --window-size=1280,2000 "file://$tmp/previa.html" > /dev/null
[ -s "$tmp/captura.png" ] || { cat "$tmp/chromium.log"; falha "screenshot taken"; }
# The chart of the quiz: four blue bars of 22 pixels' width, 144 pixels tall in all.
leitura="$(php "$(dirname "$0")/captura_png.php" "$tmp/captura.png" 30 90 200)"
echo "screenshot: $leitura"
case "$leitura" in
  "1280x2000 cores="*) ok "screenshot is a 1280x2000 PNG" ;;
  *) falha "screenshot is a 1280x2000 PNG: $leitura" ;;
esac
cores="$(sed -n 's/.*cores=\([0-9]*\).*/\1/p' <<< "$leitura")"
pixels="$(sed -n 's/.*pixels=\([0-9]*\).*/\1/p' <<< "$leitura")"
[ "${cores:-0}" -gt 50 ] && ok "screenshot is not blank ($cores colours)" || falha "screenshot is not blank ($cores colours)"
[ "${pixels:-0}" -eq 3168 ] && ok "the quiz's picture is drawn" || falha "the quiz's picture is drawn ($pixels of 3168 pixels)"
[ -n "${QUIZARNO_CAPTURA:-}" ] && cp "$tmp/captura.png" "$QUIZARNO_CAPTURA"

navegador --dump-dom "file://$tmp/previa.html" > "$tmp/dom.html"
confere_texto() {  # name, text the page must hold
  if grep -qF -- "$2" "$tmp/dom.html"; then ok "$1"; else falha "$1: \"$2\" not in the page"; fi
}
confere_texto "question names" 'Questão 1 - Estatística'
confere_texto "second question's name" 'Questão 2 - Geografia'
confere_texto "alternative A lettered as Moodle letters it" '<span class="answernumber">A. </span><div class="texto"><p>A primeira<br></p></div>'
confere_texto "alternative B lettered" '<span class="answernumber">B. </span><div class="texto"><p>A terceira<br></p></div>'
confere_texto "the correct alternative marked" '<div class="alt correta"><input type="radio" disabled="" checked=""><span class="answernumber">B. </span>'
confere_texto "the correct mark's text" '✔ Correta'
confere_texto "the general feedback" '<h3>Feedback geral</h3><p>A terceira barra é a mais alta.</p>'
confere_texto "the picture inline" 'src="data:image/png;base64,iVBORw0KGgo'
confere_texto "the list of questions" '<a href="#q2">'
grep -q '@@PLUGINFILE@@' "$tmp/dom.html" && falha "no @@PLUGINFILE@@ reference left" || ok "no @@PLUGINFILE@@ reference left"

# Question HTML that would run a script or fetch a picture from elsewhere: neither reaches the page.
sed 's|<p>A quarta<br></p>|<p>A quarta<script>document.title="x"</script><img src="http://127.0.0.1:9/x.png" onerror="document.title=1"></p>|' \
  "$dados/verificar/valido_com_imagem.xml" > "$tmp/perigoso.xml"
"$cli" visualizar -o "$tmp/perigoso.html" "$tmp/perigoso.xml" 2> /dev/null
navegador --dump-dom "file://$tmp/perigoso.html" > "$tmp/dom.html"
if grep -qE '<script|onerror|src="http' "$tmp/dom.html"; then falha "no script, handler or outside picture"; else ok "no script, handler or outside picture"; fi
confere_texto "the outside picture is named instead" 'imagem de fora do quiz, não carregada na prévia: http://127.0.0.1:9/x.png'
confere_texto "the page title is untouched" '<title>Prévia: perigoso.xml</title>'

# TeX typeset by the KaTeX the page carries (no network), with Moodle's delimiters; formatting shown; a
# command KaTeX does not know shown in red as its TeX.
sed 's|<p>A quarta<br></p>|<p>A quarta \\(\\frac{b}{2a}\\) e <b>negrito</b> H<sub>2</sub>O</p><p>\\[x^{2}\\]</p><p>\\(\\naoexiste{x}\\)</p>|' \
  "$dados/verificar/valido_com_imagem.xml" > "$tmp/formulas.xml"
"$cli" visualizar -o "$tmp/formulas.html" "$tmp/formulas.xml" 2> /dev/null
navegador --dump-dom "file://$tmp/formulas.html" > "$tmp/dom.html"
confere_texto "an inline formula typeset" '<span class="katex"><span class="katex-mathml"><math'
confere_texto "its fraction" '<mfrac><mi>b</mi><mrow><mn>2</mn><mi>a</mi></mrow></mfrac>'
confere_texto "a display formula typeset" '<span class="katex-display">'
confere_texto "an unknown command shown in red as its TeX" '<mstyle mathcolor="#ca3120"><mtext>\naoexiste</mtext>'
confere_texto "formatting shown" '<b>negrito</b> H<sub>2</sub>O'
if grep -q 'font-src data:' "$tmp/formulas.html" && ! grep -qE '(src|href)="https?:' "$tmp/formulas.html"; then
  ok "KaTeX and its fonts carried in the page"
else
  falha "KaTeX and its fonts carried in the page"
fi

[ "$falhas" -eq 0 ] || { echo "$falhas failure(s)"; exit 1; }
