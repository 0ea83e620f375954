#include "importacao/layout_padrao.h"

#include <algorithm>
#include <iterator>

#include "comum/marca.h"
#include "cp1252/conversao.h"
#include "cp1252/texto.h"
#include "format/modelo.h"
#include "format/preenchimento.h"
#include "importacao/marcadores.h"
#include "importacao/mensagens.h"
#include "importacao/padrao_formatacao.h"
#include "leitura/mensagens.h"
#include "text/formatar_artigos.h"
#include "text/formatar_paragrafos.h"
#include "text/formatar_texto.h"

namespace quizarno::importacao {

using comum::Gravidade;
namespace {

using namespace cp1252;

constexpr std::string_view kRelatorioDepois =
    " Verificar espa\xE7"
    "amento depois da letra do gabarito ou a quantidade de alternativas";

// The explanation is taken to start a marker's full width after its start marker, even when the
// marker typed in the pattern set is shorter.
constexpr auto kAposFeedback = static_cast<std::size_t>(kLarguraFeedback);

bool EhEmBranco(std::string_view linha) {
    return Apara(linha).empty();
}

// The line of the first character that is not blank: where the next question starts.
std::size_t LinhaNaoEmBranco(const FilaOrigem& fila) {
    const std::string_view t = fila.Texto();
    std::size_t i = 0;
    while (i < t.size() && static_cast<unsigned char>(t[i]) <= 32)
        ++i;
    return fila.NumeroDaLinhaDe(i);
}

// The next question's start, when the head holds a second start marker: the key line of this one is
// missing, and its head ran on to the next question's key line. Its number is the word just before
// that marker.
void AchaSeguinte(std::string_view cabeca, const std::vector<LinhaJunta>& linhas, std::string_view inicio,
                  QuestaoLida& lida) {
    const std::size_t primeiro = Busca(cabeca, inicio);
    if (primeiro == std::string_view::npos)
        return;
    const std::size_t segundo = Busca(cabeca, inicio, primeiro + inicio.size());
    if (segundo == std::string_view::npos)
        return;
    const std::string_view antes = AparaDireita(cabeca.substr(0, segundo));
    std::size_t palavra = antes.size();
    while (palavra > primeiro + inicio.size() && !EhBranco(antes[palavra - 1]))
        --palavra;
    lida.numeroDaSeguinte = Texto(antes.substr(palavra));
    lida.linhaDaSeguinte = LinhaDaJuncao(linhas, segundo);
}

void ConverterPadrao(Questao& q) {
    FilaOrigem& fila = q.fila;
    const PadraoFormatacao& m = q.marcadores;
    q.linha = LinhaNaoEmBranco(fila);

    std::vector<LinhaJunta> linhas;
    const Texto juntaCabeca = JuntarLinhasAteMarcador(fila, m.gabarito, &linhas);
    AchaSeguinte(juntaCabeca, linhas, m.inicio, q.lida);
    q.lida.marcadorGabarito = m.gabarito;
    Texto cabeca = text::FormatarTexto(juntaCabeca, text::TabelaTextoImportacao);
    Texto numero, enunciado;
    if (const auto i = static_cast<long long>(Pos(m.inicio, cabeca)); i != 0) {
        numero = Texto(Esquerda(cabeca, i - 1));
        enunciado =
            Texto(Apara(std::string_view(cabeca).substr(static_cast<std::size_t>(i - 1) + m.inicio.size())));
    } else {
        // Without its start marker the question keeps its whole text, and the author is told.
        enunciado = Texto(Apara(cabeca));
        if (!enunciado.empty())
            q.achados.push_back(
                {q.linha,
                 {},
                 Gravidade::Aviso,
                 leitura::Mensagem(kMsgSemMarcadorInicio, {ParaUtf8(m.inicio), ParaUtf8(m.inicio)})});
    }

    // The key is the letter as written, whatever its formatting.
    Texto chave(Apara(comum::SemMarcas(LerLinhaMarcada(fila, m.gabarito), comum::TipoMarca::Formatacao)));
    for (char& c : chave)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    q.lida.chave = chave;
    q.lida.enunciado = enunciado;

    linhas.clear();
    const Texto juntas = JuntarLinhasAteMarcador(fila, m.feedback, &linhas);
    std::string_view alternativas = Apara(juntas);
    Texto respostas;
    unsigned char letra = 'a';
    int passagens = 0;
    while (!alternativas.empty()) {
        const Texto atual = static_cast<char>(letra) + m.alternativa;
        const Texto proximo = static_cast<char>(letra + 1) + m.alternativa;
        const std::size_t achada = PosSemCaixa(atual, alternativas);
        const char letraAchada = achada ? alternativas[achada - 1] : '\0';
        const auto onde = static_cast<std::size_t>(alternativas.data() - juntas.data()) + achada;
        bool vazia = false;
        Texto texto = SepararAlternativa(atual, proximo, alternativas, &vazia);
        ++letra;
        ++passagens;
        if (achada) {
            q.lida.alternativas.push_back({letraAchada, texto, LinhaDaJuncao(linhas, onde - 1), vazia});
            const bool certa = IguaisSemCaixa(std::string_view(&letraAchada, 1), chave);
            q.temRespostaCerta = q.temRespostaCerta || certa;
            format::AcrescentaAlternativa(respostas, certa ? format::kFracaoCerta : format::kFracaoErrada,
                                          texto);
        }
    }
    q.lida.contagem = static_cast<std::size_t>(passagens);
    q.lida.temRespostaCerta = q.temRespostaCerta;

    if (!fila.Vazia() && Busca(fila.Texto(), m.feedbackFim) == std::string_view::npos) {
        const std::size_t de = fila.NumeroDaPrimeira();
        q.achados.push_back(
            {de, numero, Gravidade::Erro,
             leitura::Mensagem(kMsgExplicacaoSemFim,
                               {ParaUtf8(m.feedbackFim), LinhasDe(de, de + fila.Quantidade() - 1)})});
    }
    Texto feedback = LerFeedback(fila, m.feedback, m.feedbackFim);
    // The run filled the window's numeral list with these before the first question: the shared copy
    // spares comparing the two lists for every question.
    feedback =
        text::FormatarArtigos(text::FormatarParagrafos(std::move(feedback), text::RomanosPreenchidos()));

    q.bloco = format::PreencherQuestao(Rotulo(numero, q.Disciplina()), enunciado, feedback, respostas,
                                       OrdemDasAlternativas(q.lida));
    q.numero = std::move(numero);
}

}  // namespace

Texto JuntarLinhasAteMarcador(FilaOrigem& fila, std::string_view marcador, std::vector<LinhaJunta>* linhas) {
    // A blank line never holds a marker (a marker begins and ends with a byte that is not blank), so
    // each line is looked at once: the marker stops the join, a blank line goes, any other is joined.
    Texto r;
    while (!fila.Vazia()) {
        const std::string_view linha = fila.PrimeiraLinha();
        if (Contem(linha, marcador))
            break;
        if (!EhEmBranco(linha)) {
            AcrescentaLinha(r, linha);
            if (linhas)
                linhas->push_back({r.size() - linha.size(), fila.NumeroDaPrimeira()});
        }
        fila.RemoverPrimeira();
    }
    return r;
}

std::size_t LinhaDaJuncao(const std::vector<LinhaJunta>& linhas, std::size_t deslocamento) {
    const auto depois = std::upper_bound(linhas.begin(), linhas.end(), deslocamento,
                                         [](std::size_t d, const LinhaJunta& l) { return d < l.inicio; });
    return depois == linhas.begin() ? (linhas.empty() ? 0 : linhas.front().numero)
                                    : std::prev(depois)->numero;
}

Texto LerLinhaMarcada(FilaOrigem& fila, std::string_view marcador) {
    // A line that holds the marker is not blank: there is never a blank line to remove before it.
    Texto r;
    while (!fila.Vazia() && Contem(fila.PrimeiraLinha(), marcador)) {
        const std::string_view linha = Apara(fila.PrimeiraLinha());
        r = Texto(Esquerda(linha, static_cast<long long>(Pos(marcador, linha)) - 1));
        fila.RemoverPrimeira();
    }
    return r;
}

Texto SepararAlternativa(std::string_view m, std::string_view n, std::string_view& w, bool* vazia) {
    const auto p = static_cast<long long>(PosSemCaixa(m, w));
    const auto q = static_cast<long long>(PosSemCaixa(n, w));
    const auto tamanho = static_cast<long long>(w.size());
    Texto texto;
    if (q != 0) {
        const long long de = p + 2;
        texto = Texto(Apara(Copia(w, de, q - de)));
        w = Copia(w, q, tamanho);
    }
    if (vazia)
        *vazia = p != 0 && q > p && texto.empty();
    if (texto.empty()) {
        texto = Texto(Apara(Copia(w, p + 2, tamanho)));  // what follows the first p + 1 characters
        w = {};
    }
    return texto;
}

Texto LerFeedback(FilaOrigem& fila, std::string_view inicio, std::string_view fim) {
    const std::string_view t = fila.Texto();
    // No line holds a line break, so an end marker that holds one is on no line.
    const std::size_t e = fim.find_first_of("\r\n") == std::string_view::npos ? Busca(t, fim) : Texto::npos;
    Texto feedback;
    if (e != std::string_view::npos) {
        // Only a start marker before the end marker can give text, so the search stops there.
        const std::size_t s = Busca(t.substr(0, e), inicio);
        if (s != std::string_view::npos && s + kAposFeedback < e)
            feedback = Texto(Apara(t.substr(s + kAposFeedback, e - (s + kAposFeedback))));
    }
    // The lines before the first that holds the end marker go, and that line: the first line holding
    // it is the line of its first occurrence.
    if (e == std::string_view::npos)
        fila.Limpar();
    else
        fila.AvancarParaLinhaDe(e);
    fila.RemoverPrimeira();
    while (!fila.Vazia() && fila.PrimeiraLinha().empty())
        fila.RemoverPrimeira();
    return feedback;
}

Layout LayoutPadrao() {
    Layout l;
    l.converter = [](Questao& q, Texto) { ConverterPadrao(q); };
    l.reconhece = [](std::string_view texto, const PadraoFormatacao& m) {
        return Busca(texto, m.gabarito) != std::string_view::npos;
    };
    l.entradas = EntradasPadrao;
    l.relatorioAntes = kRelatorioProblemas;
    l.relatorioDepois = kRelatorioDepois;
    return l;
}

}  // namespace quizarno::importacao
