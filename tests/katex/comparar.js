// Renders TeX with KaTeX (Debian's libjs-katex) to MathML, for the tests. Reads a JSON array of
// {"tex": "...", "exibida": bool, "esperado": "..."} on stdin and writes one {"ok", "erro", "igual"} per
// item: "ok" when the TeX parses, "igual" when it renders to the same MathML as "esperado" (when given).
"use strict";
const fs = require("fs");
let katex;
for (const c of [process.env.KATEX_JS, "/usr/share/javascript/katex/katex.js"].filter(Boolean)) {
  try { katex = require(c); break; } catch (e) { /* the next place */ }
}
if (!katex) {
  process.stderr.write("KaTeX not found (apt-get install libjs-katex)\n");
  process.exit(3);
}
function mathml(tex, exibida) {
  const html = katex.renderToString(tex, { output: "mathml", throwOnError: true, displayMode: exibida });
  // The TeX itself is carried in an annotation: only the rendering counts.
  return html.replace(/<annotation[^>]*>[\s\S]*?<\/annotation>/g, "");
}
const itens = JSON.parse(fs.readFileSync(0, "utf8"));
process.stdout.write(JSON.stringify(itens.map((i) => {
  try {
    const escrito = mathml(i.tex, !!i.exibida);
    const r = { ok: true, igual: true };
    if (typeof i.esperado === "string") {
      r.igual = escrito === mathml(i.esperado, !!i.exibida);
      if (!r.igual) r.erro = escrito;
    }
    return r;
  } catch (e) {
    return { ok: false, igual: false, erro: String(e && e.message ? e.message : e) };
  }
})));
