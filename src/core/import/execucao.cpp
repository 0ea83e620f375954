#include "import/execucao.h"

#include <algorithm>
#include <exception>
#include <string>

#include "format/imagens_embutidas.h"
#include "import/carregamento.h"
#include "leitura/mensagens.h"
#include "text/limpar_caracteres.h"

namespace quizarno::import {
namespace {

// The reader's findings about pictures that stay out of the quiz get the question they stood in. The
// findings are in line order, so each picture's are found by a search, not a walk through them all.
void NomearQuestao(Achados& achados, const Imagens& imagens, const std::vector<std::size_t>& deixadas,
                   std::string_view numero) {
    for (const std::size_t i : deixadas) {
        const auto [de, ate] =
            std::equal_range(achados.begin(), achados.end(), Achado{imagens[i].linha, {}, {}, {}},
                             [](const Achado& a, const Achado& b) { return a.linha < b.linha; });
        for (auto a = de; a != ate; ++a)
            if (a->questao.empty() && a->mensagem.find('"' + imagens[i].nome + '"') != Texto::npos)
                a->questao = numero;
    }
}

// A picture with its bytes that no question took (it stood where the layout reads nothing, or in a
// question that failed) is named, so that it is not lost without a word.
void AchadosDeImagensPerdidas(const Imagens& imagens, const std::vector<bool>& embutida, Achados& achados) {
    const std::size_t antes = achados.size();
    for (std::size_t i = 0; i < imagens.size(); ++i)
        if (!imagens[i].bytes.empty() && !embutida[i])
            achados.push_back({imagens[i].linha,
                               {},
                               Gravidade::Aviso,
                               leitura::Mensagem(leitura::kImagemSemQuestao, {imagens[i].nome})});
    if (achados.size() > antes)
        std::stable_sort(achados.begin(), achados.end(),
                         [](const Achado& a, const Achado& b) { return a.linha < b.linha; });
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
        OpcoesCarregamento opcoes;
        opcoes.bytesExatos = estado.entradaCp1252;
        opcoes.comImagens = true;
        ArquivoCarregado arquivo = CarregarArquivo(janela.ArquivoEscolhido(), opcoes);
        if (!arquivo.texto) {
            resumo.erroDeLeitura = arquivo.erro;
            // Every layout tells why nothing was imported (a silent stop would look like an empty bank).
            janela.MostrarErro(arquivo.erro);
            return resumo;
        }
        resumo.arquivoLido = true;
        imagens = std::move(arquivo.imagens);
        resumo.achados = std::move(arquivo.achados);
        fila.DefinirTexto(text::LimparCaracteres(std::move(*arquivo.texto), text::TabelaLimpezaImportacao));
    }
    janela.DefinirProgressoMaximo(100);
    while (!fila.Vazia() && fila.UltimaLinha().empty())
        fila.RemoverUltima();

    std::vector<bool> embutida(imagens.size(), false);
    for (long iteracao = 1; !fila.Vazia(); ++iteracao) {
        Questao questao{janela, estado, fila, {}, {}, {}, false};
        format::ImagensDaQuestao imagensDaQuestao;
        try {
            Texto bloco;
            if (layout.lerBloco) {
                bloco = layout.lerBloco(fila);
                if (bloco.empty())
                    continue;
            }
            janela.Avancar({iteracao, static_cast<int>(iteracao % 100), linhasSaida});
            if (estado.parar)
                break;
            layout.converter(questao, std::move(bloco));
            if (layout.limparSaida)
                layout.limparSaida(questao.bloco);
            imagensDaQuestao = format::EmbutirImagens(questao.bloco, imagens);
        } catch (const std::exception&) {
            // Nothing of this question is kept; the lines it consumed stay consumed.
            ++resumo.falhas;
            janela.Mensagem(kMensagemErro);
            continue;
        }
        questao.bloco += cp1252::kCrLf;
        ++resumo.questoes;
        entrega({format::TipoPedaco::Questao, questao.bloco, resumo.questoes, questao.numero,
                 questao.temRespostaCerta});
        resumo.problemas += questao.problemas;
        for (const std::size_t i : imagensDaQuestao.embutidas)
            embutida[i] = true;
        NomearQuestao(resumo.achados, imagens, imagensDaQuestao.deixadas, questao.numero);
    }
    AchadosDeImagensPerdidas(imagens, embutida, resumo.achados);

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

}  // namespace quizarno::import
