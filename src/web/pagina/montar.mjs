// Puts the page together into one file: pagina.html with the style, the page's script, the worker
// (emscripten's glue and trabalhador.js) and the wasm (gzip, then base64: the page inflates it with the
// browser's own DecompressionStream) written into it.
// Usage: node montar.mjs PASTA_DAS_FONTES GLUE.js MODULO.wasm SAIDA.html
import { readFileSync, writeFileSync, renameSync } from "node:fs";
import { join } from "node:path";
import { gzipSync, constants } from "node:zlib";

const [fontes, glue, wasm, saida] = process.argv.slice(2);
const ler = (f) => readFileSync(f, "utf8");

const trabalhador = ler(glue) + "\n" + ler(join(fontes, "trabalhador.js"));
const partes = {
  "/*ESTILO*/": ler(join(fontes, "estilo.css")),
  "/*PAGINA*/": ler(join(fontes, "pagina.js")),
  "/*TRABALHADOR*/": trabalhador,
  "/*WASM*/": gzipSync(readFileSync(wasm), { level: constants.Z_BEST_COMPRESSION }).toString("base64"),
};
let pagina = ler(join(fontes, "pagina.html"));
for (const [marca, texto] of Object.entries(partes)) {
  // Inside a script element, "</script" would end it early.
  if (/<\/script/i.test(texto)) throw new Error(marca + ' contém "</script"');
  if (pagina.split(marca).length !== 2) throw new Error("pagina.html deve ter " + marca + " uma vez");
  pagina = pagina.replace(marca, () => texto);
}
writeFileSync(saida + ".tmp", pagina);
renameSync(saida + ".tmp", saida);
console.log(saida + ": " + (Buffer.byteLength(pagina) / 1024 / 1024).toFixed(2) + " MB");
