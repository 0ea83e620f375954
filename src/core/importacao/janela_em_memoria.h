#pragma once
// An import window without a screen: the output, the completion text and the report are plain values,
// the subject is fixed, and every other operation does nothing. For running an import where no one
// watches it (benchmarks, fuzzing, tests); derive from it to look at one operation more closely.
#include <string>
#include <string_view>

#include "format/destino.h"
#include "importacao/janela_importacao.h"
#include "importacao/layouts.h"

namespace quizarno::importacao {

class JanelaEmMemoria : public JanelaImportacao, public format::QuizEmTexto {
  public:
    // `arquivo` is the chosen file; the pattern set is the five lines a new window starts with.
    explicit JanelaEmMemoria(std::string arquivo, Texto disciplina = {})
        : disciplina(std::move(disciplina)), arquivo_(std::move(arquivo)) {
        LerPadraoFormatacao(kPadraoInicial, estado.marcadores);
    }

    EstadoImportacao& Estado() override { return estado; }
    std::string ArquivoEscolhido() override { return arquivo_; }
    Texto Disciplina() override { return disciplina; }
    void DefinirDisciplina(std::string_view d) override { disciplina = Texto(d); }
    void DefinirProgressoMaximo(int) override {}
    void DefinirProgresso(int) override {}
    void Avancar(const Andamento&) override {}
    void Mensagem(std::string_view) override {}
    void MostrarErro(std::string_view) override {}
    void DefinirConclusao(std::string_view t) override { conclusao = Texto(t); }
    void MostrarRelatorio(std::string_view r) override { relatorio = Texto(r); }
    void HabilitarSaida() override {}

    // Runs `layout` with this window as the window and as the destination: `quiz` gets the quiz.
    ResumoImportacao Importar(const DefinicaoLayout& layout) { return layout.Importar(*this, *this); }

    EstadoImportacao estado;
    Texto disciplina, conclusao, relatorio;

  private:
    std::string arquivo_;
};

}  // namespace quizarno::importacao
