#include "importacao/execucao.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "cp1252/conversao.h"
#include "format/imagens_embutidas.h"
#include "importacao/campo_longo.h"
#include "importacao/formatacao_nos_marcadores.h"
#include "importacao/layouts.h"
#include "importacao/mensagens.h"
#include "importacao/resultado.h"
#include "leitura/carregamento.h"
#include "leitura/mensagens.h"
#include "text/limpar_caracteres.h"

namespace quizarno::importacao {

using comum::Achado;
using comum::Achados;
using comum::Gravidade;
using comum::Imagens;
namespace {

// Why a question failed, in words the author can act on (UTF-8).
std::string PorQue(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return "faltou memória";
    if (dynamic_cast<const std::length_error*>(&e))
        return "o texto dela é longo demais";
    if (dynamic_cast<const std::out_of_range*>(&e))
        return "uma parte dela não está onde os marcadores indicam";
    return "falha interna: " + cp1252::ParaUtf8(e.what());
}

// The name of another layout whose markers the bank holds, when the chosen one's are not there.
std::string_view OutroFormato(const Layout& escolhido, std::string_view texto, const PadraoFormatacao& m) {
    if (!escolhido.reconhece || escolhido.reconhece(texto, m))
        return {};
    for (const DefinicaoLayout& d : kLayouts) {
        const Layout outro = d.parte();
        if (outro.reconhece && outro.reconhece(texto, m))
            return d.nome;
    }
    return {};
}

// The reader's findings about pictures (one that stays out of the quiz, one that is a picture of a
// formula, an SVG made safe) get the question they stood in. The
// reader's findings (the first `doLeitor` of the list) are in line order, so each picture's are found by a
// search, not a walk through them all.
void NomearQuestao(Achados& achados, std::size_t doLeitor, const Imagens& imagens,
                   const std::vector<std::size_t>& deixadas, std::string_view numero) {
    const auto fim = achados.begin() + static_cast<std::ptrdiff_t>(doLeitor);
    for (const std::size_t i : deixadas) {
        const auto [de, ate] =
            std::equal_range(achados.begin(), fim, Achado{imagens[i].linha, {}, {}, {}},
                             [](const Achado& a, const Achado& b) { return a.linha < b.linha; });
        for (auto a = de; a != ate; ++a)
            if (a->questao.empty() &&
                a->mensagem.find('"' + comum::NomeMostrado(imagens[i]) + '"') != Texto::npos)
                a->questao = numero;
    }
}

// The reader's findings about a formula (kept in part, or only as a picture) get the question it went
// into; they name its TeX.
void NomearQuestaoDasFormulas(Achados& achados, std::size_t doLeitor, const comum::Formulas& formulas,
                              const std::vector<std::size_t>& escritas, std::string_view numero) {
    const auto fim = achados.begin() + static_cast<std::ptrdiff_t>(doLeitor);
    for (const std::size_t i : escritas) {
        const auto [de, ate] =
            std::equal_range(achados.begin(), fim, Achado{formulas[i].linha, {}, {}, {}},
                             [](const Achado& a, const Achado& b) { return a.linha < b.linha; });
        if (de == ate)
            continue;
        const Texto tex = '"' + cp1252::DeUtf8(formulas[i].tex) + '"';
        for (auto a = de; a != ate; ++a)
            if (a->questao.empty() && a->mensagem.find(tex) != Texto::npos)
                a->questao = numero;
    }
}

// A picture with its bytes that no question took (it stood where the layout reads nothing, or in a
// question that failed) is named, so that it is not lost without a word.
void AchadosDeImagensPerdidas(const Imagens& imagens, const std::vector<bool>& embutida, Achados& achados) {
    for (std::size_t i = 0; i < imagens.size(); ++i)
        if (!imagens[i].bytes.empty() && !embutida[i])
            achados.push_back({imagens[i].linha,
                               {},
                               Gravidade::Aviso,
                               leitura::Mensagem(leitura::kImagemSemQuestao,
                                                 {cp1252::ParaUtf8(comum::NomeMostrado(imagens[i]))})});
}

// The bank as the author reads it: each picture's mark written "[imagem NOME]", a formula's as its TeX
// between "\(" and "\)", formatting left out (a mark holds no line break, so the lines stay those the
// findings count), the line breaks as the queue splits them.
std::shared_ptr<const Texto> BancoParaMostrar(std::string_view lido, const Imagens& imagens,
                                              const comum::Formulas& formulas) {
    auto banco = std::make_shared<Texto>();
    if (!comum::TemMarca(lido)) {
        banco->assign(lido);
    } else {
        banco->reserve(lido.size());
        for (std::size_t i = 0; i < lido.size();) {
            const auto m = comum::MarcaEm(lido, i);
            if (!m) {
                *banco += lido[i++];
                continue;
            }
            if (m->tipo == comum::TipoMarca::Imagem && m->numero < imagens.size())
                *banco += "[imagem " + comum::NomeMostrado(imagens[m->numero]) + "]";
            else if (m->tipo == comum::TipoMarca::Formula && m->numero < formulas.size())
                *banco += cp1252::DeUtf8("\\(" + formulas[m->numero].tex + "\\)");
            i += m->tamanho;
        }
    }
    NormalizarQuebras(*banco);
    return banco;
}

// Only blanks (code 32 or below): no layout reads a question from such a bank.
bool SoBrancos(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

bool Parado(const PedidoImportacao& pedido) {
    return pedido.parar != nullptr && pedido.parar->load(std::memory_order_relaxed);
}

// The quiz's pieces as they are made: kept in the result's text, or handed to the caller's destination.
class Pecas {
  public:
    Pecas(QuizImportado& quiz, format::DestinoQuiz* destino) : quiz_(quiz), destino_(destino) {}

    void Entregar(const format::PedacoQuiz& pedaco) {
        linhas_ += cp1252::ContaByte(pedaco.texto, '\n');
        if (destino_ != nullptr)
            destino_->Receber(pedaco);
        else
            quiz_.texto += pedaco.texto;
        if (pedaco.tipo == format::TipoPedaco::Abertura)
            quiz_.abertura = pedaco.texto.size();
        else if (pedaco.tipo == format::TipoPedaco::Fechamento)
            quiz_.fechamento = pedaco.texto.size();
        feitos_ += pedaco.texto.size();
    }

    // Offset the next piece starts at in the whole quiz.
    std::size_t Feitos() const { return feitos_; }
    std::size_t Linhas() const { return linhas_; }

  private:
    QuizImportado& quiz_;
    format::DestinoQuiz* destino_;
    std::size_t feitos_ = 0;
    std::size_t linhas_ = 0;  // lines handed out so far, shown in the status panel
};

}  // namespace

ResultadoImportacao Importar(const PedidoImportacao& pedido) {
    return ExecutarImportacao(pedido, LayoutDe(pedido.ajustes.layout).parte());
}

ResultadoImportacao ExecutarImportacao(const PedidoImportacao& pedido, const Layout& layout) {
    const AjustesImportacao& ajustes = pedido.ajustes;
    ResultadoImportacao resultado;
    Pecas pecas(resultado.quiz, pedido.destino);
    pecas.Entregar(format::PedacoAbertura());

    FilaOrigem fila;
    Imagens imagens;
    comum::Formulas formulas;
    {
        leitura::OpcoesCarregamento opcoes;
        opcoes.bytesExatos = ajustes.entradaCp1252;
        opcoes.comImagens = true;
        opcoes.parar = pedido.parar;
        opcoes.pasta = pedido.banco.pasta;
        leitura::ArquivoCarregado arquivo =
            pedido.banco.bytes ? leitura::CarregarBytes(*pedido.banco.bytes, pedido.banco.nome, opcoes)
                               : leitura::CarregarArquivo(pedido.banco.caminho, opcoes);
        if (!arquivo.texto && !arquivo.parado) {
            // Every layout tells why nothing was imported (a silent stop would look like an empty bank).
            resultado.erroDeLeitura = arquivo.erro;
            return resultado;
        }
        resultado.lido = true;
        resultado.parado = arquivo.parado;
        if (arquivo.texto) {
            imagens = std::move(arquivo.imagens);
            formulas = std::move(arquivo.formulas);
            resultado.achados = std::move(arquivo.achados);
            if (ajustes.guardarBanco)
                resultado.banco = BancoParaMostrar(*arquivo.texto, imagens, formulas);
            LiberarMarcadores(*arquivo.texto, ajustes.marcadores);
            if (Parado(pedido))
                resultado.parado = true;
            else
                fila.DefinirTexto(
                    text::LimparCaracteres(std::move(*arquivo.texto), text::TabelaLimpezaImportacao));
        }
    }
    const std::string_view outroFormato = OutroFormato(layout, fila.Texto(), ajustes.marcadores);
    while (!fila.Vazia() && fila.UltimaLinha().empty())
        fila.RemoverUltima();
    if (!fila.Vazia() && SoBrancos(fila.Texto()))
        fila.Limpar();

    const bool temLinhas = !fila.Vazia();
    const std::size_t achadosDoLeitor = resultado.achados.size();
    std::vector<bool> embutida(imagens.size(), false);
    Texto problemas;  // the report's entries, question by question
    Corte corte;
    QuantidadesDoBanco quantidades;
    for (long iteracao = 1; !fila.Vazia(); ++iteracao) {
        Questao questao{ajustes.marcadores, ajustes.disciplina.get(), fila, {}, {}, false, 0, {}, {}};
        format::ImagensDaQuestao imagensDaQuestao;
        std::optional<CampoLongo> longo;
        try {
            Texto bloco;
            if (layout.lerBloco) {
                corte = {};
                bloco = layout.lerBloco(fila, corte);
                questao.linha = corte.linha;
                if (bloco.empty())
                    continue;
            }
            if (pedido.aoAvancar)
                pedido.aoAvancar({iteracao, static_cast<int>(iteracao % 100), pecas.Linhas(),
                                  fila.TextoALer(), &resultado.quiz});
            if (Parado(pedido)) {
                resultado.parado = true;
                break;
            }
            layout.converter(questao, std::move(bloco));
            if (layout.limparSaida)
                layout.limparSaida(questao.bloco);
            imagensDaQuestao = format::EmbutirImagens(questao.bloco, imagens, formulas);
            longo = CampoLongoDemais(questao.bloco);
        } catch (const std::exception& e) {
            // Nothing of this question is kept; the lines it consumed stay consumed.
            resultado.achados.push_back({questao.linha, questao.numero, Gravidade::Erro,
                                         leitura::Mensagem(kMsgFalhaConversao, {PorQue(e)}),
                                         comum::Causa::FalhaDeConversao});
            resultado.mensagens.emplace_back(kMensagemErro);
            continue;
        }
        questao.bloco += cp1252::kCrLf;
        const std::size_t ordem = resultado.quiz.questoes.size() + 1;
        resultado.quiz.questoes.push_back({ordem, questao.numero, questao.temRespostaCerta, questao.linha,
                                           pecas.Feitos(), questao.bloco.size()});
        pecas.Entregar(
            {format::TipoPedaco::Questao, questao.bloco, ordem, questao.numero, questao.temRespostaCerta});
        AnalisarQuestao(questao.lida, questao.linha, questao.numero, resultado.achados, quantidades);
        if (longo) {
            questao.lida.longoDemais = true;
            resultado.achados.push_back(
                {questao.linha, questao.numero, Gravidade::Erro,
                 leitura::Mensagem(kMsgCampoGrande, {longo->nome, std::to_string(longo->bytes)}),
                 comum::Causa::TextoLongoDemais});
        }
        if (layout.entradas)
            problemas += layout.entradas(questao.lida, questao.numero);
        std::move(questao.achados.begin(), questao.achados.end(), std::back_inserter(resultado.achados));
        for (const std::size_t i : imagensDaQuestao.embutidas)
            embutida[i] = true;
        NomearQuestao(resultado.achados, achadosDoLeitor, imagens, imagensDaQuestao.deixadas, questao.numero);
        NomearQuestao(resultado.achados, achadosDoLeitor, imagens, imagensDaQuestao.embutidas,
                      questao.numero);
        NomearQuestaoDasFormulas(resultado.achados, achadosDoLeitor, formulas, imagensDaQuestao.formulas,
                                 questao.numero);
    }
    const std::size_t questoes = resultado.quiz.questoes.size();
    quantidades.Avaliar(resultado.achados);
    AchadosDeImagensPerdidas(imagens, embutida, resultado.achados);
    if (corte.semFim)
        resultado.achados.push_back({corte.linhaSemFim,
                                     {},
                                     Gravidade::Erro,
                                     leitura::Mensagem(kMsgUltimaSemFim, {cp1252::ParaUtf8(corte.fim)})});
    // With no question read, nothing came before the text left: the bank as a whole is told about below.
    const bool nenhuma = questoes == 0 && resultado.mensagens.empty();
    if (!corte.semFim && corte.sobraDe != 0 && !nenhuma)
        resultado.achados.push_back(
            {corte.sobraDe,
             {},
             Gravidade::Aviso,
             leitura::Mensagem(kMsgTextoIgnorado, {LinhasDe(corte.sobraDe, corte.sobraAte)})});
    if (!outroFormato.empty())
        resultado.achados.push_back(
            {0,
             {},
             Gravidade::Erro,
             questoes == 0
                 ? leitura::Mensagem(kMsgOutroFormato, {cp1252::ParaUtf8(outroFormato)})
                 : leitura::Mensagem(kMsgOutroFormatoComQuestoes, {cp1252::ParaUtf8(outroFormato)})});
    else if (nenhuma && temLinhas && !resultado.parado)
        resultado.achados.push_back({0, {}, Gravidade::Erro, leitura::Mensagem(kMsgNenhumaQuestao)});
    else if (!temLinhas && !resultado.parado)
        resultado.achados.push_back(
            {0, {}, Gravidade::Erro, leitura::Mensagem(kMsgBancoVazio), comum::Causa::BancoSemQuestoes});
    // By line; the findings of one line stay in the order they were made.
    std::stable_sort(resultado.achados.begin(), resultado.achados.end(),
                     [](const Achado& a, const Achado& b) { return a.linha < b.linha; });

    fila.Limpar();
    pecas.Entregar(format::PedacoFechamento());
    if (!problemas.empty()) {
        resultado.relatorio += layout.relatorioAntes;
        resultado.relatorio += problemas;
        resultado.relatorio += layout.relatorioDepois;
    }
    // A quiz without a question is refused by Moodle: there is nothing to save.
    if (questoes == 0 && !resultado.parado) {
        resultado.erro = cp1252::DeUtf8(kMsgSemQuestoes);
        resultado.conclusao = cp1252::DeUtf8(kMsgConclusaoSemQuestoes);
        return resultado;
    }
    resultado.conclusao = Texto(kConclusao);
    if (layout.conclusaoComContagem)
        resultado.conclusao += " " + std::to_string(questoes) +
                               " Quest\xE3o(\xF5"
                               "es)";
    return resultado;
}

}  // namespace quizarno::importacao
