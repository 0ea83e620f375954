// Each import layout on any file: the run ends; the output starts "<quiz>" and ends "</quiz>", is
// well-formed XML, and holds one question element per question the run reports. For "Padrão" the
// first bytes of the input, up to a 0xFF byte, are the pattern pane.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cp1252/conversao.h"
#include "cp1252/saida.h"
#include "importacao/execucao.h"
#include "importacao/layouts.h"
#include "invariantes.h"

namespace {

using namespace quizarno;
using namespace quizarno::importacao;

// Each piece of the quiz is converted as it comes, as the writer of a file does it.
struct Convertido final : format::DestinoQuiz {
    void Receber(const format::PedacoQuiz& p) override {
        quiz += p.texto;
        conversor.Acrescentar(p.texto);
    }
    Texto quiz;
    cp1252::ConversorSaida conversor;
};

void Confere(const DefinicaoLayout& layout, const std::string& padrao, const std::string& banco) {
    PedidoImportacao pedido;
    pedido.banco = Banco::DosBytes(banco, "banco.txt");
    pedido.ajustes.layout = layout.tipo;
    pedido.ajustes.marcadores = {};  // a new window: markers empty until the pane is read
    LerPadraoFormatacao(padrao, pedido.ajustes.marcadores);
    pedido.ajustes.disciplina = std::make_shared<DisciplinaAtual>("Direito & <Adm>");
    // Progress must stay within the bar's range.
    pedido.aoAvancar = [](const Andamento& a) {
        fuzz::Exige(a.posicao >= 0 && a.posicao < 100, "progress within 0..99 while running");
    };
    const ResultadoImportacao guardado = Importar(pedido);
    Convertido convertido;
    pedido.destino = &convertido;
    const ResultadoImportacao resumo = Importar(pedido);
    fuzz::Exige(convertido.quiz == guardado.quiz.texto, "the quiz handed out equals the quiz kept");
    fuzz::Exige(guardado.quiz.texto.starts_with("<quiz>\r\n"), "output starts with <quiz>");
    if (!resumo.lido) {
        // A bank that cannot be read (a binary one, say) stops the import at once.
        fuzz::Exige(guardado.quiz.texto == "<quiz>\r\n", "an unreadable bank leaves <quiz> alone");
        return;
    }
    fuzz::Exige(guardado.quiz.texto.ends_with("</quiz>\r\n"), "output ends with </quiz>");
    const std::string utf8 = cp1252::QuizParaSaida(guardado.quiz.texto);
    fuzz::Exige(convertido.conversor.Convertido() == utf8,
                "the quiz converted piece by piece equals the whole");
    const int questoes = fuzz::ContaQuestoes(utf8);
    fuzz::Exige(questoes >= 0, "output is well-formed XML");
    fuzz::Exige(static_cast<std::size_t>(questoes) == resumo.Questoes(), "one question element per question");
    // A bank of no question is an error, with nothing to save; otherwise the completion text counts the
    // questions in every layout but "Padrão".
    if (!resumo.Gravavel()) {
        fuzz::Exige(questoes == 0, "only a bank without questions is refused after reading");
        return;
    }
    if (layout.tipo != TipoLayout::Padrao)
        fuzz::Exige(resumo.conclusao.find(" " + std::to_string(questoes) + " Quest") != Texto::npos,
                    "completion text counts the questions written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
    const std::size_t corte = entrada.find('\xFF');
    const std::string padrao =
        corte == std::string::npos ? std::string(kPadraoInicial) : entrada.substr(0, corte);
    const std::string arquivo = corte == std::string::npos ? entrada : entrada.substr(corte + 1);
    for (const DefinicaoLayout& layout : kLayouts)
        Confere(layout, padrao, arquivo);
    return 0;
}
