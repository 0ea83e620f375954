#pragma once
// The preview page shown page by page, for a front that shows one page at a time: each page is the page
// the command line writes (quiz/previa.h), holding only the questions of that page, the links to the pages
// around it and the list of its own questions. A page is built by reading the quiz as a stream up to it, so
// the first one is ready as soon as its questions are read, whatever the quiz's size.
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include "arquivo/fonte.h"
#include "quiz/modelo.h"
#include "quiz/verificacao.h"

namespace quizarno::quiz {

inline constexpr std::size_t kQuestoesPorPagina = 100;

struct PaginaDaPrevia {
    std::size_t numero = 1;     // 1-based
    std::size_t primeira = 0;   // the number of its first question (1-based); 0 when it holds none
    std::size_t ultima = 0;     // the number of its last question; 0 when it holds none
    bool haMais = false;        // the quiz has questions after this page
    bool interrompida = false;  // `parar` was raised before the page was complete
    bool verificada = false;    // built with the file's verdict
    std::string html;           // the whole page, UTF-8
};

// The file name a page is known by in the links between pages: "pagina-3.html".
std::string NomeDaPagina(std::size_t numero);
// The page a link names (NomeDaPagina); 0 when it names none.
std::size_t PaginaDoNome(std::string_view nome);
// The page that holds question `numero` (1-based).
std::size_t PaginaDaQuestao(std::size_t numero, std::size_t porPagina = kQuestoesPorPagina);

// Page `numero` (1-based) of the preview of the quiz in `fonte`, named `titulo` (UTF-8). `verificado` is the
// file's verdict once the whole file was read (then the page says what Moodle does with the file and how
// many pages there are), or nothing while it is still being read. A page past the last question holds
// none. `parar`, when raised, stops the reading between questions.
PaginaDaPrevia MontarPagina(arquivo::Fonte& fonte, std::string_view titulo, std::size_t numero,
                            const Quiz* verificado, std::size_t porPagina = kQuestoesPorPagina,
                            const std::atomic<bool>* parar = nullptr, const OpcoesVerificacao& opcoes = {});

}  // namespace quizarno::quiz
