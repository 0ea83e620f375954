// Any bytes as a quiz file: the check ends, its verdicts hang together and the preview page it makes
// holds no script. Then the same bytes as a bank: the quiz each layout writes is read whole by Moodle's
// parser, one multiple-choice question per question written.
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
#include "quiz/previa.h"
#include "quiz/verificacao.h"

namespace {

using namespace quizarno;

void ConfereVerificacao(const std::string& bytes) {
    const quiz::Quiz q = quiz::Verificar(bytes);
    bool todas = !q.questoes.empty();
    for (std::size_t i = 0; i < q.questoes.size(); ++i) {
        fuzz::Exige(q.questoes[i].numero == i + 1, "questions numbered in order");
        todas = todas && q.questoes[i].importada;
    }
    fuzz::Exige(q.aceito == todas, "a file is accepted exactly when every question is imported");
    for (const comum::Achado& a : quiz::TodosOsAchados(q))
        fuzz::Exige(!a.mensagem.empty(), "every finding says something");
    const quiz::Previa p = quiz::MontarPrevia(bytes, "quiz.xml");
    fuzz::Exige(p.questoes.size() == q.questoes.size(), "the preview shows every question");
    fuzz::Exige(p.pagina.find("<script") == std::string::npos, "the preview holds no script");
}

const std::string& CaminhoTemporario() {
    static const std::string caminho = "/tmp/quizarno-fuzz-quiz-" + std::to_string(::getpid()) + ".txt";
    return caminho;
}

void ConfereImportacao(const importacao::DefinicaoLayout& layout) {
    importacao::JanelaEmMemoria janela(CaminhoTemporario(), "Direito & <Adm>");
    const importacao::ResumoImportacao resumo = janela.Importar(layout);
    if (!resumo.arquivoLido)
        return;
    const quiz::Quiz q = quiz::Verificar(cp1252::QuizParaSaida(janela.quiz));
    fuzz::Exige(q.questoes.size() == resumo.questoes, "Moodle's parser reads every question written");
    for (const quiz::Questao& questao : q.questoes)
        fuzz::Exige(questao.lida, "every question written is read as a multiple-choice question");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
    ConfereVerificacao(entrada);
    std::ofstream(CaminhoTemporario(), std::ios::binary | std::ios::trunc) << entrada;
    for (const importacao::DefinicaoLayout& layout : importacao::kLayouts)
        ConfereImportacao(layout);
    return 0;
}
