// The page's worker: the core's wasm module, run off the page's thread. Comes after emscripten's glue
// (QuizarnoModulo) in one script. The page posts {tipo: "iniciar", modulo} once (the compiled wasm), then
// requests, each with its id; every answer carries the id of its request.
"use strict";

let quizarno = null;  // the module, once instantiated

function iniciar(modulo) {
  quizarno = QuizarnoModulo({
    // The wasm is already compiled: nothing is fetched.
    instantiateWasm(importacoes, receber) {
      WebAssembly.instantiate(modulo, importacoes).then((instancia) => receber(instancia, modulo));
      return {};
    },
    progresso(fracao) {
      postMessage({ tipo: "progresso", fracao });
    },
    print() {},
    printErr() {},
  });
}

// The outputs the last call left, as bytes.
function saidas(q, n) {
  const r = [];
  for (let i = 0; i < n; i++) {
    const p = q._quizarno_saida(i);
    r.push(q.HEAPU8.slice(p, p + q._quizarno_tamanho(i)));
  }
  return r;
}

const texto = (bytes) => new TextDecoder().decode(bytes);

// The bank and the files beside it (pictures an HTML bank names) in a folder of their own, the
// folder the conversion runs in: messages name the bank as the author named it.
function guardarArquivos(q, arquivos) {
  const pasta = "/banco";
  if (!q.FS.analyzePath(pasta).exists) q.FS.mkdir(pasta);
  q.FS.chdir("/");
  for (const nome of q.FS.readdir(pasta)) if (nome !== "." && nome !== "..") q.FS.unlink(pasta + "/" + nome);
  for (const a of arquivos) q.FS.writeFile(pasta + "/" + a.nome, new Uint8Array(a.bytes));
  q.FS.chdir(pasta);
}

async function atender(m) {
  const q = await quizarno;
  if (q._quizarno_excecoes() !== 1) throw new Error("as exceções do núcleo não funcionam neste navegador");
  if (m.tipo === "converter") {
    guardarArquivos(q, m.arquivos);
    const n = q.ccall("quizarno_converter", "number",
      ["string", "number", "string", "string", "number", "number"],
      [m.banco, m.layout, m.disciplina, m.padrao, m.omitir ? 1 : 0, m.dividir || 0]);
    const s = saidas(q, n);
    const arquivos = [];
    for (let i = 1; i + 1 < s.length; i += 2) arquivos.push({ nome: texto(s[i]), bytes: s[i + 1] });
    postMessage({ tipo: "convertido", id: m.id, resumo: JSON.parse(texto(s[0])), arquivos },
      arquivos.map((a) => a.bytes.buffer));
  } else if (m.tipo === "examinar") {
    const s = saidas(q, q._quizarno_examinar(m.limite));
    postMessage({ tipo: "examinado", id: m.id, resumo: JSON.parse(texto(s[0])), pagina: texto(s[1]) });
  } else if (m.tipo === "adicionar") {
    const c = m.caixas;
    const n = q.ccall("quizarno_adicionar", "number",
      ["string", "string", "string", "string", "string", "number", "number"],
      [c.numero, c.disciplina, c.texto, c.alternativas, c.feedback, c.gabarito,
        m.confirmacao === undefined ? -1 : (m.confirmacao ? 1 : 0)]);
    const s = saidas(q, n);
    postMessage({ tipo: "adicionado", id: m.id, estado: JSON.parse(texto(s[0])), quiz: s[1] }, [s[1].buffer]);
  } else if (m.tipo === "salvarEditor") {
    q._quizarno_salvar_editor();
  }
}

// One request at a time, in order.
let fila = Promise.resolve();
self.onmessage = (e) => {
  const m = e.data;
  if (m.tipo === "iniciar") {
    iniciar(m.modulo);
    return;
  }
  fila = fila.then(() => atender(m)).catch((erro) => {
    postMessage({ tipo: "falha", id: m.id, mensagem: String(erro && erro.message || erro) });
  });
};
