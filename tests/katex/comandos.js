// Every command the quiz check takes for known (src/core/quiz/comandos_katex.cpp) is one KaTeX defines:
// KaTeX reads "\NAME" without "Undefined control sequence". Usage: node comandos.js comandos_katex.cpp
"use strict";
const fs = require("fs");
let katex;
for (const c of [process.env.KATEX_JS, "/usr/share/javascript/katex/katex.js"].filter(Boolean)) {
  try { katex = require(c); break; } catch (e) { /* the next place */ }
}
if (!katex) {
  console.log("KaTeX not found (apt-get install libjs-katex)");
  process.exit(1);
}
const fonte = fs.readFileSync(process.argv[2], "utf8");
const lista = fonte.slice(fonte.indexOf("kComandos[]"), fonte.indexOf("kAmbientes[]"));
const comandos = [...lista.matchAll(/"([A-Za-z]+)"/g)].map((m) => m[1]);
const desconhecidos = comandos.filter((c) => {
  try {
    katex.renderToString("\\" + c, { throwOnError: true, strict: "ignore" });
    return false;
  } catch (e) {
    return /Undefined control sequence/.test(e.message);
  }
});
if (comandos.length < 500) {
  console.log("only " + comandos.length + " commands read");
  process.exit(1);
}
console.log(comandos.length + " commands, " + desconhecidos.length + " unknown to KaTeX: " + desconhecidos.join(" "));
process.exit(desconhecidos.length === 0 ? 0 : 1);
