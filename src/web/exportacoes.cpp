// What the page's worker calls in the wasm module. Texts come in as UTF-8 C strings; the bank and its
// pictures are written by the worker into the module's file system before a conversion. Each call
// leaves its results in numbered outputs the worker copies out before its next call.
#include <emscripten.h>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "web/conversao.h"
#include "web/editor.h"

namespace {

using quizarno::web::Arquivo;

std::vector<std::string> saidas;
quizarno::editor::Editor editorDaPagina;
std::optional<quizarno::importacao::QuizImportado> ultimoQuiz;  // the last whole quiz, for Examinar

// The worker's progress bar; a page without one ignores it.
EM_JS(void, AvisarProgresso, (double fracao), {
    if (Module["progresso"])
        Module["progresso"](fracao);
});

int Saidas(std::vector<std::string> novas) {
    saidas = std::move(novas);
    return static_cast<int>(saidas.size());
}

}  // namespace

extern "C" {

// 1 when a C++ exception thrown here is caught here: the core relies on that (a failed question, a quiz
// Moodle stops reading), and the worker checks it once before its first request.
EMSCRIPTEN_KEEPALIVE int quizarno_excecoes() {
    try {
        throw std::runtime_error("teste");
    } catch (const std::exception&) {
        return 1;
    }
    return 0;
}

// Output `i` of the last call: its bytes and their count.
EMSCRIPTEN_KEEPALIVE const char* quizarno_saida(int i) {
    return saidas[static_cast<std::size_t>(i)].data();
}
EMSCRIPTEN_KEEPALIVE std::size_t quizarno_tamanho(int i) {
    return saidas[static_cast<std::size_t>(i)].size();
}

// One conversion (web/conversao.h). Outputs: the JSON summary, then each file's name and bytes.
EMSCRIPTEN_KEEPALIVE int quizarno_converter(const char* banco, int tipo, const char* disciplina,
                                            const char* padrao, int omitir, double dividir) {
    quizarno::web::Pedido p;
    p.banco = banco;
    p.tipo = static_cast<quizarno::importacao::TipoLayout>(tipo);
    p.disciplina = disciplina;
    p.padrao = padrao;
    p.omitirSemResposta = omitir != 0;
    p.dividir = static_cast<std::size_t>(dividir);
    p.progresso = AvisarProgresso;
    quizarno::web::Resultado r = quizarno::web::Converter(p);
    ultimoQuiz.reset();
    if (!p.omitirSemResposta && !p.dividir && r.arquivos.size() == 1)
        ultimoQuiz = std::move(r.quiz);
    std::vector<std::string> novas{std::move(r.resumo)};
    for (Arquivo& a : r.arquivos) {
        novas.push_back(std::move(a.nome));
        novas.push_back(std::move(a.bytes));
    }
    return Saidas(std::move(novas));
}

// The check and the preview of the last whole quiz converted. Outputs: the JSON, the page.
EMSCRIPTEN_KEEPALIVE int quizarno_examinar(double limiteEnvio) {
    quizarno::web::Exame e =
        quizarno::web::Examinar(ultimoQuiz ? *ultimoQuiz : quizarno::importacao::QuizImportado{}, "quiz.xml",
                                static_cast<std::size_t>(limiteEnvio));
    return Saidas({std::move(e.resumo), std::move(e.pagina)});
}

// "Adicionar questão" (web/editor.h); `confirmacao` -1 when not asked yet, else 0 or 1. Outputs: the
// JSON, the quiz of every question added.
EMSCRIPTEN_KEEPALIVE int quizarno_adicionar(const char* numero, const char* disciplina, const char* texto,
                                            const char* alternativas, const char* feedback, int gabarito,
                                            int confirmacao) {
    const quizarno::web::CaixasEditor caixas{numero, disciplina, texto, alternativas, feedback, gabarito};
    std::string json = quizarno::web::Adicionar(
        editorDaPagina, caixas, confirmacao < 0 ? std::nullopt : std::optional<bool>(confirmacao != 0));
    return Saidas({std::move(json), quizarno::web::QuizDoEditor(editorDaPagina)});
}

// The author downloaded the editor's quiz.
EMSCRIPTEN_KEEPALIVE void quizarno_salvar_editor() {
    quizarno::web::SalvarEditor(editorDaPagina);
}

}  // extern "C"
