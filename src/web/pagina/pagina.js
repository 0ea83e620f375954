// The page: the import form, the editor form and what they show. The core runs in two workers started
// from blob: URLs (one for imports, replaced when a new conversion starts while one runs; one for the
// editor, which keeps its questions), both from the wasm the page holds in itself.
"use strict";

const $ = (id) => document.getElementById(id);
const kBancos = [".docx", ".odt", ".fodt", ".rtf", ".txt", ".html", ".htm"];
const kMega = 1024 * 1024;

let modulo = null;         // the compiled wasm, shared by the workers
let urlTrabalhador = null;
const pronto = new Promise((resolver, rejeitar) => {
  document.addEventListener("DOMContentLoaded", () => {
    try {
      const base64 = $("quizarno-wasm").textContent.trim();
      const binario = atob(base64);
      const bytes = new Uint8Array(binario.length);
      for (let i = 0; i < binario.length; i++) bytes[i] = binario.charCodeAt(i);
      const codigo = $("quizarno-trabalhador").textContent;
      urlTrabalhador = URL.createObjectURL(new Blob([codigo], { type: "text/javascript" }));
      // The wasm is held gzipped; the browser inflates it itself.
      const inflado = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
      new Response(inflado).arrayBuffer().then((b) => WebAssembly.compile(b)).then((m) => { modulo = m; resolver(); }, rejeitar);
    } catch (e) {
      rejeitar(e);
    }
  });
});
// A browser without WebAssembly's exceptions and SIMD, or without DecompressionStream, cannot run the core:
// say so where the author looks.
pronto.catch(() => {
  const aviso = "Este navegador é antigo demais para o Quizarno: atualize-o (Chrome ou Edge 95, Firefox 113, " +
    "Safari 16.4 ou mais novos).";
  $("falta").textContent = aviso;
  $("ed-caixas").textContent = aviso;
});

function novoTrabalhador(aoResponder) {
  const t = new Worker(urlTrabalhador);
  t.onmessage = (e) => aoResponder(e.data);
  t.postMessage({ tipo: "iniciar", modulo });
  return t;
}

// ---- Import -------------------------------------------------------------------------------------

let arquivosEscolhidos = [];   // [{nome, bytes}] of the last choice or drop
let escolha = Promise.resolve();  // the reading of the last choice, which "Converter" waits for
let trabalhadorImportacao = null;
let rodando = null;            // id of the conversion running, null when none
let proximoId = 1;
let ultimo = null;             // {resumo, tamanho, semResposta}: the last whole conversion, for the save plan's offers
const urlsBaixar = [];

function nomeDoBanco(arquivos) {
  const banco = arquivos.find((a) => kBancos.some((e) => a.nome.toLowerCase().endsWith(e)));
  return (banco || arquivos[0]).nome;
}

async function escolher(lista) {
  const arquivos = [];
  for (const f of lista) arquivos.push({ nome: f.name, bytes: await f.arrayBuffer() });
  arquivosEscolhidos = arquivos;
  $("escolhido").textContent = arquivos.length === 0 ? "" :
    "Banco: " + nomeDoBanco(arquivos) + (arquivos.length > 1 ? " (e mais " + (arquivos.length - 1) + " arquivo(s) ao lado)" : "");
}

function mostrarPadrao() {
  $("grupo-padrao").hidden = $("tipo").value !== "0";
}

function pedidoDoFormulario() {
  return {
    arquivos: arquivosEscolhidos,
    banco: nomeDoBanco(arquivosEscolhidos),
    layout: Number($("tipo").value),
    disciplina: $("disciplina").value,
    padrao: $("padrao").value,
  };
}

function limparDownloads() {
  for (const u of urlsBaixar.splice(0)) URL.revokeObjectURL(u);
  $("downloads").replaceChildren();
}

function mostrarDownloads(arquivos) {
  limparDownloads();
  for (const a of arquivos) {
    const url = URL.createObjectURL(new Blob([a.bytes], { type: "application/xml" }));
    urlsBaixar.push(url);
    const link = document.createElement("a");
    link.href = url;
    link.download = a.nome;
    link.textContent = "Baixar " + a.nome;
    const item = document.createElement("li");
    item.append(link);
    $("downloads").append(item);
  }
}

function mostrarProblemas(achados) {
  $("titulo-problemas").textContent = "Problemas (" + achados.length + ")";
  const corpo = $("problemas").tBodies[0];
  corpo.replaceChildren();
  for (const a of achados) {
    const linha = corpo.insertRow();
    const gravidade = linha.insertCell();
    gravidade.textContent = a.gravidade;
    gravidade.className = a.gravidade;
    linha.insertCell().textContent = a.linha ? String(a.linha) : "";
    linha.insertCell().textContent = a.questao;
    linha.insertCell().textContent = a.mensagem;
  }
}

let examinando = null;          // id of the conversion whose check and preview are being made

function converter(opcoes) {
  if ((rodando !== null || examinando !== null) && trabalhadorImportacao) {
    // A new conversion replaces the one running, and the preview still being made.
    trabalhadorImportacao.terminate();
    trabalhadorImportacao = null;
    examinando = null;
  }
  if (!trabalhadorImportacao) trabalhadorImportacao = novoTrabalhador(respostaDaImportacao);
  const pedido = Object.assign({}, opcoes.pedido, { omitir: opcoes.omitir, dividir: opcoes.dividir });
  rodando = proximoId++;
  // Moving without a value until the bank is read and its questions start to count.
  $("progresso").removeAttribute("value");
  $("andamento").hidden = false;
  trabalhadorImportacao.postMessage(Object.assign({ tipo: "converter", id: rodando }, pedido));
  return rodando;
}

let pedidoAtual = null;  // the form's values of the conversion being shown
let opcoesAtuais = { omitir: false, dividir: 0 };

function respostaDaImportacao(m) {
  if (m.tipo === "progresso") {
    $("progresso").value = m.fracao;
    return;
  }
  if (m.tipo === "examinado") {
    if (m.id === examinando) {
      examinando = null;
      mostrarExame(m);
    }
    return;
  }
  if (m.id !== rodando) return;
  if (m.tipo === "falha") {
    rodando = null;
    $("andamento").hidden = true;
    $("resultado").hidden = false;
    $("erro").textContent = "Erro interno: " + m.mensagem;
    return;
  }
  if (m.tipo === "convertido") {
    rodando = null;
    $("andamento").hidden = true;
    mostrarConversao(m);
    document.dispatchEvent(new CustomEvent("quizarno:convertido", { detail: { id: m.id } }));
  }
}

function mostrarConversao(m) {
  const r = m.resumo;
  const inteira = !opcoesAtuais.omitir && !opcoesAtuais.dividir;
  $("resultado").hidden = false;
  $("erro").textContent = r.lido ? "" : r.erro;
  $("conclusao").textContent = r.lido ? r.conclusao : "";
  $("relatorio").textContent = r.lido ? r.relatorio : "";
  // A refused bank has neither problems nor a preview: only its message.
  $("lido").hidden = !r.lido;
  if (r.lido) mostrarDownloads(m.arquivos); else limparDownloads();
  if (inteira) {
    mostrarProblemas(r.achados);
    // What "Deixar de fora" would leave out comes with the check, after the download link.
    ultimo = { resumo: r, tamanho: r.lido ? m.arquivos[0].bytes.length : 0, semResposta: [] };
    $("plano").hidden = true;
    $("previa").srcdoc = "";
    if (r.lido) {
      examinando = m.id;
      trabalhadorImportacao.postMessage({ tipo: "examinar", id: m.id, limite: limiteDeEnvio() });
    }
  }
  mostrarPlano();
}

function mostrarExame(m) {
  // Told once the preview is drawn: a large quiz takes the browser a while.
  $("previa").addEventListener("load", () => document.dispatchEvent(new CustomEvent("quizarno:examinado")), { once: true });
  $("previa").srcdoc = m.pagina;
  const frase = m.resumo.resumo;
  $("veredito").textContent = frase.charAt(0).toUpperCase() + frase.slice(1) + ".";
  if (ultimo) ultimo.semResposta = m.resumo.semResposta;
  mostrarPlano();
  $("plano").hidden = false;
}

function limiteDeEnvio() {
  const mb = Number($("limite").value);
  return Math.max(1024, Math.round((mb > 0 ? mb : 2) * kMega));
}

function tamanhoLegivel(bytes) {
  if (bytes < kMega) return Math.max(1, Math.ceil(bytes / 1024)) + " KB";
  return (Math.round(bytes / kMega * 10) / 10).toLocaleString("pt-BR") + " MB";
}

// The save plan's offers, from the last whole conversion: leave out the questions without an answer
// at 100%, and split a quiz above the upload limit.
function mostrarPlano() {
  if (!ultimo || !ultimo.resumo.lido) {
    $("grupo-omitir").hidden = $("grupo-dividir").hidden = true;
    return;
  }
  const sem = ultimo.semResposta;
  $("grupo-omitir").hidden = sem.length === 0 || sem.length === ultimo.resumo.questoes;
  $("rotulo-omitir").textContent = "Deixar de fora " + (sem.length === 1 ? "a questão " : "as " + sem.length + " questões ") +
    "sem alternativa de 100% (" + (sem.length === 1 ? "questão " : "questões ") + sem.join(", ") + ")";
  const acima = ultimo.tamanho > limiteDeEnvio() && ultimo.resumo.questoes >= 2;
  $("grupo-dividir").hidden = !acima && !$("dividir").checked;
  $("tamanho").textContent = "O arquivo tem " + tamanhoLegivel(ultimo.tamanho) + ", mais que o limite de envio de " +
    tamanhoLegivel(limiteDeEnvio()) + ": um Moodle com esse limite recusa o envio.";
}

function aplicarOfertas() {
  if (!pedidoAtual) return;
  opcoesAtuais = { omitir: $("omitir").checked && !$("grupo-omitir").hidden,
    dividir: $("dividir").checked && !$("grupo-dividir").hidden ? limiteDeEnvio() : 0 };
  converter({ pedido: pedidoAtual, omitir: opcoesAtuais.omitir, dividir: opcoesAtuais.dividir });
}

async function aoConverter(e) {
  e.preventDefault();
  await escolha;
  const falta = arquivosEscolhidos.length === 0 ? "Escolha o banco de questões." :
    $("tipo").value === "" ? "Selecione um tipo." : "";
  $("falta").textContent = falta;
  if (falta) return;
  if (!(await pronto.then(() => true, () => false))) return;
  pedidoAtual = pedidoDoFormulario();
  opcoesAtuais = { omitir: false, dividir: 0 };
  $("omitir").checked = false;
  $("dividir").checked = false;
  converter({ pedido: pedidoAtual, omitir: false, dividir: 0 });
}

// ---- Dropping a bank anywhere on the page ---------------------------------------------------------

let arrastando = 0;
function comArquivos(e) {
  return e.dataTransfer && Array.from(e.dataTransfer.types || []).includes("Files");
}
document.addEventListener("dragenter", (e) => {
  if (!comArquivos(e)) return;
  e.preventDefault();
  arrastando++;
  $("soltar").hidden = false;
});
document.addEventListener("dragover", (e) => { if (comArquivos(e)) e.preventDefault(); });
document.addEventListener("dragleave", () => {
  if (--arrastando <= 0) { arrastando = 0; $("soltar").hidden = true; }
});
document.addEventListener("drop", async (e) => {
  if (!comArquivos(e)) return;
  e.preventDefault();
  arrastando = 0;
  $("soltar").hidden = true;
  escolha = escolher(e.dataTransfer.files);
  await escolha;
  $("banco").value = "";
  if ($("tipo").value !== "") $("formulario").requestSubmit();
  else $("tipo").focus();
});

// ---- Editor ---------------------------------------------------------------------------------------

let trabalhadorEditor = null;
let urlEditor = null;

function caixasDoEditor() {
  const marcado = document.querySelector('input[name="gabarito"]:checked');
  return {
    numero: $("ed-numero").value,
    disciplina: $("ed-disciplina").value,
    texto: $("ed-texto").value,
    alternativas: $("ed-alternativas").value,
    feedback: $("ed-feedback").value,
    gabarito: marcado ? Number(marcado.value) : -1,
  };
}

// "Adicionar questão" is enabled while an answer key is chosen and the question and its alternatives
// hold text; it is looked at again when either box changes or a key is chosen, and only then.
function avaliarAdicionar() {
  const c = caixasDoEditor();
  if (c.gabarito < 0) return;
  const cheio = (t) => t.replace(/^[\x00-\x20]+|[\x00-\x20]+$/g, "") !== "";
  $("adicionar").disabled = !(cheio(c.texto) && cheio(c.alternativas));
}

function perguntar(texto) {
  return new Promise((resolver) => {
    const d = $("confirmar");
    $("confirmar-texto").textContent = texto;
    d.onclose = () => resolver(d.returnValue === "sim");
    d.returnValue = "";
    d.showModal();
  });
}

function pedirAoEditor(pedido) {
  return new Promise((resolver) => {
    const id = proximoId++;
    const anterior = trabalhadorEditor.onmessage;
    trabalhadorEditor.onmessage = (e) => {
      if (e.data.id !== id) return;
      trabalhadorEditor.onmessage = anterior;
      resolver(e.data);
    };
    trabalhadorEditor.postMessage(Object.assign({ id }, pedido));
  });
}

function mostrarEditor(m) {
  const s = m.estado;
  $("ed-caixas").textContent = s.caixas.join("\n");
  $("ed-numero").value = s.numero;
  $("ed-texto").value = s.texto;
  $("ed-alternativas").value = s.alternativas;
  $("ed-feedback").value = s.feedback;
  for (const r of document.querySelectorAll('input[name="gabarito"]')) r.checked = Number(r.value) === s.gabarito;
  $("ed-mensagem").textContent = s.mensagem;
  if (s.questoes > 0) {
    if (urlEditor) URL.revokeObjectURL(urlEditor);
    urlEditor = URL.createObjectURL(new Blob([m.quiz], { type: "application/xml" }));
    $("ed-baixar").href = urlEditor;
    $("ed-baixar").hidden = false;
  }
}

async function aoAdicionar(e) {
  e.preventDefault();
  if (!(await pronto.then(() => true, () => false))) return;
  if (!trabalhadorEditor) trabalhadorEditor = novoTrabalhador(() => {});
  const caixas = caixasDoEditor();
  let m = await pedirAoEditor({ tipo: "adicionar", caixas });
  if (m.tipo === "adicionado" && m.estado.pergunta) {
    const sim = await perguntar(m.estado.pergunta);
    m = await pedirAoEditor({ tipo: "adicionar", caixas, confirmacao: sim });
  }
  if (m.tipo !== "adicionado") {
    $("ed-caixas").textContent = "Erro interno: " + m.mensagem;
    return;
  }
  mostrarEditor(m);
  $("ed-texto").focus();
  avaliarAdicionar();
}

// ---- Wiring -----------------------------------------------------------------------------------------

$("banco").addEventListener("change", (e) => { escolha = escolher(e.target.files); });
$("tipo").addEventListener("change", mostrarPadrao);
$("formulario").addEventListener("submit", aoConverter);
$("omitir").addEventListener("change", aplicarOfertas);
$("dividir").addEventListener("change", aplicarOfertas);
$("limite").addEventListener("change", () => { mostrarPlano(); if ($("dividir").checked) aplicarOfertas(); });
$("editor").addEventListener("submit", aoAdicionar);
for (const id of ["ed-texto", "ed-alternativas"]) $(id).addEventListener("input", avaliarAdicionar);
for (const r of document.querySelectorAll('input[name="gabarito"]')) r.addEventListener("change", avaliarAdicionar);
$("ed-numero").addEventListener("input", (e) => {
  // Only digits reach the number box.
  const s = e.target.value.replace(/[^0-9]/g, "");
  if (s !== e.target.value) e.target.value = s;
});
$("ed-baixar").addEventListener("click", () => {
  if (trabalhadorEditor) trabalhadorEditor.postMessage({ tipo: "salvarEditor", id: proximoId++ });
});
mostrarPadrao();
