// Each import layout on any file: the run ends; the output starts "<quiz>" and ends "</quiz>", is
// well-formed XML, and holds one question element per question the run reports. For "Padrão" the
// first bytes of the input, up to a 0xFF byte, are the pattern pane.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "cp1252/conversao.h"
#include "format/modelo.h"
#include "import/janela_em_memoria.h"
#include "import/layout_html.h"
#include "import/layout_padrao.h"
#include "import/layout_texto.h"
#include "invariantes.h"

namespace {

using namespace quizarno;
using namespace quizarno::import;

// Progress must stay within the bar's range; everything else is kept as plain values.
class JanelaFuzz final : public JanelaEmMemoria {
  public:
    explicit JanelaFuzz(std::string arquivo) : JanelaEmMemoria(std::move(arquivo), "Direito & <Adm>") {}
    void DefinirProgresso(int p) override { fuzz::Exige(p >= 0 && p <= 100, "progress within 0..100"); }
};

const std::string& CaminhoTemporario() {
    static const std::string caminho = "/tmp/quizarno-fuzz-" + std::to_string(::getpid()) + ".txt";
    return caminho;
}

using Importar = ResumoImportacao (*)(JanelaImportacao&, std::string_view, std::string_view, std::string_view,
                                      std::string_view);

void Confere(Importar importar, const std::string& padrao, bool contaNaConclusao) {
    JanelaFuzz janela(CaminhoTemporario());
    janela.estado.marcadores = {};  // a new window: markers empty until the pane is read
    LerPadraoFormatacao(padrao, janela.estado.marcadores);
    const ResumoImportacao resumo = importar(janela, format::ModeloAlternativa, format::ModeloQuestao,
                                             format::kAbreQuiz, format::kFechaQuiz);
    fuzz::Exige(janela.saida.starts_with("<quiz>\r\n"), "output starts with <quiz>");
    if (!resumo.arquivoLido) {
        // A bank that cannot be read (a binary one, say) stops the import at once.
        fuzz::Exige(janela.saida == "<quiz>\r\n", "an unreadable bank leaves <quiz> alone");
        return;
    }
    fuzz::Exige(janela.saida.ends_with("</quiz>\r\n"), "output ends with </quiz>");
    const int questoes = fuzz::ContaQuestoes(cp1252::QuizParaSaida(janela.saida));
    fuzz::Exige(questoes >= 0, "output is well-formed XML");
    fuzz::Exige(static_cast<std::size_t>(questoes) == resumo.questoes, "one question element per question");
    if (contaNaConclusao)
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
    Confere(ImportarPadrao, padrao, false);
    Confere(ImportarHtml, padrao, true);
    Confere(ImportarTexto, padrao, true);
    return 0;
}
