#include "import/execucao.h"

#include <exception>
#include <string>

#include "import/carregamento.h"
#include "text/limpar_caracteres.h"

namespace quizarno::import {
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
    {
        ArquivoCarregado arquivo = CarregarArquivo(janela.ArquivoEscolhido(), estado.entradaCp1252);
        if (!arquivo.texto) {
            resumo.erroDeLeitura = arquivo.erro;
            // Every layout tells why nothing was imported (a silent stop would look like an empty bank).
            janela.MostrarErro(arquivo.erro);
            return resumo;
        }
        resumo.arquivoLido = true;
        fila.DefinirTexto(text::LimparCaracteres(std::move(*arquivo.texto), text::TabelaLimpezaImportacao));
    }
    janela.DefinirProgressoMaximo(100);
    while (!fila.Vazia() && fila.UltimaLinha().empty())
        fila.RemoverUltima();

    for (long iteracao = 1; !fila.Vazia(); ++iteracao) {
        Questao questao{janela, estado, fila, {}, {}, {}, false};
        try {
            Texto bloco;
            if (layout.lerBloco) {
                bloco = layout.lerBloco(fila);
                if (bloco.empty())
                    continue;
            }
            janela.Avancar({iteracao, static_cast<int>(iteracao % 100), linhasSaida, fila.TextoALer()});
            if (estado.parar)
                break;
            layout.converter(questao, std::move(bloco));
            if (layout.limparSaida)
                layout.limparSaida(questao.bloco);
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
    }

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
