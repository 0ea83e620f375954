#pragma once
// The editor's modal boxes, behind one small interface so that the window, the command line and the tests
// each answer them their own way. Every text passed is Windows-1252; the caller shows it as it is.
//
// The window implements it with its message boxes:
//   Mensagem    -> a plain message box (no title of its own, one OK button);
//   Informacao  -> title "Information", information icon, one OK button;
//   Confirmar   -> title "Confirm", question icon, buttons "&Yes" and "&No"; true when Yes was chosen.
#include <string_view>
#include <vector>

#include "cp1252/texto.h"

namespace quizarno::editor {

using cp1252::Texto;

class Dialogos {
  public:
    virtual ~Dialogos() = default;
    virtual void Mensagem(std::string_view texto) = 0;
    virtual void Informacao(std::string_view texto) = 0;
    virtual bool Confirmar(std::string_view texto) = 0;
};

// Answers without a screen: keeps every box shown, in order, and answers each confirmation with a fixed
// choice. Used by the command line and the tests.
class DialogosGravados final : public Dialogos {
  public:
    enum class Tipo { Mensagem, Informacao, Confirmacao };
    struct Mostrado {
        Tipo tipo;
        Texto texto;
        bool operator==(const Mostrado&) const = default;
    };

    explicit DialogosGravados(bool respostaConfirmacao = false) : resposta_(respostaConfirmacao) {}

    void Mensagem(std::string_view texto) override { mostrados_.push_back({Tipo::Mensagem, Texto(texto)}); }
    void Informacao(std::string_view texto) override {
        mostrados_.push_back({Tipo::Informacao, Texto(texto)});
    }
    bool Confirmar(std::string_view texto) override {
        mostrados_.push_back({Tipo::Confirmacao, Texto(texto)});
        return resposta_;
    }

    const std::vector<Mostrado>& Mostrados() const { return mostrados_; }

  private:
    bool resposta_;
    std::vector<Mostrado> mostrados_;
};

}  // namespace quizarno::editor
