/*
 * Turns one HTML table block into a quiz question. The converter takes the block by value and
 * consumes it from the front: the number extractor leaves it starting at its marker, and the
 * statement extractor relies on that start, so their order matters. Alternatives, key and
 * explanation follow, then everything is assembled into the output block. Positions here are
 * 1-based, with 0 meaning not found, and the final function plugs the converter and the block
 * reader into the import run.
 */
#include "importacao/layout_html.h"

#include "format/preenchimento.h"
#include "importacao/alternativas.h"
#include "importacao/bloco.h"
#include "importacao/formatacao_html.h"
#include "importacao/marcadores.h"
#include "importacao/varredura.h"
#include "text/formatar_artigos.h"
#include "text/formatar_texto.h"

namespace quizarno::importacao {
namespace {

using namespace cp1252;

constexpr std::string_view kInicioBloco = "<table>";
constexpr std::string_view kFimBloco = "</table>";
constexpr std::string_view kFimEnunciado = "</font><p>";
constexpr std::string_view kFimAlternativa = "<br>";
constexpr std::string_view kInicioChave = "<b>";

void ConverterHtml(Questao& q, Texto w) {
    const Texto numero = ExtrairNumeroHtml(kMarcadorNumeroHtml, w);
    const Texto enunciado = text::FormatarTexto(ExtrairEnunciadoHtml(kMarcadorNumeroHtml, kFimEnunciado, w),
                                                text::TabelaTextoImportacao);
    Texto todas;
    ExtrairAteMarcador(kRespostaCerta, w, todas);
    // Only this view's start moves as alternatives are taken, so `todas` must stay alive and
    // unchanged until the loop ends.
    std::string_view alternativas = todas;

    ListaAlternativas lista;
    const Texto& marcador = q.marcadores.alternativa;
    unsigned char letra = 'a';
    // Ends for any input: each pass either empties the view or drops at least the marker's two
    // characters.
    for (std::size_t posicao = 1; !Apara(alternativas).empty(); ++posicao, ++letra) {
        Texto alternativa =
            ExtrairAlternativaHtml(static_cast<char>(letra) + marcador, kFimAlternativa, alternativas);
        // A blank alternative is not stored, yet letter and position still advance: after a blank
        // b), c) is stored at position 3.
        if (!Apara(alternativa).empty())
            lista.Definir(posicao, std::move(alternativa));
    }

    for (std::size_t i = 0; i < lista.Quantidade(); ++i)
        q.lida.alternativas.push_back({static_cast<char>('a' + i), lista.Textos()[i]});

    Texto chave;
    ExtrairEntreMarcadores(kInicioChave, kReferencia, w, chave);
    q.lida.chave = chave;
    q.lida.enunciado = enunciado;
    const std::size_t certa = PosicaoDaChave(chave);
    // Marking the right answer happens inside this condition, so it must precede the calls to
    // Respostas and TemCerta below. A key with position 0 marks nothing and is not flagged here.
    q.lida.chaveForaDasPosicoes = certa != 0 && !lista.MarcarCerta(certa);
    q.lida.contagem = lista.Quantidade();

    // The explanation's formatting tags survive the markup removal.
    Texto feedback = ExtrairAposMarcador(kReferencia, kExplicacao, ProtegerFormatacaoHtml(w));
    feedback = text::FormatarArtigos(text::FormatarTexto(std::move(feedback), text::TabelaTextoImportacao));

    q.bloco = format::PreencherQuestao(Rotulo(numero, q.Disciplina()), enunciado, feedback, lista.Respostas(),
                                       OrdemDasAlternativas(q.lida));
    q.temRespostaCerta = q.lida.temRespostaCerta = lista.TemCerta();
    q.numero = numero;
}

}  // namespace

Texto ExtrairNumeroHtml(std::string_view marcador, Texto& w) {
    const auto p = static_cast<long long>(PosSemCaixa(marcador, w));
    Texto numero = RemoverMarcacao(Esquerda(w, p - 1));
    Remove(w, 1, p - 1);
    AparaNoLugar(w);
    return numero;
}

Texto ExtrairEnunciadoHtml(std::string_view marcador, std::string_view fim, Texto& w) {
    Remove(w, 1, static_cast<long long>(Pos(marcador, w)));
    AparaEsquerdaNoLugar(w);
    // The count is the position of ">", which equals the tag's length only because "<" now stands
    // first.
    Remove(w, static_cast<long long>(Pos("<", w)), static_cast<long long>(Pos(">", w)));
    const auto p = static_cast<long long>(Pos(fim, w));
    Texto texto(Apara(Esquerda(w, p - 1)));
    AparaEsquerdaNoLugar(w);
    // The trim may have shifted the text, so the end is searched again instead of reusing `p`.
    const auto p2 = static_cast<long long>(Pos(fim, w));
    const auto n = static_cast<long long>(fim.size());
    Remove(w, 1, p2 == 0 ? n - 1 : p2 - 1 + n);
    AparaEsquerdaNoLugar(w);
    return texto;
}

Texto ExtrairAlternativaHtml(std::string_view m, std::string_view fim, std::string_view& r) {
    const auto p = static_cast<long long>(PosSemCaixa(m, r));
    if (p == 0)
        r = {};
    r = Apara(Copia(r, p + 2, static_cast<long long>(r.size())));  // the first p + 1 go
    const auto q = static_cast<long long>(PosSemCaixa(fim, r));
    Texto alternativa(Apara(Esquerda(r, q - 1)));
    // For "Sim<br>b) Nao", `q` is 4 and the cut is 3 + 4 = 7, leaving "b) Nao".
    const long long corte = q == 0 ? 3 : q - 1 + static_cast<long long>(fim.size());
    r = Apara(Copia(r, corte + 1, static_cast<long long>(r.size())));
    return alternativa;
}

Layout LayoutHtml() {
    Layout l;
    l.lerBloco = [](FilaOrigem& fila, Corte& corte) {
        return LerBloco(fila, kInicioBloco, kFimBloco, &corte);
    };
    l.reconhece = [](std::string_view texto, const PadraoFormatacao&) {
        return Busca(texto, kInicioBloco) != std::string_view::npos &&
               Busca(texto, kFimBloco) != std::string_view::npos;
    };
    l.converter = ConverterHtml;
    l.entradas = EntradasPorNumero;
    l.relatorioAntes = kRelatorioProblemas;
    l.conclusaoComContagem = true;
    return l;
}

}  // namespace quizarno::importacao
