// A question block filled with any values is well-formed XML holding exactly one question, before and
// after its pictures' marks are turned into embedded files; no mark byte is left.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cp1252/conversao.h"
#include "cp1252/saida.h"
#include "format/imagens_embutidas.h"
#include "format/preenchimento.h"
#include "invariantes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace quizarno;
    // The input is split at 0xFF bytes into label, text, feedback and alternatives.
    std::vector<std::string> partes(1);
    for (std::size_t i = 0; i < tamanho; ++i) {
        if (dados[i] == 0xFF && partes.size() < 6)
            partes.emplace_back();
        else
            partes.back() += static_cast<char>(dados[i]);
    }
    partes.resize(6);
    const cp1252::Texto alternativas = format::JuntarAlternativas(
        {format::PreencherAlternativa("100", partes[3]), format::PreencherAlternativa("0", partes[4]),
         format::PreencherAlternativa("0", partes[5])});
    cp1252::Texto bloco = format::PreencherQuestao(partes[0], partes[1], partes[2], alternativas);
    const std::string quiz = cp1252::QuizParaSaida("<quiz>\r\n" + bloco + "</quiz>\r\n");
    fuzz::Exige(fuzz::ContaQuestoes(quiz) == 1, "one well-formed question");

    static const comum::Imagens imagens = {{"a.png", "png", "\x89PNG", 4, 3, 1},
                                           {"b.svg", "svg", "<svg/>", 0, 0, 1},
                                           {"c.wmf", "wmf", "", 0, 0, 2}};
    format::EmbutirImagens(bloco, imagens);
    fuzz::Exige(bloco.find(comum::kMarcaImagem) == std::string::npos, "no mark left");
    const std::string comImagens = cp1252::QuizParaSaida("<quiz>\r\n" + bloco + "</quiz>\r\n");
    fuzz::Exige(fuzz::ContaQuestoes(comImagens) == 1, "one well-formed question with its pictures");
    return 0;
}
