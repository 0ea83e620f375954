#pragma once
// The preview: a quiz as Moodle shows it to a student, made from the very bytes that go to the file
// (read back as Moodle reads them), so what is seen is what Moodle imports. It is the page the command
// line's "visualizar" writes, shown page by page: the first page as soon as its questions are read, the
// others as the author turns to them, while the whole file is checked for the verdict on a worker.
#include <QPointer>
#include <QString>
#include <QWebEnginePage>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "quiz/modelo.h"
#include "quiz/paginas.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTemporaryDir;
class QWebEngineView;

namespace quizarno::cp1252 {
class ConversorSaida;
}

namespace quizarno::gui {

class PreviaEmSegundoPlano;

// The page as the window shows it: it opens nothing by itself; a link to another page of the preview is
// handed to the window, a link inside the page moves within it, any other is refused.
class PaginaWeb final : public QWebEnginePage {
    Q_OBJECT

  public:
    using QWebEnginePage::QWebEnginePage;
    // The page the window is loading now (without its anchor).
    void Esperar(const QUrl& url) { esperada_ = url; }
    const QUrl& Esperada() const { return esperada_; }

  signals:
    void PaginaPedida(int numero);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType tipo, bool principal) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel nivel, const QString& mensagem, int linha,
                                  const QString& origem) override;

  private:
    QUrl esperada_;
};

class TFormPrevia final : public QWidget {
    Q_OBJECT

  public:
    // `pedacos` is the quiz in the program's text, piece by piece, as a save writes it; `titulo` names it
    // (a file name, or the window it came from). `porPagina` questions make a page.
    TFormPrevia(const std::vector<std::string_view>& pedacos, const QString& titulo, QWidget* pai = nullptr,
                std::size_t porPagina = quiz::kQuestoesPorPagina);
    ~TFormPrevia() override;

    // The preview `origem` asks for: the one it opened while that one is still being built (brought to
    // the front; a second click starts no second build), or a new one in place of a finished one.
    static TFormPrevia* Abrir(QWidget* origem, const std::vector<std::string_view>& pedacos,
                              const QString& titulo);

    // Shows question `numero` (1-based) at the top of the page, turning to its page first.
    void IrPara(int numero);
    // Turns to page `numero` (1-based; kept within the pages there are).
    void IrParaPagina(int numero);

    int PaginaAtual() const { return mostrada_; }
    // The number of pages; 0 while the verdict is not known.
    int Paginas() const;
    // A page is being built or the file is still being checked.
    bool Ocupada() const { return pedida_ != 0 || !verificado_; }
    // The whole file was checked: the page now says what Moodle does with it.
    bool Verificada() const { return verificado_ != nullptr; }

  signals:
    // Page `numero` was loaded into the view.
    void PaginaMostrada(int numero);
    // What the window shows of its work changed: the page, the busy sign, the verdict.
    void EstadoMudou();

  private:
    void Pedir(int numero, const QString& ancora, bool manterPosicao);
    void Mostrar(const std::shared_ptr<const quiz::PaginaDaPrevia>& pagina);
    void Carregar(const QUrl& url);
    void FimDoCarregamento(bool ok);
    void Carregada(bool ok);
    void Verificado(const std::shared_ptr<const quiz::Quiz>& quiz);
    void AtualizarEstado();

    std::size_t porPagina_;
    std::shared_ptr<cp1252::ConversorSaida> quiz_;
    std::unique_ptr<QTemporaryDir> pasta_;  // the page being shown, as a file the view loads
    PreviaEmSegundoPlano* trabalho_ = nullptr;
    std::shared_ptr<const quiz::Quiz> verificado_;
    QPointer<QWidget> origem_;

    int pedida_ = 0;  // the page being built or loaded; 0 when none
    QString ancora_;  // where the page asked for opens ("q12"), or empty for its top
    bool manterPosicao_ = false;
    QPointF posicao_;      // the scroll position to keep when the same page is shown again
    int mostrada_ = 0;     // the page in the view; 0 before the first
    bool haMais_ = false;  // the page shown has pages after it
    QString arquivoMostrado_;
    int carregamentos_ = 0;
    QUrl urlPedida_;  // the page being loaded, with its anchor
    int tentativas_ = 0;
    bool carregando_ = false;  // the view is loading urlPedida_
    QUrl pendente_;            // the page to load once the view is done with the one it loads

    QLabel* LabelResumo = nullptr;
    QProgressBar* BarraOcupada = nullptr;
    QLabel* LabelPagina = nullptr;
    QPushButton* BotaoAnterior = nullptr;
    QPushButton* BotaoProxima = nullptr;
    QWebEngineView* Pagina = nullptr;
    PaginaWeb* PaginaDaWeb = nullptr;
    QPushButton* BitBtnFechar = nullptr;
};

}  // namespace quizarno::gui
