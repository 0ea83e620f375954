/*
 * Turns one block of typed question text into a finished question. LayoutTexto hands the run its
 * parts; its reader cuts a block from the queue, and ConverterTexto consumes that block from the
 * front: number, question text, alternatives, key, explanation. Each cut leaves the working text
 * ready for the next, so the steps cannot be reordered. What was read goes into q.lida, the built
 * text into q.bloco.
 */
#include "importacao/layout_texto.h"

#include "format/preenchimento.h"
#include "importacao/alternativas.h"
#include "importacao/bloco.h"
#include "importacao/marcadores.h"
#include "importacao/rotulos.h"
#include "importacao/varredura.h"
#include "text/formatar_artigos.h"
#include "text/formatar_paragrafos.h"
#include "text/formatar_texto.h"

namespace quizarno::importacao {
namespace {

using namespace cp1252;

void ConverterTexto(Questao& q, Texto w) {
    // Positions count from 1: in "01 - Texto" the hyphen is at 4, the 3 characters before it trim
    // to "01", and 4 characters are removed.
    const auto hifen = static_cast<long long>(Pos("-", w));
    const Texto numero(Apara(Esquerda(w, hifen - 1)));
    Remove(w, 1, hifen);
    AparaEsquerdaNoLugar(w);

    const Texto& marcador = q.marcadores.alternativa;
    Texto enunciado;
    ExtrairEnunciado("a" + marcador, w, enunciado);
    enunciado = text::FormatarTexto(std::move(enunciado), text::TabelaTextoImportacao);

    Texto alternativas;
    ExtrairAteMarcador(kRespostaCerta, w, alternativas);
    std::string_view bloco = alternativas;
    ListaAlternativas lista;
    unsigned char letra = 'a';
    // Position and letter advance even past a blank alternative, which is not stored: after an
    // empty b), c) is still set at position 3. Each cut shortens or empties the view, which ends
    // the loop.
    for (std::size_t posicao = 1; !Apara(bloco).empty(); ++posicao, ++letra) {
        Texto alternativa;
        ExtrairAlternativaTexto(static_cast<char>(letra) + marcador, static_cast<char>(letra + 1) + marcador,
                                bloco, alternativa);
        if (!Apara(alternativa).empty())
            lista.Definir(posicao, std::move(alternativa));
    }

    for (std::size_t i = 0; i < lista.Quantidade(); ++i)
        q.lida.alternativas.push_back({static_cast<char>('a' + i), lista.Textos()[i]});

    Texto chave;
    ExtrairEntreMarcadores(kRespostaCerta, kReferencia, w, chave);
    q.lida.chave = chave;
    q.lida.enunciado = enunciado;
    const std::size_t certa = PosicaoDaChave(chave);
    // MarcarCerta must run after the list is filled and before Respostas and TemCerta are asked. A
    // key that gives position 0 never reaches it and does not raise this flag.
    q.lida.chaveForaDasPosicoes = certa != 0 && !lista.MarcarCerta(certa);
    q.lida.contagem = lista.Quantidade();

    Texto feedback = ExtrairExplicacao(kReferencia, std::move(w));
    // The run filled the window's numeral list with these before the first question: the shared copy
    // spares comparing the two lists for every question.
    feedback =
        text::FormatarArtigos(text::FormatarParagrafos(std::move(feedback), text::RomanosPreenchidos()));

    q.bloco = format::PreencherQuestao(Rotulo(numero, q.Disciplina()), enunciado, feedback, lista.Respostas(),
                                       OrdemDasAlternativas(q.lida));
    q.temRespostaCerta = q.lida.temRespostaCerta = lista.TemCerta();
    q.numero = numero;
}

}  // namespace

void ExtrairEnunciado(std::string_view marcador, Texto& w, Texto& out) {
    AparaEsquerdaNoLugar(w);
    const auto p = static_cast<long long>(PosSemCaixa(marcador, w));
    out = Texto(Apara(Esquerda(w, p - 1)));
    Remove(w, 1, p - 1);
    AparaEsquerdaNoLugar(w);
}

void ExtrairAlternativaTexto(std::string_view m, std::string_view proximo, std::string_view& bloco,
                             Texto& out) {
    // With "a)" and "b)" on "a) 1 b) 2", p is 1 and the cut leaves "1 b) 2"; q is then 3, so `out`
    // gets "1" and `bloco` becomes "b) 2".
    const auto p = static_cast<long long>(PosSemCaixa(m, bloco));
    if (p == 0)
        bloco = {};
    bloco = Apara(Copia(bloco, p + 2, static_cast<long long>(bloco.size())));  // the first p + 1 go
    const auto q = static_cast<long long>(PosSemCaixa(proximo, bloco));
    if (q == 0) {
        out = Texto(bloco);
        bloco = {};
        return;
    }
    out = Texto(Apara(Esquerda(bloco, q - 1)));
    bloco = Apara(Copia(bloco, q, static_cast<long long>(bloco.size())));
}

Texto ExtrairExplicacao(std::string_view marcador, Texto texto) {
    // This search ignores case but the replacement below does not: a marker typed in another case
    // stays in the feedback.
    Remove(texto, 1, static_cast<long long>(PosSemCaixa(marcador, texto)) - 1);
    AparaNoLugar(texto);
    SubstituiTodos(texto, marcador, "");
    // A space rather than nothing, so the words on either side stay apart.
    SubstituiTodos(texto, kExplicacao, " ");
    return RemoverMarcacao(Apara(texto));
}

Layout LayoutTexto() {
    Layout l;
    l.lerBloco = [](FilaOrigem& fila, Corte& corte) {
        return LerBlocoTexto(fila, kInicioBlocoTexto, kFimBlocoTexto, &corte);
    };
    // Needs both markers, in any order; the pattern set plays no part, since this layout's block
    // markers are fixed.
    l.reconhece = [](std::string_view texto, const PadraoFormatacao&) {
        return Busca(texto, kInicioBlocoTexto) != std::string_view::npos &&
               Busca(texto, kFimBlocoTexto) != std::string_view::npos;
    };
    l.converter = ConverterTexto;
    l.limparSaida = LimparRotulos;
    l.entradas = EntradasPorNumero;
    l.relatorioAntes = kRelatorioProblemas;
    l.conclusaoComContagem = true;
    return l;
}

}  // namespace quizarno::importacao
