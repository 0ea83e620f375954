#pragma once
// The question editor, the program's main window: one question at a time in its boxes, "&Adicionar
// Questão" appends its block to the invisible output buffer, "&Salvar" shows the quiz in an output
// window. Every other window of the program is opened from here.
#include <QMainWindow>

#include "cp1252/texto.h"
#include "editor/estado.h"
#include "editor/marcacao.h"

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace quizarno::gui {

class CaixaComImagens;
class TFormGeraImportMoodle;

class TFormGeraQuizarno final : public QMainWindow {
    Q_OBJECT

  public:
    explicit TFormGeraQuizarno(QWidget* pai = nullptr);

    // The four-part version of the build, "1.0.0.25".
    static QString LerVersao();

    // The editor's state: boxes as last handed to the core, output buffer, private fields.
    const editor::Editor& Estado() const { return Estado_; }
    // The output buffer's text (Windows-1252, CR LF).
    const cp1252::Texto& TextoSaida() const { return Estado_.saida; }
    QMenu* PopupMenu1() const { return PopupMenu1_; }

    // "Inserir imagem…" in `caixa` (the question text or the feedback): asks for a picture file and puts
    // its thumbnail at the cursor; a file that is not a picture Moodle shows is refused with a message.
    void InserirImagem(QTextEdit& caixa);
    // The same with the picture file given.
    void InserirImagem(QTextEdit& caixa, const QString& caminho);

  protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    // Asks before questions never written to a file are lost ("&Salvar" only shows them; "Salvar como…"
    // of the output window writes them), then closes the other windows.
    void closeEvent(QCloseEvent* evento) override;
    // A bank dropped on the window opens an import window with it.
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

  private:
    void MontarFaixaDeComandos(QWidget& painel);
    void MontarAreaDaQuestao(QGroupBox& area);
    void MontarAreaDaResposta(QGroupBox& area);
    void MontarMenu();
    void OrdenarTabulacao();
    // The box's own context menu with the "Marcar" submenu added, at `ponto` of its viewport.
    void MenuDaCaixa(QTextEdit& caixa, const QPoint& ponto);

    void FormCreate();
    void FormActivate();
    void BitBtn1Click();
    void RichEditTextoChange();
    void BitBtnAdicionarClick();
    void RichEditSalvarChange();
    void LabelAjudaClick();
    void SalvarBitBtnClick();
    void BitBtnAbrirArquivoClick();
    // The import window "A&brir Arquivo" opens; `banco`, when given, is taken as if chosen there.
    TFormGeraImportMoodle* AbrirImportacao(const QString& banco = {});
    bool LabeledEditCodigoKeyPress(const QKeyEvent& tecla) const;
    // The arrows choose the letter before or after the one with the focus; true when the key was one.
    bool GabaritoKeyPress(QAbstractButton& letra, const QKeyEvent& tecla);
    // Ctrl+B, Ctrl+I and Ctrl+U run "B", "i" and "S"; true when the key was one of them.
    bool RichEditFeedBackKeyPress(const QKeyEvent& tecla);
    void N11Click(const QAction& item);
    void BitBtnTabelaClick();
    void Label3Click();
    void Label6Click();
    void Label7Click();
    void Label6MouseMove(QLabel& rotulo);
    void Label6MouseLeave(QLabel& rotulo);

    void AtualizarBotaoAdicionar();
    // The boxes into the editor's state, and back after a command of the core.
    void ParaEstado();
    void DoEstado();
    // Bold, italic or underline on the feedback box's selection, through the clipboard.
    void AlternarMarcacao(const editor::Marcacao& marcacao);
    // Selects answer key `indice` (-1 clears it); selecting a letter counts as a click on the group.
    void SelecionarGabarito(int indice);
    int IndiceGabarito() const;
    QString ItemGabarito() const;

    QLineEdit* LabeledEditCodigo = nullptr;
    QLineEdit* LabeledEditDisciplina = nullptr;
    QPushButton* BitBtnAbrirArquivo = nullptr;
    QPushButton* BitBtnAdicionar = nullptr;
    QPushButton* SalvarBitBtn = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel* LabelAjuda = nullptr;
    QLabel* LabelMsg = nullptr;
    CaixaComImagens* RichEditTexto = nullptr;
    QGroupBox* RadioGroupGabarito = nullptr;
    QButtonGroup* GrupoGabarito = nullptr;
    CaixaComImagens* RichEditA = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* BitBtnTabela = nullptr;
    QPushButton* BotaoImagemTexto = nullptr;
    QPushButton* BotaoImagemFeedback = nullptr;
    CaixaComImagens* RichEditFeedBack = nullptr;
    QPlainTextEdit* RichEditSalvar = nullptr;
    QLabel* StatusBar1Texto = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QMenu* Marcar1 = nullptr;

    editor::Editor Estado_;
    // Questions added since start, and how many of the first of them an output window wrote to a file.
    int Adicionadas_ = 0;
    int Gravadas_ = 0;
};

}  // namespace quizarno::gui
