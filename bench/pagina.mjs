// quizarno.html against quizarno-cli on the same 5,000-question bank, side by side in one run: the
// command line timed as a whole process, the page from the click on "Converter" to its download link,
// in the same headless Chromium the tests use; then the page's first paint from file://.
// Usage: node bench/pagina.mjs BUILD [RODADAS]   (BUILD is the build folder of scripts/testar.sh)
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync, statSync, existsSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { delimiter, join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const build = resolve(process.argv[2] || "build");
const rodadas = Number(process.argv[3] || 7);
const pagina = join(build, "quizarno.html");
const cli = join(build, "src", "cli", "quizarno-cli");
const puppeteer = createRequire(join(build, "testes-pagina", "package.json"))("puppeteer-core");

// A bank as real ones are: accents, "?", "§", roman-numeral items, lettered alternatives.
function banco(tipo, questoes) {
  const partes = [];
  for (let i = 1; i <= questoes; i++) {
    const enunciado = "Segundo o art. " + i + ", § 2º, da Lei nº 8.112/1990, qual é a situação do servidor? " +
      "Considere: I - a posse; II - o exercício; III - a estabilidade após três anos de efetivo exercício.";
    const alternativas = ["a) só I está correta;", "b) I e II estão corretas;", "c) todas estão corretas;", "d) nenhuma está correta."];
    if (tipo === "padrao")
      partes.push(i + ")<*> " + enunciado, "C)<**>", ...alternativas, "f<*> Nos termos do art. " + i + ", § 1º, inciso II. f<**>");
    else
      partes.push(String(i).padStart(2, "0") + " - " + enunciado, ...alternativas, "Resposta Certa C",
        "Referência : Lei 8.112/1990, art. " + i, "Explicação : conforme o § 1º, inciso II.", "KORVENA");
  }
  return partes.join("\r\n") + "\r\n";
}

const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

function chromium() {
  for (const pasta of (process.env.PATH || "").split(delimiter))
    for (const nome of ["chromium", "chromium-browser", "google-chrome"])
      if (pasta && existsSync(join(pasta, nome))) return join(pasta, nome);
  throw new Error("chromium não está no PATH");
}

const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args });
const pasta = mkdtempSync(join(tmpdir(), "quizarno-bench-pagina-"));
console.log("quizarno.html: " + (statSync(pagina).size / 1024 / 1024).toFixed(2) + " MB; " + rodadas + " rodadas de cada, lado a lado");
console.log("tipo    questões  banco(MB)  linha de comando(ms)  página(ms)  razão");
for (const [tipo, valor] of [["padrao", "0"], ["texto", "2"]]) {
  const arquivo = join(pasta, "banco-" + tipo + ".txt");
  writeFileSync(arquivo, banco(tipo, 5000));
  const page = await browser.newPage();
  await page.goto(pathToFileURL(pagina).href);
  await (await page.$("#banco")).uploadFile(arquivo);
  await page.select("#tipo", valor);
  const tempos = { cli: [], pagina: [] };
  for (let r = 0; r < rodadas; r++) {
    const t0 = process.hrtime.bigint();
    const p = spawnSync(cli, ["importar", "--tipo", tipo, "-o", join(pasta, "quiz.xml"), arquivo]);
    tempos.cli.push(Number(process.hrtime.bigint() - t0) / 1e6);
    if (p.status !== 0) throw new Error(p.stderr.toString());
    // From the click to the download link; the next round starts once the preview of this one is drawn.
    const [tempo] = await page.evaluate(() => Promise.all([
      new Promise((pronto) => {
        const t = performance.now();
        document.addEventListener("quizarno:convertido", () => pronto(performance.now() - t), { once: true });
        document.getElementById("converter").click();
      }),
      new Promise((pronto) => document.addEventListener("quizarno:examinado", pronto, { once: true })),
    ]));
    tempos.pagina.push(tempo);
  }
  const c = mediana(tempos.cli), w = mediana(tempos.pagina);
  console.log(tipo.padEnd(8) + "5000".padStart(8) + (statSync(arquivo).size / 1024 / 1024).toFixed(1).padStart(11) +
    c.toFixed(0).padStart(22) + w.toFixed(0).padStart(12) + (w / c).toFixed(2).padStart(7) + "×");
  await page.close();
}

// First paint of the page opened from disk, in a new tab each time.
const pinturas = [];
for (let r = 0; r < rodadas; r++) {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(pagina).href, { waitUntil: "load" });
  pinturas.push(await page.evaluate(() => new Promise((pronto) => {
    new PerformanceObserver((lista) => {
      const p = lista.getEntries().find((e) => e.name === "first-contentful-paint");
      if (p) pronto(p.startTime);
    }).observe({ type: "paint", buffered: true });
  })));
  await page.close();
}
console.log("primeira pintura (first-contentful-paint) de file://: mediana " + mediana(pinturas).toFixed(0) + " ms, " +
  "maior " + Math.max(...pinturas).toFixed(0) + " ms");
await browser.close();
rmSync(pasta, { recursive: true, force: true });
