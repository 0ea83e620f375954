#pragma once
// The quiz as Moodle shows it to a student, made from the quiz file's bytes (read back as Moodle reads
// them): each question's name, text, lettered alternatives with the correct one marked, and general
// feedback, beside its own findings. One standalone HTML page (UTF-8, pictures as data: URIs, nothing
// loaded from anywhere; when some question holds TeX, KaTeX and its fonts embedded to typeset it as
// Moodle's filter does, quiz/katex.h), and the same content question by question for a window.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "arquivo/fonte.h"
#include "comum/achado.h"
#include "quiz/modelo.h"
#include "quiz/verificacao.h"

namespace quizarno::quiz {

struct QuestaoPrevia {
    std::size_t numero = 0;  // 1-based, in file order
    std::size_t linha = 0;   // of <question> in the file
    std::string nome;        // as Moodle stores it (UTF-8)
    bool importada = false;  // Moodle saves this question (with the rest of the file)
    std::string html;        // the question's section of the page: an HTML fragment, UTF-8
    comum::Achados achados;  // the findings about this question (Windows-1252, as every finding)
};

struct Previa {
    cp1252::Texto resumo;             // what Moodle does with the file (ResumoDaVerificacao)
    comum::Achados achadosDoArquivo;  // findings about the whole file
    std::vector<QuestaoPrevia> questoes;
    std::string pagina;  // the whole page, UTF-8 HTML
};

// `titulo` names the quiz on the page (the file's name; UTF-8).
Previa MontarPrevia(std::string_view quiz, std::string_view titulo, const OpcoesVerificacao& opcoes = {});

// The page in its pieces, in the order they stand in its text: InicioDaPagina, one SecaoDaQuestao per
// question, FimDaPagina. The file's verdict and the list of questions come last in the text and show
// first on the screen, so that a page is written as the questions are read, whatever the quiz's size;
// a front that shows the quiz page by page makes each page of the same pieces. Each piece is UTF-8 HTML.
// `tex`: some question of the page holds TeX (TemTex), and the page carries KaTeX to typeset it.
std::string InicioDaPagina(std::string_view titulo, bool tex);
// One question's section: marked by its own faults (Questao::Falha), its problems beside it.
std::string SecaoDaQuestao(const QuestaoLida& q);
struct ItemDaLista {  // one line of the page's list of questions
    std::size_t numero = 0;
    std::string nome;
    bool falha = false;
};
ItemDaLista ItemDe(const Questao& q);
// The verdict (`verificado`, or nothing while the rest of the file is still being read), the file's
// findings, `navegacao` (links to the other pages, when the quiz is shown page by page) and the list.
std::string FimDaPagina(std::string_view titulo, const Quiz* verificado,
                        const std::vector<ItemDaLista>& itens, std::string_view navegacao = {});

// Where a page goes as it is made.
class DestinoDaPagina {
  public:
    virtual ~DestinoDaPagina() = default;
    virtual void Escrever(std::string_view html) = 0;
};
// The whole page of the quiz in `fonte`, written to `destino` as the quiz is read (memory for one
// question at a time and a line per question of the list); the file's verdict is the result.
Quiz EscreverPrevia(arquivo::Fonte& fonte, std::string_view titulo, DestinoDaPagina& destino,
                    const OpcoesVerificacao& opcoes = {});

// How Moodle numbers the alternative at 0-based position k in the style of <answernumbering>:
// "A. " for ABCD, "a. " for abc, "1. ", "i. ", "I. "; "" for none; "ERR" for an unknown style.
std::string NumeroDaAlternativa(std::size_t k, std::string_view estilo);

}  // namespace quizarno::quiz
