#include "importacao/campo_longo.h"

#include "cp1252/saida.h"
#include "quiz/verificacao.h"

namespace quizarno::importacao {
namespace {

// Below this many bytes as written no CDATA section is refused, whatever the text around it.
constexpr std::size_t kSemRisco = 9'000'000;
// A Windows-1252 byte is at most 3 bytes of UTF-8 (a reference "&#N;" is never longer as a character).
constexpr std::size_t kExpansaoMaxima = 3;

// The field a CDATA section at `p` of the block belongs to, by the nearest element before it.
std::string NomeDoCampo(std::string_view bloco, std::size_t p) {
    const std::size_t questao = bloco.rfind("<questiontext", p);
    const std::size_t explicacao = bloco.rfind("<generalfeedback", p);
    const std::size_t resposta = bloco.rfind("<answer ", p);
    const auto depois = [](std::size_t a, std::size_t b) {
        return a != std::string_view::npos && (b == std::string_view::npos || a > b);
    };
    if (depois(resposta, questao) && depois(resposta, explicacao)) {
        std::size_t n = 0;
        for (std::size_t r = bloco.find("<answer "); r != std::string_view::npos && r < resposta;
             r = bloco.find("<answer ", r + 1))
            ++n;
        return "A alternativa " + std::string(1, static_cast<char>('a' + n % 26));
    }
    if (depois(explicacao, questao))
        return "A explicação";
    return "O enunciado";
}

}  // namespace

std::optional<CampoLongo> CampoLongoDemais(std::string_view bloco) {
    std::optional<CampoLongo> maior;
    cp1252::ConversorSaida conversor;
    for (std::size_t p = bloco.find("<![CDATA["); p != std::string_view::npos;) {
        const std::size_t inicio = p + 9;
        const std::size_t fim = bloco.find("]]>", inicio);
        const std::size_t ate = fim == std::string_view::npos ? bloco.size() : fim;
        if ((ate - inicio) * kExpansaoMaxima >= kSemRisco) {
            const std::size_t bytes = conversor.Converter(bloco.substr(inicio, ate - inicio)).size();
            if (bytes >= kSemRisco && (!maior || bytes > maior->bytes))
                maior = CampoLongo{NomeDoCampo(bloco, p), bytes};
        }
        if (fim == std::string_view::npos)
            break;
        p = bloco.find("<![CDATA[", fim);
    }
    if (!maior)
        return std::nullopt;
    // How much the library holds depends on the text's markup, so the question is read as Moodle would.
    std::string quiz = "<quiz>\r\n";
    quiz += bloco;
    quiz += "</quiz>\r\n";
    if (!quiz::TemTextoLongoDemais(cp1252::QuizParaSaida(quiz)))
        return std::nullopt;
    return maior;
}

}  // namespace quizarno::importacao
