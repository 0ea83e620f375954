#pragma once
// A finding: something an import, a reader, the editor or the quiz check wants the author to look at,
// with the place to look. Findings are values the core returns; the windows and the command line only
// show them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cp1252/texto.h"

namespace quizarno::comum {

using cp1252::Texto;

enum class Gravidade {
    Erro,   // the question (or the file) will not come out as the author meant it
    Aviso,  // worth a look; the quiz is written as it is
};

// Which rule raised a finding, for a front that sorts, filters or derives from findings (the import
// window's red report is made from some of them) and for the command line's JSON ("causa"). Findings
// no front tells apart are `Outra`.
enum class Causa {
    Outra,
    SemGabarito,               // no answer key was read
    GabaritoSemAlternativa,    // a key that marks no alternative (a word, a letter the bank lacks)
    GabaritoForaDasPosicoes,   // a key A to E past the positions read (HTML and text layouts)
    QuantidadeDeAlternativas,  // no alternative, or not as many as the bank's questions usually have
    FalhaDeConversao,          // the question failed and was left out ("Erro!!!!!!!")
    TextoLongoDemais,          // a field longer than Moodle's XML library reads: the whole file is refused
    BancoSemQuestoes,          // the run gave no question to save
};

// The word the command line's JSON gives each cause.
constexpr std::string_view PalavraDaCausa(Causa causa) {
    switch (causa) {
        case Causa::SemGabarito:
            return "sem-gabarito";
        case Causa::GabaritoSemAlternativa:
            return "gabarito-sem-alternativa";
        case Causa::GabaritoForaDasPosicoes:
            return "gabarito-fora-das-posicoes";
        case Causa::QuantidadeDeAlternativas:
            return "quantidade-de-alternativas";
        case Causa::FalhaDeConversao:
            return "falha-de-conversao";
        case Causa::TextoLongoDemais:
            return "texto-longo-demais";
        case Causa::BancoSemQuestoes:
            return "banco-sem-questoes";
        case Causa::Outra:
            break;
    }
    return "outra";
}

struct Achado {
    std::size_t linha = 0;  // 1-based line of the file as the user opened it (the paragraph of a
                            // .docx/.odt); 0 when the finding has no line of its own
    Texto questao;          // the question's number as written in the bank; empty when none
    Gravidade gravidade = Gravidade::Aviso;
    Texto mensagem;  // one Portuguese sentence: what is wrong and what to do (Windows-1252)
    Causa causa = Causa::Outra;
    bool operator==(const Achado&) const = default;
};

using Achados = std::vector<Achado>;

// One finding as a line a window shows: "linha N, questão Q: mensagem" (the parts it lacks left out).
inline Texto LinhaDoAchado(const Achado& a) {
    Texto r;
    if (a.linha > 0)
        r += "linha " + std::to_string(a.linha);
    if (!a.questao.empty())
        r += (r.empty() ? "" : ", ") + Texto("quest\xE3o ") + a.questao;
    if (!r.empty())
        r += ": ";
    return r + a.mensagem;
}

}  // namespace quizarno::comum
