/*
 * Turns one plain-text question block into a filled output block, and packages that conversion
 * with its block reader and cleanup as a Layout that ExecutarImportacao runs. The converter eats
 * the block from the left: number, statement, alternatives, key, then explanation. Each step
 * leaves the remainder in the same text for the next, so the steps cannot be reordered.
 */
#include "import/layout_texto.h"

#include <array>

#include "import/alternativas.h"
#include "import/bloco.h"
#include "import/marcadores.h"
#include "import/rotulos.h"
#include "import/varredura.h"
#include "text/formatar_artigos.h"
#include "text/formatar_paragrafos.h"
#include "text/formatar_texto.h"

namespace quizarno::import {
namespace {

using namespace cp1252;

// Position 0 ("W") names no alternative.
constexpr std::array<std::string_view, 6> kChaves = {"W", "A", "B", "C", "D", "E"};

void ConverterTexto(Questao& q, Texto w) {
    const auto hifen = static_cast<long long>(Pos("-", w));
    const Texto numero(Apara(Esquerda(w, hifen - 1)));
    Remove(w, 1, hifen);
    w = Texto(AparaEsquerda(w));

    // A reference into the window's state, not a copy.
    const Texto& marcador = q.estado.marcadores.alternativa;
    Texto enunciado;
    ExtrairEnunciado("a" + marcador, w, enunciado);
    enunciado = text::FormatarTexto(std::move(enunciado), text::TabelaTextoImportacao);

    Texto alternativas;
    ExtrairAteMarcador(kRespostaCerta, w, alternativas);
    // A view into `alternativas`, which must stay unchanged while the loop narrows it.
    std::string_view bloco = alternativas;
    ListaAlternativas lista;
    unsigned char letra = 'a';
    for (std::size_t posicao = 1; !Apara(bloco).empty(); ++posicao, ++letra) {
        Texto alternativa;
        ExtrairAlternativaTexto(static_cast<char>(letra) + marcador, static_cast<char>(letra + 1) + marcador,
                                bloco, alternativa);
        // An empty alternative is skipped but still uses up its position, so with "b" empty, "c"
        // stays at 3 and matches the key's index.
        if (!Apara(alternativa).empty())
            lista.Definir(posicao, std::move(alternativa));
    }

    Texto chave;
    ExtrairEntreMarcadores(kRespostaCerta, kReferencia, w, chave);
    const Texto k = MaiusculasAscii(chave);
    std::size_t certa = 0;
    // Key "c" becomes "C" and gives 3, the position of the third alternative; an unmatched key
    // leaves 0.
    for (std::size_t p = 1; p < kChaves.size(); ++p)
        if (kChaves[p] == k)
            certa = p;
    const bool chaveSemAlternativa = certa != 0 && !lista.MarcarCerta(certa);
    // The question is still converted; its number is only added to the report, once even when both
    // conditions hold. Five alternatives count as a problem too.
    if (lista.Quantidade() != 4 || chaveSemAlternativa)
        q.problemas += " " + numero;

    Texto feedback = ExtrairExplicacao(kReferencia, std::move(w));
    feedback = text::FormatarArtigos(text::FormatarParagrafos(std::move(feedback), q.estado.romanos));

    q.bloco =
        PreencherBloco(q, Rotulo(numero, q.janela.Disciplina()), enunciado, feedback, lista.Respostas(q));
}

}  // namespace

void ExtrairEnunciado(std::string_view marcador, Texto& w, Texto& out) {
    w = Texto(AparaEsquerda(w));
    const auto p = static_cast<long long>(PosSemCaixa(marcador, w));
    out = Texto(Apara(Esquerda(w, p - 1)));
    // The marker itself stays in `w`, because the alternatives are cut starting from it.
    Remove(w, 1, p - 1);
    w = Texto(AparaEsquerda(w));
}

void ExtrairAlternativaTexto(std::string_view m, std::string_view proximo, std::string_view& bloco,
                             Texto& out) {
    const auto p = static_cast<long long>(PosSemCaixa(m, bloco));
    // With the block empty, the searches below find nothing and the caller's loop ends.
    if (p == 0)
        bloco = {};
    // Assumes a letter plus a one-character marker. In "a) Paris b) Roma", p is 1 and the copy
    // starts at 3; "b)" is then found at 7, giving "Paris" and leaving "b) Roma".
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
    Remove(texto, 1, static_cast<long long>(PosSemCaixa(marcador, texto)) - 1);
    texto = Texto(Apara(texto));
    SubstituiTodos(texto, marcador, "");
    SubstituiTodos(texto, kExplicacao, " ");
    return RemoverMarcacao(Apara(texto));
}

Layout LayoutTexto() {
    Layout l;
    // ConverterTexto hands the numeral list to FormatarParagrafos.
    l.preencheRomanos = true;
    l.lerBloco = [](FilaOrigem& fila) { return LerBlocoTexto(fila, kInicioBlocoTexto, kFimBlocoTexto); };
    l.converter = ConverterTexto;
    l.limparSaida = LimparRotulos;
    l.relatorioAntes = kRelatorioProblemas;
    l.conclusaoComContagem = true;
    return l;
}

ResumoImportacao ImportarTexto(JanelaImportacao& janela, std::string_view modeloAlternativa,
                               std::string_view modeloQuestao, std::string_view abertura,
                               std::string_view fechamento) {
    return ExecutarImportacao(janela, LayoutTexto(), modeloAlternativa, modeloQuestao, abertura, fechamento);
}

}  // namespace quizarno::import
