#include "import/execucao.h"

#include <algorithm>
#include <exception>
#include <string>

#include "format/modelo.h"
#include "format/preenchimento.h"
#include "import/carregamento.h"
#include "text/limpar_caracteres.h"

namespace quizarno::import {
namespace {

std::size_t ContaLinhas(std::string_view texto) {
    return static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n')) + 1;
}

}  // namespace

Texto PreencherResposta(const Questao& questao, std::string_view fracao, std::string_view texto) {
    if (questao.modeloAlternativa == format::ModeloAlternativa)
        return format::PreencherAlternativa(fracao, texto);
    Texto r(questao.modeloAlternativa);
    cp1252::SubstituiTodos(r, "#answertext", texto);
    cp1252::SubstituiTodos(r, "#answer", fracao);
    return r;
}

Texto PreencherBloco(const Questao& questao, std::string_view rotulo, std::string_view texto,
                     std::string_view feedback, std::string_view alternativas) {
    if (questao.modeloQuestao == format::ModeloQuestao)
        return format::PreencherQuestao(rotulo, texto, feedback, alternativas);
    Texto r(questao.modeloQuestao);
    cp1252::SubstituiTodos(r, "#numero", rotulo);
    cp1252::SubstituiTodos(r, "#texto", texto);
    cp1252::SubstituiTodos(r, "#feedback", feedback);
    cp1252::SubstituiTodos(r, "#alternativas", alternativas);
    return r;
}

ResumoImportacao ExecutarImportacao(JanelaImportacao& janela, const Layout& layout,
                                    std::string_view modeloAlternativa, std::string_view modeloQuestao,
                                    std::string_view abertura, std::string_view fechamento) {
    EstadoImportacao& estado = janela.Estado();
    ResumoImportacao resumo;
    std::size_t linhasSaida = 0;  // the output buffer's line count, shown in the status panel
    auto acrescenta = [&](std::string_view texto) {
        janela.AcrescentarSaida(texto);
        linhasSaida += ContaLinhas(texto);
    };

    acrescenta(abertura);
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
        Questao questao{janela, estado, fila, modeloAlternativa, modeloQuestao, {}, {}};
        try {
            Texto bloco;
            if (layout.lerBloco) {
                bloco = layout.lerBloco(fila);
                if (bloco.empty())
                    continue;
            }
            janela.ProcessarEventos();
            janela.DefinirProgresso(static_cast<int>(iteracao % 100));
            janela.DefinirStatus(std::to_string(linhasSaida));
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
        acrescenta(questao.bloco);
        resumo.problemas += questao.problemas;
        ++resumo.questoes;
    }

    fila.Limpar();
    acrescenta(fechamento);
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
