#include "importacao/layout_padrao.h"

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

void RemoveLinhasEmBranco(FilaOrigem& fila) {
    while (!fila.Vazia() && EhEmBranco(fila.PrimeiraLinha()))
        fila.RemoverPrimeira();
}

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
    return MaiusculasAscii(a) == MaiusculasAscii(b);
}

// The line of the first character that is not blank: where the next question starts.
std::size_t LinhaNaoEmBranco(const FilaOrigem& fila) {
    const std::string_view t = fila.Texto();
    std::size_t i = 0;
    while (i < t.size() && static_cast<unsigned char>(t[i]) <= 32)
        ++i;
    return fila.NumeroDaLinhaDe(i);
}

void ConverterPadrao(Questao& q) {
    FilaOrigem& fila = q.fila;
    const PadraoFormatacao& m = q.marcadores;
    q.linha = LinhaNaoEmBranco(fila);

    Texto cabeca =
        text::FormatarTexto(JuntarLinhasAteMarcador(fila, m.gabarito), text::TabelaTextoImportacao);
    Texto numero, enunciado;
    if (const auto i = static_cast<long long>(Pos(m.inicio, cabeca)); i != 0) {
        numero = Texto(Esquerda(cabeca, i - 1));
        enunciado =
            Texto(Apara(std::string_view(cabeca).substr(static_cast<std::size_t>(i - 1) + m.inicio.size())));
    } else {
        Remove(cabeca, 1, static_cast<long long>(m.inicio.size()) - 1);
        enunciado = Texto(Apara(cabeca));
    }

    // The key is the letter as written, whatever its formatting.
    Texto chave(Apara(comum::SemMarcas(LerLinhaMarcada(fila, m.gabarito), comum::TipoMarca::Formatacao)));
    for (char& c : chave)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    q.lida.chave = chave;
    q.lida.enunciado = enunciado;

    const Texto juntas = JuntarLinhasAteMarcador(fila, m.feedback);
    std::string_view alternativas = Apara(juntas);
    Texto respostas;
    unsigned char letra = 'a';
    int passagens = 0;
    while (!alternativas.empty()) {
        const Texto atual = static_cast<char>(letra) + m.alternativa;
        const Texto proximo = static_cast<char>(letra + 1) + m.alternativa;
        const std::size_t achada = PosSemCaixa(atual, alternativas);
        const char letraAchada = achada ? alternativas[achada - 1] : '\0';
        Texto texto = SepararAlternativa(atual, proximo, alternativas);
        ++letra;
        ++passagens;
        if (achada) {
            q.lida.alternativas.push_back({letraAchada, texto});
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

    q.bloco = format::PreencherQuestao(Rotulo(numero, q.Disciplina()), enunciado, feedback, respostas);
    q.numero = std::move(numero);
}

}  // namespace

Texto JuntarLinhasAteMarcador(FilaOrigem& fila, std::string_view marcador) {
    Texto r;
    while (!fila.Vazia() && !Contem(fila.PrimeiraLinha(), marcador)) {
        RemoveLinhasEmBranco(fila);
        if (Contem(fila.PrimeiraLinha(), marcador))
            break;
        r += fila.PrimeiraLinha();
        fila.RemoverPrimeira();
    }
    return r;
}

Texto LerLinhaMarcada(FilaOrigem& fila, std::string_view marcador) {
    Texto r;
    while (!fila.Vazia() && Contem(fila.PrimeiraLinha(), marcador)) {
        RemoveLinhasEmBranco(fila);
        if (!Contem(fila.PrimeiraLinha(), marcador))
            break;
        const std::string_view linha = Apara(fila.PrimeiraLinha());
        r = Texto(Esquerda(linha, static_cast<long long>(Pos(marcador, linha)) - 1));
        fila.RemoverPrimeira();
    }
    return r;
}

Texto SepararAlternativa(std::string_view m, std::string_view n, std::string_view& w) {
    const auto p = static_cast<long long>(PosSemCaixa(m, w));
    const auto q = static_cast<long long>(PosSemCaixa(n, w));
    const auto tamanho = static_cast<long long>(w.size());
    Texto texto;
    if (q != 0) {
        const long long de = p + 2;
        texto = Texto(Apara(Copia(w, de, q - de)));
        w = Copia(w, q, tamanho);
    }
    if (texto.empty()) {
        texto = Texto(Apara(Copia(w, p + 2, tamanho)));  // what follows the first p + 1 characters
        w = {};
    }
    return texto;
}

Texto LerFeedback(FilaOrigem& fila, std::string_view inicio, std::string_view fim) {
    const std::string_view t = fila.Texto();
    Texto feedback;
    if (const std::size_t e = Busca(t, fim); e != std::string_view::npos) {
        // Only a start marker before the end marker can give text, so the search stops there.
        const std::size_t s = Busca(t.substr(0, e), inicio);
        if (s != std::string_view::npos && s + kAposFeedback < e)
            feedback = Texto(Apara(t.substr(s + kAposFeedback, e - (s + kAposFeedback))));
    }
    while (!fila.Vazia() && !Contem(fila.PrimeiraLinha(), fim))
        fila.RemoverPrimeira();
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
