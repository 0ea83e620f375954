// "&Adicionar Questão" on any boxes ends; a question it adds is well-formed XML holding one question,
// and the output buffer as "&Salvar" writes it holds one question per addition.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cp1252/conversao.h"
#include "cp1252/saida.h"
#include "editor/adicionar.h"
#include "editor/salvar.h"
#include "invariantes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace quizarno;
    if (tamanho < 2)
        return 0;
    // First byte: answer key and confirmation; the rest split at 0xFF into number, subject, text,
    // alternatives and feedback.
    const int controle = dados[0];
    std::vector<std::string> partes(1);
    for (std::size_t i = 1; i < tamanho; ++i) {
        if (dados[i] == 0xFF && partes.size() < 5)
            partes.emplace_back();
        else
            partes.back() += static_cast<char>(dados[i]);
    }
    partes.resize(5);
    editor::Editor e;
    e.numero = partes[0];
    e.disciplina = partes[1];
    e.texto = partes[2];
    e.alternativas = partes[3];
    e.feedback = partes[4];
    e.gabarito = controle % 6 - 1;
    editor::DialogosGravados dialogos((controle & 0x80) != 0);
    const auto bloco = editor::ClicarAdicionar(e, dialogos);
    if (bloco) {
        const std::string quiz = cp1252::QuizParaSaida("<quiz>\r\n" + *bloco + "</quiz>\r\n");
        fuzz::Exige(fuzz::ContaQuestoes(quiz) == 1, "an added question is one well-formed question");
    }
    const int adicionadas = e.QtdAdicionadas;
    const std::string salvo = cp1252::QuizParaSaida(editor::TextoSalvar(e));
    if (adicionadas > 0)
        fuzz::Exige(fuzz::ContaQuestoes(salvo) == adicionadas, "saved text holds every question");
    return 0;
}
