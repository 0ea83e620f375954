/*
 * Connects a form sent as UTF-8 text to an editor object that the caller keeps between calls.
 * Adicionar loads the boxes into it, finds out on a copy whether a confirmation is needed, and
 * runs the real addition if none is pending. It answers with the form's new state as JSON.
 * QuizDoEditor reads the accumulated quiz without touching the editor, while SalvarEditor applies
 * the effects of a save.
 */
#include "web/editor.h"

#include "comum/json.h"
#include "cp1252/conversao.h"
#include "cp1252/saida.h"
#include "editor/adicionar.h"
#include "editor/salvar.h"

namespace quizarno::web {
namespace {

std::string Utf8Lf(const cp1252::Texto& t) {
    std::string r = cp1252::ParaUtf8(t);
    std::string s;
    s.reserve(r.size());
    // Drops a CR just when an LF follows, so "a\r\nb\rc" becomes "a\nb\rc" and a lone CR stays.
    for (std::size_t i = 0; i < r.size(); ++i)
        if (!(r[i] == '\r' && i + 1 < r.size() && r[i + 1] == '\n'))
            s += r[i];
    return s;
}

// Counts questions by their closing tags, so an empty output gives 0.
std::size_t Blocos(const cp1252::Texto& saida) {
    std::size_t n = 0;
    for (std::size_t i = saida.find("</question>"); i != cp1252::Texto::npos;
         i = saida.find("</question>", i + 1))
        ++n;
    return n;
}

}  // namespace

std::string Adicionar(editor::Editor& e, const CaixasEditor& caixas, std::optional<bool> confirmacao) {
    // The boxes go in before the trial below, which copies e and must see what was typed.
    e.numero = cp1252::DeUtf8(caixas.numero);
    e.disciplina = cp1252::DeUtf8(caixas.disciplina);
    e.texto = cp1252::NormalizaCrLf(cp1252::DeUtf8(caixas.texto));
    e.alternativas = cp1252::NormalizaCrLf(cp1252::DeUtf8(caixas.alternativas));
    e.feedback = cp1252::NormalizaCrLf(cp1252::DeUtf8(caixas.feedback));
    e.gabarito = caixas.gabarito;

    std::string pergunta;
    // The trial runs on a copy with recorded dialogs, so neither its additions nor its messages
    // reach e. A confirmation among them becomes pergunta, which holds back the real run.
    if (!confirmacao) {
        editor::Editor ensaio = e;
        editor::DialogosGravados gravados;
        editor::ClicarAdicionar(ensaio, gravados);
        for (const auto& m : gravados.Mostrados())
            if (m.tipo == editor::DialogosGravados::Tipo::Confirmacao)
                pergunta = cp1252::ParaUtf8(m.texto);
    }
    // Without an answer from the caller, the real run happens just when the trial asked nothing,
    // so the false used here does not stand in for the user's reply.
    editor::DialogosGravados dialogos(confirmacao.value_or(false));
    bool adicionada = false;
    if (pergunta.empty()) {
        // A box closing activates the window again, which puts the answer-key default back to none.
        adicionada = editor::ClicarAdicionar(e, dialogos).has_value();
    }

    std::string mostradas = "[";
    for (const auto& m : dialogos.Mostrados())
        mostradas += (mostradas.size() > 1 ? ", " : "") + comum::TextoJson(cp1252::ParaUtf8(m.texto));
    mostradas += "]";
    const auto texto = [](const cp1252::Texto& t) { return comum::TextoJson(Utf8Lf(t)); };
    return "{\"pergunta\": " + comum::TextoJson(pergunta) +
           ", \"adicionada\": " + (adicionada ? "true" : "false") + ", \"caixas\": " + mostradas +
           ", \"numero\": " + texto(e.numero) + ", \"texto\": " + texto(e.texto) +
           ", \"alternativas\": " + texto(e.alternativas) + ", \"feedback\": " + texto(e.feedback) +
           ", \"gabarito\": " + std::to_string(e.gabarito) + ", \"mensagem\": " + texto(e.LabelMsg) +
           ", \"questoes\": " + std::to_string(Blocos(e.saida)) + "}\n";
}

std::string QuizDoEditor(const editor::Editor& e) {
    editor::Editor copia = e;  // the count in the result line starts again only when the author saves
    return cp1252::QuizParaSaida(editor::TextoSalvar(copia));
}

void SalvarEditor(editor::Editor& e) {
    // Called for its effect on e; the text it returns is not needed here. QuizDoEditor makes the
    // same call on a copy to get the text without that effect.
    editor::TextoSalvar(e);
}

}  // namespace quizarno::web
