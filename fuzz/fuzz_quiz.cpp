// Any bytes as a quiz file: the check ends, its verdicts hang together and the preview page it makes
// holds no script. Then the same bytes as a bank: the quiz each layout writes is read whole by Moodle's
// parser, one multiple-choice question per question written.

#include <cstddef>
#include <cstdint>
#include <string>

#include "cp1252/conversao.h"
#include "cp1252/saida.h"
#include "importacao/execucao.h"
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

void ConfereImportacao(const importacao::DefinicaoLayout& layout, const std::string& banco) {
    importacao::PedidoImportacao pedido;
    pedido.banco = importacao::Banco::DosBytes(banco, "banco.txt");
    pedido.ajustes.layout = layout.tipo;
    pedido.ajustes.disciplina = std::make_shared<importacao::DisciplinaAtual>("Direito & <Adm>");
    const importacao::ResultadoImportacao resumo = importacao::Importar(pedido);
    if (!resumo.lido)
        return;
    const quiz::Quiz q = quiz::Verificar(cp1252::QuizParaSaida(resumo.quiz.texto));
    fuzz::Exige(q.questoes.size() == resumo.Questoes(), "Moodle's parser reads every question written");
    for (const quiz::Questao& questao : q.questoes)
        fuzz::Exige(questao.lida, "every question written is read as a multiple-choice question");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
    ConfereVerificacao(entrada);
    for (const importacao::DefinicaoLayout& layout : importacao::kLayouts)
        ConfereImportacao(layout, entrada);
    return 0;
}
