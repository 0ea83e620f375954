/*
 * Gathers converted questions in memory and writes a part out when the next question would pass
 * the limit, or at the end. Sizes are compared after conversion, so they are file bytes.
 */
#include "format/divisao.h"

#include <filesystem>

namespace quizarno::format {

DivisaoQuiz::DivisaoQuiz(std::string base, std::size_t limite, cp1252::FormaSaida forma)
    : base_(std::move(base)), limite_(limite), conversor_(forma) {
    // Defaults, so that parts are complete even if no opening or closing piece is handed over.
    abertura_ = std::string(conversor_.Converter(PedacoAbertura().texto));
    fechamento_ = std::string(conversor_.Converter(PedacoFechamento().texto));
    parte_ = abertura_;
}

std::string DivisaoQuiz::NomeDaParte(const std::string& base, std::size_t n) {
    const std::filesystem::path p(base);
    // Only the last extension moves: "a.b.xml" with 2 gives "a.b-2.xml".
    std::filesystem::path nome = p.stem();
    nome += "-" + std::to_string(n);
    nome += p.extension();
    return (p.parent_path() / nome).string();
}

void DivisaoQuiz::Receber(const PedacoQuiz& pedaco) {
    if (falha_)
        return;
    // Each part gets the opening and closing pieces of its own.
    if (pedaco.tipo == TipoPedaco::Abertura) {
        abertura_ = std::string(conversor_.Converter(pedaco.texto));
        if (partes_.empty() && questoesNaParte_ == 0)
            parte_ = abertura_;
        return;
    }
    if (pedaco.tipo == TipoPedaco::Fechamento) {
        fechamento_ = std::string(conversor_.Converter(pedaco.texto));
        return;
    }
    const std::string_view questao = conversor_.Converter(pedaco.texto);
    // With a limit of 100, a part of 60, a question of 35 and a closing of 10 make 105, so the
    // part is closed first. A part without questions is never closed here.
    if (questoesNaParte_ > 0 && parte_.size() + questao.size() + fechamento_.size() > limite_) {
        Fechar();
        if (falha_)
            return;
    }
    parte_ += questao;
    ++questoesNaParte_;
}

void DivisaoQuiz::Fechar() {
    parte_ += fechamento_;
    const std::string nome = NomeDaParte(base_, partes_.size() + 1);
    if (parte_.size() > limite_)
        acima_.push_back(partes_.size() + 1);
    falha_ = arquivo::GravarAtomicamente(nome, parte_);
    if (!falha_)
        partes_.push_back(nome);
    parte_ = abertura_;
    questoesNaParte_ = 0;
}

arquivo::Falha DivisaoQuiz::Concluir() {
    // Closes the part even when it holds no questions, so call this once.
    if (!falha_)
        Fechar();
    return falha_;
}

}  // namespace quizarno::format
