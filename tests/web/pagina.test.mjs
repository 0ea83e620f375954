// quizarno.html in a real headless Chromium, as a teacher uses it: every example bank of every layout and
// format gives, through "Baixar quiz.xml", the bytes `quizarno-cli importar` writes, and "Problemas (N)"
// the findings of its --json; a refused bank shows the command line's message; the save plan's offers
// give the files --omitir-sem-resposta and --dividir give; a dropped bank works; the editor form gives
// the desktop editor's quiz; the page works from file:// and from a local http://, asks nothing of the
// network and raises no error.
//
// Environment: QUIZARNO_PAGINA (the page), QUIZARNO_CLI (quizarno-cli), QUIZARNO_RAIZ (the checkout),
// QUIZARNO_IMAGENS (a folder for the screenshots; optional), QUIZARNO_CHROMIUM (else chromium on PATH).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, existsSync, mkdirSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, join, delimiter } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const pagina = process.env.QUIZARNO_PAGINA;
const cli = process.env.QUIZARNO_CLI;
const raiz = process.env.QUIZARNO_RAIZ;
assert.ok(pagina && cli && raiz, "QUIZARNO_PAGINA, QUIZARNO_CLI e QUIZARNO_RAIZ");

const kLayouts = [["padrao", "0"], ["html", "1"], ["texto", "2"]];
const kDisciplina = "Direito Administrativo";
const kImagens = /\.(png|jpe?g|gif|svg|webp)$/i;

function chromium() {
  if (process.env.QUIZARNO_CHROMIUM) return process.env.QUIZARNO_CHROMIUM;
  for (const pasta of (process.env.PATH || "").split(delimiter))
    for (const nome of ["chromium", "chromium-browser", "google-chrome"])
      if (pasta && existsSync(join(pasta, nome))) return join(pasta, nome);
  throw new Error("chromium não está no PATH (pacote chromium)");
}

// Every bank the examples and the test data hold, each with the pictures beside it.
function bancos() {
  const r = [];
  const andar = (pasta) => {
    for (const nome of readdirSync(pasta).sort()) {
      const caminho = join(pasta, nome);
      if (statSync(caminho).isDirectory()) andar(caminho);
      else if (/\.(txt|docx|odt|fodt|rtf|html)$/.test(nome) && !/esperad|questao/.test(caminho)) r.push(caminho);
    }
  };
  andar(join(raiz, "exemplos"));
  andar(join(raiz, "tests", "data"));
  return r;
}

function aoLado(banco) {
  const pasta = dirname(banco);
  return readdirSync(pasta).filter((n) => kImagens.test(n)).map((n) => join(pasta, n));
}

// `quizarno-cli importar` run in the bank's folder, as the page names the bank by its name alone.
function importarNaCli(banco, tipo, extras = []) {
  const pasta = mkdtempSync(join(tmpdir(), "quizarno-cli-"));
  const saida = join(pasta, "quiz.xml"), json = join(pasta, "achados.json");
  const p = spawnSync(cli, ["importar", "--tipo", tipo, "--disciplina", kDisciplina, "--json", json,
    ...extras, "-o", saida, basename(banco)], { cwd: dirname(banco), encoding: "buffer" });
  const r = { status: p.status, stderr: p.stderr.toString("utf8"), arquivos: {} };
  if (p.status === 0 || p.status === 1) {
    r.achados = JSON.parse(readFileSync(json, "utf8")).achados;
    for (const nome of readdirSync(pasta)) if (nome.endsWith(".xml")) r.arquivos[nome] = readFileSync(join(pasta, nome));
  }
  rmSync(pasta, { recursive: true, force: true });
  return r;
}

let browser, sessao, pastaDownloads;
const downloads = new Map();  // guid -> {nome, pronto}
const problemas = [];         // requests that left the page, page errors, policy violations

before(async () => {
  pastaDownloads = mkdtempSync(join(tmpdir(), "quizarno-downloads-"));
  const args = ["--lang=pt-BR", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");  // Chromium refuses root otherwise
  browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args });
  sessao = await browser.target().createCDPSession();
  await sessao.send("Browser.setDownloadBehavior", { behavior: "allowAndName", downloadPath: pastaDownloads, eventsEnabled: true });
  sessao.on("Browser.downloadWillBegin", (e) => {
    let feito;
    downloads.set(e.guid, { nome: e.suggestedFilename, pronto: new Promise((r) => { feito = r; }), feito });
  });
  sessao.on("Browser.downloadProgress", (e) => {
    if (e.state === "completed" || e.state === "canceled") downloads.get(e.guid)?.feito(e.state);
  });
});

after(async () => {
  await browser?.close();
  rmSync(pastaDownloads, { recursive: true, force: true });
});

// A page open at `url`, watched: any request but the page itself, its blob: URLs and the data: URLs of
// the preview's pictures is refused and
// noted, as is any error the page or a worker raises and any breach of the page's security policy.
async function abrir(url, largura = 1366, altura = 768, escala = 1) {
  const page = await browser.newPage();
  await page.setViewport({ width: largura, height: altura, deviceScaleFactor: escala });
  await page.setRequestInterception(true);
  page.on("request", (r) => {
    if (r.url() === url || r.url().startsWith("blob:") || r.url().startsWith("data:")) return r.continue();
    problemas.push("requisição: " + r.url());
    return r.abort();
  });
  page.on("pageerror", (e) => problemas.push("erro na página: " + e.message));
  page.on("console", (m) => { if (m.type() === "error") problemas.push("console: " + m.text()); });
  page.on("workercreated", (w) => w.on("console", (m) => { if (m.type() === "error") problemas.push("worker: " + m.text()); }));
  await page.evaluateOnNewDocument(() => {
    document.addEventListener("securitypolicyviolation", (e) => console.error("CSP: " + e.violatedDirective + " " + e.blockedURI));
  });
  await page.goto(url);
  return page;
}

// Clicks "Converter" and waits for the answer.
async function converter(page) {
  await page.evaluate(() => new Promise((pronto) => {
    document.addEventListener("quizarno:convertido", pronto, { once: true });
    document.getElementById("converter").click();
  }));
}

async function escolherBanco(page, banco, tipoValor) {
  const input = await page.$("#banco");
  await input.uploadFile(banco, ...aoLado(banco));
  await page.select("#tipo", tipoValor);
  await page.$eval("#disciplina", (e, d) => { e.value = d; }, kDisciplina);
}

// The files behind the download links, clicked as a user clicks them: {name the browser saves it under: bytes}.
async function baixarTudo(page, seletor = "#downloads a") {
  const r = {};
  const links = await page.$$(seletor);
  for (const link of links) {
    const antes = new Set(downloads.keys());
    await link.click();
    let guid;
    while (!(guid = [...downloads.keys()].find((g) => !antes.has(g)))) await new Promise((ok) => setTimeout(ok, 10));
    const d = downloads.get(guid);
    assert.equal(await d.pronto, "completed");
    r[d.nome] = readFileSync(join(pastaDownloads, guid));
  }
  return r;
}

const linhasDaTabela = (page) => page.$$eval("#problemas tbody tr", (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
const comoLinhas = (achados) => achados.map((a) => [a.gravidade, a.linha ? String(a.linha) : "", a.questao, a.mensagem]);
const texto = (page, id) => page.$eval("#" + id, (e) => e.textContent);

test("cada banco de exemplo, em cada formato e tipo, dá o quiz e os problemas da linha de comando", { timeout: 900000 }, async () => {
  const page = await abrir(pathToFileURL(pagina).href);
  let convertidos = 0, recusados = 0;
  for (const banco of bancos()) {
    for (const [tipo, valor] of kLayouts) {
      const caso = basename(banco) + " como " + tipo;
      const esperado = importarNaCli(banco, tipo);
      await escolherBanco(page, banco, valor);
      await converter(page);
      if (esperado.status === 0) {
        assert.deepEqual(await baixarTudo(page), esperado.arquivos, caso);
        assert.equal(await texto(page, "titulo-problemas"), "Problemas (" + esperado.achados.length + ")", caso);
        assert.deepEqual(await linhasDaTabela(page), comoLinhas(esperado.achados), caso);
        assert.equal(await texto(page, "erro"), "", caso);
        assert.equal(await page.$eval("#lido", (e) => e.hidden), false, caso);
        convertidos++;
      } else if (esperado.status === 1) {
        // No question read: the run's error, the findings that say why, and nothing to download.
        assert.equal(await texto(page, "erro"), "o banco não tem nenhuma questão", caso);
        assert.deepEqual(await linhasDaTabela(page), comoLinhas(esperado.achados), caso);
        assert.equal((await page.$$("#downloads a")).length, 0, caso);
        recusados++;
      } else {
        // A refused bank: the command line's message (after its "quizarno-cli: "), and nothing to download.
        assert.equal(esperado.status, 2, caso + ": " + esperado.stderr);
        assert.equal(await texto(page, "erro"), esperado.stderr.replace(/^quizarno-cli: /, "").trimEnd(), caso);
        assert.equal((await page.$$("#downloads a")).length, 0, caso);
        assert.equal(await page.$eval("#lido", (e) => e.hidden), true, caso + ": nem problemas nem prévia");
        recusados++;
      }
    }
  }
  assert.ok(convertidos > 100 && recusados >= 3, convertidos + " convertidos, " + recusados + " recusados");
  await page.close();
});

// A bank where questions lack their answer key and the quiz passes a small upload limit.
function bancoGrande(pasta) {
  let t = "";
  for (let i = 1; i <= 60; i++) {
    t += i + ")<*> Questão " + i + ": " + "Segundo a Lei 8.112/1990, é correto afirmar sobre o servidor público. ".repeat(20) + "\n";
    t += (i % 7 ? "B" : "E") + ")<**>\n";  // every 7th names a letter no alternative has
    t += "a) primeira\nb) segunda\nc) terceira\nd) quarta\nf<*> Justificativa " + i + ". f<**>\n";
  }
  const banco = join(pasta, "grande.txt");
  writeFileSync(banco, t);
  return banco;
}

test("as ofertas do plano: deixar de fora e dividir dão os arquivos de --omitir-sem-resposta e --dividir", { timeout: 120000 }, async () => {
  const pasta = mkdtempSync(join(tmpdir(), "quizarno-plano-"));
  const banco = bancoGrande(pasta);
  const page = await abrir(pathToFileURL(pagina).href);
  await page.$eval("#limite", (e) => { e.value = "0.05"; e.dispatchEvent(new Event("change")); });
  await escolherBanco(page, banco, "0");
  await converter(page);
  assert.deepEqual(await baixarTudo(page), importarNaCli(banco, "padrao").arquivos);
  await page.waitForSelector("#grupo-omitir:not([hidden])");
  assert.match(await texto(page, "rotulo-omitir"), /as 8 questões sem alternativa de 100% \(questões 7, 14, 21/);
  assert.equal(await page.$eval("#grupo-dividir", (e) => e.hidden), false);

  await page.evaluate(() => new Promise((pronto) => {
    document.addEventListener("quizarno:convertido", pronto, { once: true });
    document.getElementById("omitir").click();
  }));
  assert.deepEqual(await baixarTudo(page), importarNaCli(banco, "padrao", ["--omitir-sem-resposta"]).arquivos);

  await page.evaluate(() => new Promise((pronto) => {
    document.addEventListener("quizarno:convertido", pronto, { once: true });
    document.getElementById("dividir").click();
  }));
  const partes = await baixarTudo(page);
  const cliPartes = importarNaCli(banco, "padrao", ["--omitir-sem-resposta", "--dividir", String(Math.round(0.05 * 1048576))]).arquivos;
  assert.ok(Object.keys(cliPartes).length >= 3);
  assert.deepEqual(partes, cliPartes);
  assert.deepEqual(await page.$$eval("#downloads a", (as) => as.map((a) => a.textContent)),
    Object.keys(cliPartes).sort((a, b) => a.localeCompare(b, "en", { numeric: true })).map((n) => "Baixar " + n));
  await page.close();
  rmSync(pasta, { recursive: true, force: true });
});

test("um banco solto em qualquer lugar da página é convertido", { timeout: 60000 }, async () => {
  const banco = join(raiz, "exemplos", "padrao", "banco.docx");
  const page = await abrir(pathToFileURL(pagina).href);
  await page.select("#tipo", "0");
  await page.$eval("#disciplina", (e, d) => { e.value = d; }, kDisciplina);
  const bytes = [...readFileSync(banco)];
  await page.evaluate((bytes) => new Promise((pronto) => {
    document.addEventListener("quizarno:convertido", pronto, { once: true });
    const dt = new DataTransfer();
    dt.items.add(new File([new Uint8Array(bytes)], "banco.docx"));
    const alvo = document.querySelector("h1");
    for (const tipo of ["dragenter", "dragover", "drop"])
      alvo.dispatchEvent(new DragEvent(tipo, { dataTransfer: dt, bubbles: true, cancelable: true }));
  }), bytes);
  assert.deepEqual(await baixarTudo(page), importarNaCli(banco, "padrao").arquivos);
  assert.equal(await page.$eval("#soltar", (e) => e.hidden), true);
  await page.close();
});

// A Padrão bank of `n` questions, each with its answer key.
function bancoDe(pasta, nome, n) {
  let t = "";
  for (let i = 1; i <= n; i++)
    t += i + ")<*> Questão " + i + ": segundo o art. " + i + " da Lei 8.112/1990, o servidor público é o quê?\n" +
      "C)<**>\na) nomeado\nb) eleito\nc) empossado\nd) contratado\nf<*> Art. " + i + ". f<**>\n";
  const banco = join(pasta, nome);
  writeFileSync(banco, t);
  return banco;
}

test("um banco grande mostra o andamento da conversão, e um segundo Converter substitui o primeiro", { timeout: 120000 }, async () => {
  const pasta = mkdtempSync(join(tmpdir(), "quizarno-andamento-"));
  const grande = bancoDe(pasta, "grande.txt", 1500), pequeno = bancoDe(pasta, "pequeno.txt", 3);
  const page = await abrir(pathToFileURL(pagina).href);
  // Every value the progress bar takes, with whether the bar was shown then; and a gate on the workers:
  // while it is closed, a conversion posted to a worker is held back, as a long run still going.
  await page.evaluate(() => {
    window.andamentos = [];
    const valor = Object.getOwnPropertyDescriptor(HTMLProgressElement.prototype, "value");
    Object.defineProperty(document.getElementById("progresso"), "value", {
      get() { return valor.get.call(this); },
      set(v) { window.andamentos.push([v, !document.getElementById("andamento").hidden]); valor.set.call(this, v); },
    });
    window.convertidos = window.examinados = 0;
    document.addEventListener("quizarno:convertido", () => { window.convertidos++; });
    document.addEventListener("quizarno:examinado", () => { window.examinados++; });
    window.retidas = [];
    window.encerrados = 0;
    const postar = Worker.prototype.postMessage, encerrar = Worker.prototype.terminate;
    Worker.prototype.postMessage = function (m, t) {
      if (window.portaoFechado && m.tipo === "converter") window.retidas.push(() => postar.call(this, m, t));
      else postar.call(this, m, t);
    };
    Worker.prototype.terminate = function () { window.encerrados++; encerrar.call(this); };
  });

  await escolherBanco(page, grande, "0");
  await converter(page);
  assert.deepEqual(await baixarTudo(page), importarNaCli(grande, "padrao").arquivos);
  const andamentos = await page.evaluate(() => window.andamentos);
  const meio = andamentos.filter(([v]) => v > 0 && v < 1);
  assert.ok(meio.length >= 10, "a barra andou " + meio.length + " vezes: " + JSON.stringify(andamentos.slice(0, 5)));
  assert.ok(meio.every(([, visivel]) => visivel), "a barra estava à vista enquanto andava");
  assert.ok(meio.every(([v], i) => i === 0 || v >= meio[i - 1][0]), "a barra só avança");
  assert.equal(await page.$eval("#andamento", (e) => e.hidden), true);

  // Once its preview is drawn, the large bank's run again, held at the gate; then the small bank chosen and
  // converted.
  await page.waitForFunction(() => window.examinados === 1);
  await page.evaluate(() => {
    window.portaoFechado = true;
    window.convertidos = window.examinados = 0;
    document.getElementById("converter").click();
  });
  await page.waitForFunction(() => window.retidas.length === 1);
  await page.evaluate(() => { window.portaoFechado = false; });
  assert.equal(await page.evaluate(() => window.encerrados), 0);
  await escolherBanco(page, pequeno, "0");
  await converter(page);
  assert.equal(await page.evaluate(() => window.encerrados), 1, "o trabalho da primeira conversão é encerrado");
  // The held run let through now goes to a worker that no longer exists: only the second run is shown.
  await page.evaluate(() => { window.retidas.shift()(); });
  await page.waitForFunction(() => window.examinados === 1);
  assert.equal(await page.evaluate(() => window.convertidos), 1);
  assert.equal(await texto(page, "escolhido"), "Banco: pequeno.txt");
  assert.deepEqual(await baixarTudo(page), importarNaCli(pequeno, "padrao").arquivos);
  assert.equal(await texto(page, "titulo-problemas"), "Problemas (0)");
  await page.close();
  rmSync(pasta, { recursive: true, force: true });
});

// The editor's boxes for one question; its last alternatives are three, so the assembly asks.
const kQuestoes = [
  { numero: "7", gabarito: "B", texto: "Qual é a capital do Brasil?\nResponda.", alternativas: "a) Rio de Janeiro\nb) Brasília\nc) Salvador\nd) São Paulo", feedback: "Brasília é a capital desde 1960." },
  { numero: "8", gabarito: "C", texto: "O art. 5º, § 1º, trata de quê?", alternativas: "A) direitos\nB) deveres\nC) garantias", feedback: "" },
];

test("o formulário do editor dá o quiz do editor do desktop para as mesmas caixas", { timeout: 60000 }, async () => {
  const page = await abrir(pathToFileURL(pagina).href);
  const pasta = mkdtempSync(join(tmpdir(), "quizarno-editor-"));
  let esperado = "<quiz>\r\n";
  for (const [i, q] of kQuestoes.entries()) {
    const arq = (nome, t) => { const f = join(pasta, nome + i); writeFileSync(f, t); return f; };
    const p = spawnSync(cli, ["questao", "--numero", q.numero, "--disciplina", kDisciplina, "--gabarito", q.gabarito,
      "--confirmar", "--texto", arq("t", q.texto), "--alternativas", arq("a", q.alternativas),
      "--feedback", q.feedback ? arq("f", q.feedback) : "-"], { encoding: "buffer" });
    assert.equal(p.status, 0, p.stderr.toString());
    esperado += p.stdout.toString("latin1") + "\r\n\r\n\r\n";

    if (i === 0) await page.$eval("#ed-numero", (e, v) => { e.value = v; }, q.numero);
    assert.equal(await page.$eval("#ed-numero", (e) => e.value), q.numero);
    await page.$eval("#ed-disciplina", (e, v) => { e.value = v; }, kDisciplina);
    for (const [id, v] of [["ed-texto", q.texto], ["ed-alternativas", q.alternativas], ["ed-feedback", q.feedback]])
      await page.$eval("#" + id, (e, v) => { e.value = v; e.dispatchEvent(new Event("input")); }, v);
    await page.click('input[name="gabarito"][value="' + "ABCDE".indexOf(q.gabarito) + '"]');
    assert.equal(await page.$eval("#adicionar", (e) => e.disabled), false);
    await page.click("#adicionar");
    if (q.alternativas.split("\n").length !== 4) {
      await page.waitForSelector("#confirmar[open]");
      assert.equal(await texto(page, "confirmar-texto"), "Confirma as alternativas [A B C]?");
      await page.click("#confirmar-sim");
    }
    await page.waitForFunction((n) => document.getElementById("ed-mensagem").textContent.startsWith("Adicionado " + n), {}, i + 1);
    assert.equal(await page.$eval("#ed-texto", (e) => e.value), "");
    assert.equal((await page.$$('input[name="gabarito"]:checked')).length, 0);
  }
  esperado += "\r\n</quiz>\r\n";
  const baixado = await baixarTudo(page, "#ed-baixar");
  assert.deepEqual(Object.keys(baixado), ["questoes.xml"]);
  assert.equal(baixado["questoes.xml"].toString("latin1"), esperado);
  await page.close();
  rmSync(pasta, { recursive: true, force: true });
});

test("de um http:// local a página também converte, e só a página é pedida ao servidor", { timeout: 60000 }, async () => {
  const pedidos = [];
  const servidor = createServer((req, res) => {
    pedidos.push(req.url);
    if (req.url !== "/quizarno.html") { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { "content-type": "text/html; charset=utf-8" });
    res.end(readFileSync(pagina));
  });
  await new Promise((ok) => servidor.listen(0, "127.0.0.1", ok));
  const url = "http://127.0.0.1:" + servidor.address().port + "/quizarno.html";
  const page = await abrir(url);
  const banco = join(raiz, "exemplos", "texto", "banco.odt");
  await escolherBanco(page, banco, "2");
  await converter(page);
  assert.deepEqual(await baixarTudo(page), importarNaCli(banco, "texto").arquivos);
  await page.close();
  servidor.closeAllConnections();  // the browser keeps its connection open
  await new Promise((ok) => servidor.close(ok));
  assert.deepEqual(pedidos.filter((p) => p !== "/favicon.ico"), ["/quizarno.html"]);
});

test("teclado: cada controle é alcançado com Tab, na ordem da página", { timeout: 60000 }, async () => {
  const page = await abrir(pathToFileURL(pagina).href);
  await page.select("#tipo", "0");
  const alcancados = [];
  for (let i = 0; i < 40; i++) {
    await page.keyboard.press("Tab");
    alcancados.push(await page.evaluate(() => document.activeElement.id || document.activeElement.name || document.activeElement.tagName));
  }
  for (const id of ["banco", "tipo", "disciplina", "padrao", "converter", "ed-numero", "ed-disciplina", "ed-texto", "gabarito",
    "ed-alternativas", "ed-feedback"])
    assert.ok(alcancados.includes(id), id + " não foi alcançado: " + alcancados.join(" "));
  assert.ok(alcancados.indexOf("converter") < alcancados.indexOf("ed-numero"));
  await page.close();
});

test("a 1366×768 e com zoom de 200% nada sai da largura da tela", { timeout: 120000 }, async () => {
  const banco = join(raiz, "tests", "data", "achados", "padrao.txt");
  for (const [nome, largura, altura, escala] of [["1366x768", 1366, 768, 1], ["zoom-200", 683, 384, 2]]) {
    const page = await abrir(pathToFileURL(pagina).href, largura, altura, escala);
    await escolherBanco(page, banco, "0");
    await converter(page);
    await page.waitForSelector("#plano:not([hidden])");
    // The preview drawn in its frame.
    await page.waitForFunction(() => document.getElementById("previa").srcdoc !== "");
    const previa = page.frames().find((f) => f !== page.mainFrame());
    await previa.waitForSelector("h2");
    const largo = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
    assert.ok(largo[0] <= largo[1], nome + ": a página tem " + largo[0] + " px de largura numa janela de " + largo[1]);
    if (process.env.QUIZARNO_IMAGENS) {
      mkdirSync(process.env.QUIZARNO_IMAGENS, { recursive: true });
      await page.screenshot({ path: join(process.env.QUIZARNO_IMAGENS, "pagina-" + nome + ".png") });
      // A full-page capture leaves the frame blank: the preview is captured in view.
      await page.$eval("#titulo-problemas", (e) => e.scrollIntoView());
      await page.screenshot({ path: join(process.env.QUIZARNO_IMAGENS, "pagina-" + nome + "-resultado.png") });
    }
    await page.close();
  }
});

test("a prévia compõe o TeX das questões com o KaTeX que a página leva dentro de si", { timeout: 60000 }, async () => {
  const pasta = mkdtempSync(join(tmpdir(), "quizarno-tex-"));
  const banco = join(pasta, "tex.txt");
  writeFileSync(banco, "1)<*> Quanto vale $$x^2 + \\frac{1}{2}$$ quando \\(x = 1\\)?\nA)<**>\na) \\(\\frac{3}{2}\\)\nb) 2\nc) 1\nd) 0\n" +
    "f<*> Pois $$1 + \\frac12 = \\frac32$$. f<**>\n");
  const page = await abrir(pathToFileURL(pagina).href);
  await escolherBanco(page, banco, "0");
  await page.evaluate(() => new Promise((pronto) => {
    document.addEventListener("quizarno:examinado", pronto, { once: true });
    document.getElementById("converter").click();
  }));
  assert.deepEqual(await baixarTudo(page), importarNaCli(banco, "padrao").arquivos);
  const previa = page.frames().find((f) => f !== page.mainFrame());
  // Each of the four spans typeset, none left as its source.
  await previa.waitForFunction(() => document.querySelectorAll(".katex").length >= 4);
  assert.doesNotMatch(await previa.evaluate(() => document.body.innerText), /\\frac/);
  await page.close();
  rmSync(pasta, { recursive: true, force: true });
});

test("a prévia compõe as fórmulas com o KaTeX embutido, sem rede", { timeout: 60000 }, async () => {
  const banco = join(raiz, "tests", "data", "documentos", "docx", "tabela-e-quebras.docx");  // a Word formula, x=2
  const page = await abrir(pathToFileURL(pagina).href);
  await escolherBanco(page, banco, "0");
  await converter(page);
  await page.waitForFunction(() => document.getElementById("previa").srcdoc !== "");
  const previa = page.frames().find((f) => f !== page.mainFrame());
  await previa.waitForSelector(".katex");
  assert.equal(await previa.$eval(".katex annotation", (e) => e.textContent), "x=2");
  assert.equal(await previa.$$eval(".katex-error", (e) => e.length), 0);
  // The glyphs are KaTeX's own fonts, embedded in the page.
  assert.ok(await previa.evaluate(async () => { await document.fonts.ready; return document.fonts.check("16px KaTeX_Main"); }));
  await page.close();
});

test("a página é um arquivo só, de menos de 3 MB", () => {
  const tamanho = statSync(pagina).size;
  assert.ok(tamanho < 3 * 1024 * 1024, "quizarno.html tem " + (tamanho / 1048576).toFixed(2) + " MB");
});

test("nenhuma requisição saiu das páginas, nenhum erro e nenhuma violação da política de segurança", () => {
  assert.deepEqual(problemas, []);
});
