// quizarno.html opened from disk in Firefox (Debian's firefox-esr, headless, driven through WebDriver BiDi
// by the same puppeteer-core): no flag, no server. Each example bank gives the bytes `quizarno-cli
// importar` writes, behind a "Baixar quiz.xml" link; the page asks nothing of the network and raises no
// error.
//
// Environment: QUIZARNO_PAGINA, QUIZARNO_CLI, QUIZARNO_RAIZ (as for pagina.test.mjs); QUIZARNO_FIREFOX
// (else firefox-esr or firefox on PATH).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, dirname, join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const pagina = process.env.QUIZARNO_PAGINA;
const cli = process.env.QUIZARNO_CLI;
const raiz = process.env.QUIZARNO_RAIZ;
assert.ok(pagina && cli && raiz, "QUIZARNO_PAGINA, QUIZARNO_CLI e QUIZARNO_RAIZ");

function firefox() {
  if (process.env.QUIZARNO_FIREFOX) return process.env.QUIZARNO_FIREFOX;
  for (const pasta of (process.env.PATH || "").split(delimiter))
    for (const nome of ["firefox-esr", "firefox"])
      if (pasta && existsSync(join(pasta, nome))) return join(pasta, nome);
  throw new Error("o Firefox não está no PATH (pacote firefox-esr)");
}

let browser;
before(async () => {
  browser = await puppeteer.launch({ browser: "firefox", executablePath: firefox(), headless: true });
});
after(async () => {
  await browser?.close();
});

test("do disco, no Firefox, cada banco de exemplo dá o quiz da linha de comando", { timeout: 300000 }, async () => {
  const page = await browser.newPage();
  const problemas = [];
  const url = pathToFileURL(pagina).href;
  page.on("request", (r) => {
    if (r.url() !== url && !/^(blob|data):/.test(r.url())) problemas.push("requisição: " + r.url());
  });
  page.on("pageerror", (e) => problemas.push("erro na página: " + (e.message || e)));
  page.on("console", (m) => { if (m.type() === "error") problemas.push("console: " + m.text()); });
  // The files behind the links, as the blobs the page made them from.
  await page.evaluateOnNewDocument(() => {
    window.blobs = new Map();
    const criar = URL.createObjectURL;
    URL.createObjectURL = (b) => { const u = criar(b); window.blobs.set(u, b); return u; };
  });
  await page.goto(url);
  let casos = 0;
  for (const [tipo, valor] of [["padrao", "0"], ["html", "1"], ["texto", "2"]]) {
    const pasta = join(raiz, "exemplos", tipo);
    for (const nome of readdirSync(pasta).filter((n) => /\.(txt|docx|odt|fodt|rtf|html)$/.test(n)).sort()) {
      const banco = join(pasta, nome);
      const saida = mkdtempSync(join(tmpdir(), "quizarno-firefox-"));
      const p = spawnSync(cli, ["importar", "--tipo", tipo, "-o", join(saida, "quiz.xml"), nome], { cwd: dirname(banco) });
      assert.equal(p.status, 0, p.stderr.toString());
      const esperado = readFileSync(join(saida, "quiz.xml"));
      rmSync(saida, { recursive: true, force: true });

      const imagens = readdirSync(pasta).filter((n) => /\.(png|jpe?g|gif|svg)$/i.test(n)).map((n) => join(pasta, n));
      await (await page.$("#banco")).uploadFile(banco, ...imagens);
      await page.select("#tipo", valor);
      const [rotulo, download, base64] = await page.evaluate(() => new Promise((pronto) => {
        document.addEventListener("quizarno:convertido", async () => {
          const a = document.querySelector("#downloads a");
          const bytes = new Uint8Array(await window.blobs.get(a.href).arrayBuffer());
          let s = "";
          for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
          pronto([a.textContent, a.download, btoa(s)]);
        }, { once: true });
        document.getElementById("converter").click();
      }));
      assert.equal(rotulo, "Baixar quiz.xml", nome);
      assert.equal(download, "quiz.xml", nome);
      assert.ok(Buffer.from(base64, "base64").equals(esperado), tipo + "/" + nome + ": o quiz difere do da linha de comando");
      casos++;
    }
  }
  assert.ok(casos >= 9, casos + " bancos");
  assert.deepEqual(problemas, []);
  await page.close();
});
