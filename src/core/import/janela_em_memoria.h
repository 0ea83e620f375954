#pragma once
// An import window without a screen: the output buffer, the completion text and the report are plain
// values, the subject is fixed, and every other operation does nothing. For running an import where no
// one watches it (benchmarks, fuzzing); derive from it to look at one operation more closely.
#include <string>
#include <string_view>

#include "import/janela_importacao.h"

namespace quizarno::import {

class JanelaEmMemoria : public JanelaImportacao {
  public:
    // `arquivo` is the chosen file; the pattern set is the five lines a new window starts with.
    explicit JanelaEmMemoria(std::string arquivo, Texto disciplina = {})
        : arquivo_(std::move(arquivo)), disciplina_(std::move(disciplina)) {
        LerPadraoFormatacao(kPadraoInicial, estado.marcadores);
    }

    EstadoImportacao& Estado() override { return estado; }
    std::string ArquivoEscolhido() override { return arquivo_; }
    Texto Disciplina() override { return disciplina_; }
    void DefinirDisciplina(std::string_view d) override { disciplina_ = Texto(d); }
    void DefinirProgressoMaximo(int) override {}
    void DefinirProgresso(int) override {}
    void DefinirStatus(std::string_view) override {}
    void ProcessarEventos() override {}
    void Mensagem(std::string_view) override {}
    void MostrarErro(std::string_view) override {}
    void DefinirConclusao(std::string_view t) override { conclusao = Texto(t); }
    void MostrarRelatorio(std::string_view r) override { relatorio = Texto(r); }
    void AcrescentarSaida(std::string_view t) override {
        saida += t;
        saida += cp1252::kCrLf;
    }
    void LimparSaida() override { saida.clear(); }
    void HabilitarSaida() override {}

    EstadoImportacao estado;
    Texto saida, conclusao, relatorio;

  private:
    std::string arquivo_;
    Texto disciplina_;
};

}  // namespace quizarno::import
