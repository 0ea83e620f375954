#pragma once
// The import window: a whole question bank, in one of three layouts, turned into a quiz in one run.
// The left pane holds the pattern set, then the source file while it is consumed, then the problem
// report; the right pane holds the quiz, which "&Salvar" writes to a file. Below them, the list of
// "Problemas" the run found, each at its line; opening one shows the bank at that line. A bank comes
// from "&Localizar", from the recent list, dropped on the window or typed into the file box and Enter.
#include <QWidget>
#include <memory>
#include <string>

#include "comum/achado.h"
#include "cp1252/texto.h"
#include "importacao/padrao_formatacao.h"
#include "importacao/resultado.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quizarno::gui {

class ImportacaoEmSegundoPlano;
class TFormFonte;
class VisorTexto;

// The import itself runs on a thread of its own (import/importacao_em_segundo_plano.h); the window
// shows what the run tells it. While a run goes on, "&Salvar", "Tipo", "&Localizar" and the pattern
// pane are out of use; "&Fechar" stops the run and the window goes at once.
class TFormGeraImportMoodle final : public QWidget {
    Q_OBJECT

  public:
    explicit TFormGeraImportMoodle(QWidget* pai = nullptr);
    ~TFormGeraImportMoodle() override;

    void DefinirDisciplina(const QString& disciplina);
    // Imports `caminho` as if it had been chosen with "&Localizar" (a bank dropped on the window, typed
    // into the file box, taken from the recent list). Without a layout chosen the path waits in the file
    // box and is imported once a layout is chosen; while an import runs it is refused. False when no
    // import started.
    bool AbrirBanco(const QString& caminho);
    bool Parar() const;
    bool Importando() const { return Importando_; }
    // The output buffer's text, Windows-1252 with CR LF (a copy).
    cp1252::Texto TextoSaida() const;
    // The source view, once a finding was opened (it stays for the next one); null before.
    TFormFonte* Fonte() const { return Fonte_; }

    // The banks imported last, the latest first (kept between runs; at most kMaximoRecentes).
    static QStringList BancosRecentes();
    static constexpr int kMaximoRecentes = 8;

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

  private:
    void RadioGroupTipoClick();
    void BitBtnLocalizarClick();
    // A result not saved yet is replaced only after the user says so.
    bool PodeSubstituirResultado();
    // Steps of "&Localizar" before a file is chosen: the panes reset, the pattern set read (and kept for
    // the next windows when the pane holds one).
    void PrepararImportacao();
    // Steps of "&Localizar" once `caminho` is chosen: the output cleared, the run started.
    void ImportarArquivo(const QString& caminho);
    void MontarRecentes();
    QString TituloDaPrevia() const;
    void BitBtn2Click();
    void BitBtnVisualizarClick();
    void BitBtn1Click();
    // What the run tells the window.
    void ImportacaoAndou(int posicao, qulonglong linhasSaida, const QString& fila);
    // The run's result, shown in the order an import ends: a box for each question dropped (or the
    // error box for a bank that could not be read), the red report, the completion text, the subject
    // emptied, the output enabled.
    void ImportacaoTerminou(const std::shared_ptr<const importacao::ResultadoImportacao>& resultado,
                            const QString& falha);
    void MostrarResultado(const importacao::ResultadoImportacao& resultado);
    void MostrarRelatorio(const QString& relatorio);
    void MostrarAchados(const comum::Achados& achados);
    // Shows the bank at the finding's line (a finding without a line opens nothing).
    void AbrirProblema(QTreeWidgetItem* item);
    // Enables the controls as the window stands: running, or waiting for the user.
    void AtualizarControles();

    QLineEdit* LabeledEditNomeDiretorio = nullptr;
    QPushButton* BitBtnLocalizar = nullptr;
    QLineEdit* LabeledEditDisciplina = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtnVisualizar = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QGroupBox* RadioGroupTipo = nullptr;
    QButtonGroup* GrupoTipo = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* LabelMsg = nullptr;
    QLabel* LabelSalvo = nullptr;  // what "&Salvar" wrote
    QToolButton* BotaoRecentes = nullptr;
    QMenu* MenuRecentes = nullptr;
    QPlainTextEdit* RichEditTextCarregar = nullptr;
    QGroupBox* GroupBoxProblemas = nullptr;
    QTreeWidget* ListaProblemas = nullptr;
    VisorTexto* RichEditSalvar = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Painel0 = nullptr;
    QLabel* Painel1 = nullptr;

    // The markers keep their values from one import to the next, as the pane may no longer hold them.
    importacao::PadraoFormatacao Marcadores_;
    ImportacaoEmSegundoPlano* Importacao_ = nullptr;
    // The last finished run: its quiz in pieces (which the output pane shows), its findings.
    std::shared_ptr<const importacao::ResultadoImportacao> Resultado_;
    // The last run's bank, as the findings count its lines, and its file's name.
    std::shared_ptr<const cp1252::Texto> Banco_;
    QString NomeBanco_;
    QString CaminhoBanco_;
    // A bank given before a layout was chosen: imported when one is.
    QString BancoPendente_;
    // The files the last "&Salvar" of this result wrote; empty until then.
    QStringList Gravados_;
    TFormFonte* Fonte_ = nullptr;  // a child of this window, kept once made
    bool Importando_ = false;
    // The last import ran to its end: its quiz is whole and "&Salvar" may write it.
    bool SaidaCompleta_ = false;
    // That quiz has not been written to a file yet: closing the window asks first.
    bool SaidaPorSalvar_ = false;
    // The window was closed during a run: it is deleted once the run has ended.
    bool ApagarAoTerminar_ = false;
};

}  // namespace quizarno::gui
