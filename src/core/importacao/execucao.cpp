#include "importacao/execucao.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "cp1252/conversao.h"
#include "format/imagens_embutidas.h"
#include "importacao/layouts.h"
#include "importacao/mensagens.h"
#include "leitura/carregamento.h"
#include "leitura/mensagens.h"
#include "text/limpar_caracteres.h"

namespace quizarno::importacao {

using comum::Achado;
using comum::Achados;
using comum::Gravidade;
using comum::Imagens;
using comum::kMarcaImagem;
using comum::MarcaEm;
namespace {

// Why a question failed, in words the author can act on (UTF-8).
std::string Causa(const std::exception& e) {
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

// The reader's findings about pictures that stay out of the quiz get the question they stood in. The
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

// The bank as the author reads it: each picture's mark written "[imagem NOME]" (a mark holds no line
// break, so the lines stay those the findings count), the line breaks as the queue splits them.
std::shared_ptr<const Texto> BancoParaMostrar(std::string_view lido, const Imagens& imagens) {
    auto banco = std::make_shared<Texto>();
    if (lido.find(kMarcaImagem) == std::string_view::npos) {
        banco->assign(lido);
    } else {
        banco->reserve(lido.size());
        for (std::size_t i = 0; i < lido.size();) {
            std::size_t indice = 0;
            if (const std::size_t n = MarcaEm(lido, i, imagens.size(), indice); n > 0) {
                *banco += "[imagem " + comum::NomeMostrado(imagens[indice]) + "]";
                i += n;
            } else {
                *banco += lido[i++];
            }
        }
    }
    NormalizarQuebras(*banco);
    return banco;
}

}  // namespace
ResumoImportacao ExecutarImportacao(JanelaImportacao& janela, const Layout& layout,
                                    format::DestinoQuiz& destino) {
    EstadoImportacao& estado = janela.Estado();
    ResumoImportacao resumo;
    std::size_t linhasSaida = 0;  // lines handed out so far, shown in the status panel
    auto entrega = [&](const format::PedacoQuiz& pedaco) {
        destino.Receber(pedaco);
        linhasSaida += cp1252::ContaByte(pedaco.texto, '\n');
    };

    entrega(format::PedacoAbertura());
    if (layout.preencheRomanos)
        text::PreencherRomanos(estado.romanos);

    FilaOrigem fila;
    Imagens imagens;
    {
        leitura::OpcoesCarregamento opcoes;
        opcoes.bytesExatos = estado.entradaCp1252;
        opcoes.comImagens = true;
        leitura::ArquivoCarregado arquivo = leitura::CarregarArquivo(janela.ArquivoEscolhido(), opcoes);
        if (!arquivo.texto) {
            resumo.erroDeLeitura = arquivo.erro;
            // Every layout tells why nothing was imported (a silent stop would look like an empty bank).
            janela.MostrarErro(arquivo.erro);
            return resumo;
        }
        resumo.arquivoLido = true;
        imagens = std::move(arquivo.imagens);
        resumo.achados = std::move(arquivo.achados);
        if (estado.guardarBanco)
            resumo.banco = BancoParaMostrar(*arquivo.texto, imagens);
        fila.DefinirTexto(text::LimparCaracteres(std::move(*arquivo.texto), text::TabelaLimpezaImportacao));
    }
    const std::string_view outroFormato = OutroFormato(layout, fila.Texto(), estado.marcadores);
    janela.DefinirProgressoMaximo(100);
    while (!fila.Vazia() && fila.UltimaLinha().empty())
        fila.RemoverUltima();

    const bool temLinhas = !fila.Vazia();
    const std::size_t achadosDoLeitor = resumo.achados.size();
    std::vector<bool> embutida(imagens.size(), false);
    Corte corte;
    for (long iteracao = 1; !fila.Vazia(); ++iteracao) {
        Questao questao{janela, estado, fila, {}, {}, {}, false, 0, {}, {}};
        format::ImagensDaQuestao imagensDaQuestao;
        try {
            Texto bloco;
            if (layout.lerBloco) {
                corte = {};
                bloco = layout.lerBloco(fila, corte);
                questao.linha = corte.linha;
                if (bloco.empty())
                    continue;
            }
            janela.Avancar({iteracao, static_cast<int>(iteracao % 100), linhasSaida, fila.TextoALer()});
            if (estado.parar)
                break;
            layout.converter(questao, std::move(bloco));
            if (layout.limparSaida)
                layout.limparSaida(questao.bloco);
            imagensDaQuestao = format::EmbutirImagens(questao.bloco, imagens);
        } catch (const std::exception& e) {
            // Nothing of this question is kept; the lines it consumed stay consumed.
            ++resumo.falhas;
            resumo.achados.push_back({questao.linha, questao.numero, Gravidade::Erro,
                                      leitura::Mensagem(kMsgFalhaConversao, {Causa(e)})});
            janela.Mensagem(kMensagemErro);
            continue;
        }
        questao.bloco += cp1252::kCrLf;
        ++resumo.questoes;
        entrega({format::TipoPedaco::Questao, questao.bloco, resumo.questoes, questao.numero,
                 questao.temRespostaCerta});
        resumo.problemas += questao.problemas;
        AnalisarQuestao(questao.lida, questao.linha, questao.numero, resumo.achados);
        std::move(questao.achados.begin(), questao.achados.end(), std::back_inserter(resumo.achados));
        for (const std::size_t i : imagensDaQuestao.embutidas)
            embutida[i] = true;
        NomearQuestao(resumo.achados, achadosDoLeitor, imagens, imagensDaQuestao.deixadas, questao.numero);
    }
    AchadosDeImagensPerdidas(imagens, embutida, resumo.achados);
    if (corte.semFim)
        resumo.achados.push_back({corte.linhaSemFim,
                                  {},
                                  Gravidade::Erro,
                                  leitura::Mensagem(kMsgUltimaSemFim, {cp1252::ParaUtf8(corte.fim)})});
    // With no question read, nothing came before the text left: the bank as a whole is told about below.
    const bool nenhuma = resumo.questoes == 0 && resumo.falhas == 0;
    if (!corte.semFim && corte.sobraDe != 0 && !nenhuma)
        resumo.achados.push_back(
            {corte.sobraDe,
             {},
             Gravidade::Aviso,
             leitura::Mensagem(kMsgTextoIgnorado, {LinhasDe(corte.sobraDe, corte.sobraAte)})});
    if (!outroFormato.empty())
        resumo.achados.push_back(
            {0,
             {},
             Gravidade::Erro,
             resumo.questoes == 0
                 ? leitura::Mensagem(kMsgOutroFormato, {cp1252::ParaUtf8(outroFormato)})
                 : leitura::Mensagem(kMsgOutroFormatoComQuestoes, {cp1252::ParaUtf8(outroFormato)})});
    else if (nenhuma && temLinhas && !estado.parar)
        resumo.achados.push_back({0, {}, Gravidade::Erro, leitura::Mensagem(kMsgNenhumaQuestao)});
    // By line; the findings of one line stay in the order they were made.
    std::stable_sort(resumo.achados.begin(), resumo.achados.end(),
                     [](const Achado& a, const Achado& b) { return a.linha < b.linha; });

    fila.Limpar();
    entrega(format::PedacoFechamento());
    Texto relatorio;
    if (!resumo.problemas.empty()) {
        relatorio += layout.relatorioAntes;
        relatorio += resumo.problemas;
        relatorio += layout.relatorioDepois;
    }
    janela.MostrarRelatorio(relatorio);
    Texto conclusao(kConclusao);
    if (layout.conclusaoComContagem)
        conclusao += " " + std::to_string(resumo.questoes) +
                     " Quest\xE3o(\xF5"
                     "es)";
    janela.DefinirConclusao(conclusao);
    janela.DefinirDisciplina("");
    janela.HabilitarSaida();
    janela.DefinirProgresso(100);
    return resumo;
}

}  // namespace quizarno::importacao
