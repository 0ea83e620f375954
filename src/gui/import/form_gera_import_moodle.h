#pragma once
// The import window: a whole question bank, in one of three layouts, turned into a quiz in one run.
// The left pane holds the pattern set, then the source file while it is consumed, then the problem
// report; the right pane holds the quiz, which "&Salvar" writes to a file.
#include <QElapsedTimer>
#include <QWidget>
#include <string>

#include "cp1252/texto.h"
#include "format/destino.h"
#include "import/janela_importacao.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace quizarno::gui {

class TFormGeraImportMoodle final : public QWidget,
                                    public quizarno::import::JanelaImportacao,
                                    public quizarno::format::DestinoQuiz {
    Q_OBJECT

  public:
    explicit TFormGeraImportMoodle(QWidget* pai = nullptr);

    void DefinirDisciplina(const QString& disciplina);
    bool Parar() const { return Estado_.parar; }
    bool Importando() const { return Importando_; }
    // The output buffer's text, Windows-1252 with CR LF.
    cp1252::Texto TextoSaida() const;

    // The window operations of the import run.
    quizarno::import::EstadoImportacao& Estado() override { return Estado_; }
    std::string ArquivoEscolhido() override { return ArquivoEscolhido_; }
    cp1252::Texto Disciplina() override;
    void DefinirDisciplina(std::string_view disciplina) override;
    void DefinirProgressoMaximo(int maximo) override;
    void DefinirProgresso(int posicao) override;
    void Avancar(const quizarno::import::Andamento& andamento) override;
    void Mensagem(std::string_view texto) override;
    void MostrarErro(std::string_view texto) override;
    void DefinirConclusao(std::string_view texto) override;
    void MostrarRelatorio(std::string_view relatorio) override;
    void HabilitarSaida() override;

    // The quiz as the import hands it out: kept for the output pane.
    void Receber(const quizarno::format::PedacoQuiz& pedaco) override;

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void RadioGroupTipoClick();
    void BitBtnLocalizarClick();
    void BitBtn2Click();
    void BitBtn1Click();
    // Empties the output buffer and the pane.
    void LimparSaida();
    // Moves what the import handed out since the last call into the output pane, in one edit.
    void DescarregarSaida();

    QLineEdit* LabeledEditNomeDiretorio = nullptr;
    QPushButton* BitBtnLocalizar = nullptr;
    QLineEdit* LabeledEditDisciplina = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QGroupBox* RadioGroupTipo = nullptr;
    QButtonGroup* GrupoTipo = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* LabelMsg = nullptr;
    QPlainTextEdit* RichEditTextCarregar = nullptr;
    QPlainTextEdit* RichEditSalvar = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Painel0 = nullptr;
    QLabel* Painel1 = nullptr;

    quizarno::import::EstadoImportacao Estado_;
    std::string ArquivoEscolhido_;
    // Text the import appended and the output pane has not received yet: the pane gets it in batches,
    // so that a bank of many thousand questions does not cost one pane edit per line.
    cp1252::Texto Pendente_;
    // What the pane shows, kept as bytes so that saving a large quiz does not read it back out of the
    // pane; once the user edits the pane, the pane itself is what gets saved.
    cp1252::Texto Saida_;
    bool SaidaEditada_ = false;
    bool EscrevendoSaida_ = false;
    QElapsedTimer RelogioEventos_;
    QElapsedTimer RelogioSaida_;
    bool Importando_ = false;
    bool FecharAoTerminar_ = false;
};

}  // namespace quizarno::gui
