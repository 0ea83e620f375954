// Each import layout on any file: the run ends; the output starts "<quiz>" and ends "</quiz>", is
// well-formed XML, and holds one question element per question the run reports. For "Padrão" the
// first bytes of the input, up to a 0xFF byte, are the pattern pane.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "cp1252/conversao.h"
#include "cp1252/saida.h"
#include "importacao/janela_em_memoria.h"
#include "importacao/layouts.h"
#include "invariantes.h"

namespace {

using namespace quizarno;
using namespace quizarno::importacao;

// Progress must stay within the bar's range; everything else is kept as plain values. Each piece of
// the quiz is also converted as it comes, as the writer of a file does it.
class JanelaFuzz final : public JanelaEmMemoria {
  public:
    explicit JanelaFuzz(std::string arquivo) : JanelaEmMemoria(std::move(arquivo), "Direito & <Adm>") {}
    void DefinirProgresso(int p) override { fuzz::Exige(p >= 0 && p <= 100, "progress within 0..100"); }
    void Avancar(const Andamento& a) override {
        fuzz::Exige(a.posicao >= 0 && a.posicao < 100, "progress within 0..99 while running");
    }
    void Receber(const format::PedacoQuiz& p) override {
        JanelaEmMemoria::Receber(p);
        convertido.Acrescentar(p.texto);
    }
    cp1252::ConversorSaida convertido;
};

const std::string& CaminhoTemporario() {
    static const std::string caminho = "/tmp/quizarno-fuzz-" + std::to_string(::getpid()) + ".txt";
    return caminho;
}

void Confere(const DefinicaoLayout& layout, const std::string& padrao) {
    JanelaFuzz janela(CaminhoTemporario());
    janela.estado.marcadores = {};  // a new window: markers empty until the pane is read
    LerPadraoFormatacao(padrao, janela.estado.marcadores);
    const ResumoImportacao resumo = janela.Importar(layout);
    fuzz::Exige(janela.quiz.starts_with("<quiz>\r\n"), "output starts with <quiz>");
    if (!resumo.arquivoLido) {
        // A bank that cannot be read (a binary one, say) stops the import at once.
        fuzz::Exige(janela.quiz == "<quiz>\r\n", "an unreadable bank leaves <quiz> alone");
        return;
    }
    fuzz::Exige(janela.quiz.ends_with("</quiz>\r\n"), "output ends with </quiz>");
    const std::string utf8 = cp1252::QuizParaSaida(janela.quiz);
    fuzz::Exige(janela.convertido.Convertido() == utf8, "the quiz converted piece by piece equals the whole");
    const int questoes = fuzz::ContaQuestoes(utf8);
    fuzz::Exige(questoes >= 0, "output is well-formed XML");
    fuzz::Exige(static_cast<std::size_t>(questoes) == resumo.questoes, "one question element per question");
    // The completion text counts the questions in every layout but "Padrão".
    if (layout.tipo != TipoLayout::Padrao)
        fuzz::Exige(janela.conclusao.find(" " + std::to_string(questoes) + " Quest") != Texto::npos,
                    "completion text counts the questions written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
    const std::size_t corte = entrada.find('\xFF');
    const std::string padrao =
        corte == std::string::npos ? std::string(kPadraoInicial) : entrada.substr(0, corte);
    const std::string arquivo = corte == std::string::npos ? entrada : entrada.substr(corte + 1);
    std::ofstream(CaminhoTemporario(), std::ios::binary | std::ios::trunc) << arquivo;
    for (const DefinicaoLayout& layout : kLayouts)
        Confere(layout, padrao);
    return 0;
}
