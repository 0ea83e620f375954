// The commands of the main window that run the editor's core: the enabling rule, the assembly and the
// markup toggle. The boxes reach the core and come back through comum/texto_qt.h.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <utility>

#include "app/form_gera_quizarno.h"
#include "comum/caixa_com_imagens.h"
#include "comum/dialogos.h"
#include "comum/mensagens.h"
#include "comum/texto_qt.h"
#include "editor/adicionar.h"
#include "editor/dialogos.h"
#include "editor/imagens.h"

namespace quizarno::gui {

namespace {

// The editor's boxes as the window's modal message boxes.
class DialogosDaJanela final : public editor::Dialogos {
  public:
    explicit DialogosDaJanela(QWidget* pai) : pai_(pai) {}
    void Mensagem(std::string_view texto) override { gui::Mensagem(pai_, ParaQString(texto)); }
    void Informacao(std::string_view texto) override { gui::Informar(pai_, ParaQString(texto)); }
    bool Confirmar(std::string_view texto) override { return gui::Confirmar(pai_, ParaQString(texto)); }

  private:
    QWidget* pai_;
};

}  // namespace

void TFormGeraQuizarno::ParaEstado() {
    Estado_.numero = TextoDaCaixaLinha(*LabeledEditCodigo);
    Estado_.disciplina = TextoDaCaixaLinha(*LabeledEditDisciplina);
    // The boxes show each picture as its thumbnail, read as its label; the core works on its mark.
    Estado_.texto = editor::RotulosParaMarcas(Estado_, RichEditTexto->TextoComRotulos());
    Estado_.alternativas = editor::RotulosParaMarcas(Estado_, RichEditA->TextoComRotulos());
    Estado_.feedback = editor::RotulosParaMarcas(Estado_, RichEditFeedBack->TextoComRotulos());
    Estado_.gabarito = IndiceGabarito();
}

void TFormGeraQuizarno::DoEstado() {
    DevolverTexto(*LabeledEditCodigo, Estado_.numero);
    DevolverTexto(*LabeledEditDisciplina, Estado_.disciplina);
    // The core only ever empties the three text boxes (after an addition); a question that is not added
    // leaves them as typed, pictures and undo history included. Emptying is one step Ctrl+Z takes back.
    // Each change runs the enabling rule with the answer key still as it was, as the boxes' own changes do.
    for (const auto& [caixa, texto] :
         {std::pair{RichEditTexto, &Estado_.texto}, std::pair{RichEditFeedBack, &Estado_.feedback},
          std::pair{RichEditA, &Estado_.alternativas}}) {
        if (texto->empty() && !caixa->document()->isEmpty()) {
            QTextCursor tudo(caixa->document());
            tudo.select(QTextCursor::Document);
            tudo.removeSelectedText();
        }
    }
    LabelMsg->setText(ParaQString(Estado_.LabelMsg));
    SelecionarGabarito(Estado_.gabarito);
}

void TFormGeraQuizarno::AtualizarBotaoAdicionar() {
    editor::Editor caixas;
    caixas.texto = TextoDaCaixa(*RichEditTexto);
    caixas.alternativas = TextoDaCaixa(*RichEditA);
    caixas.gabarito = IndiceGabarito();
    BitBtnAdicionar->setEnabled(editor::PodeAdicionar(caixas));
}

void TFormGeraQuizarno::BitBtnAdicionarClick() {
    ParaEstado();
    DialogosDaJanela dialogos(this);
    const auto bloco = editor::ClicarAdicionar(Estado_, dialogos);
    if (bloco) {
        // The block and its three empty lines go to the end of the invisible buffer.
        RichEditSalvar->setPlainText(ParaQString(Estado_.saida));
        ++Adicionadas_;
    }
    DoEstado();
    RichEditTexto->setFocus();
}

void TFormGeraQuizarno::InserirImagem(QTextEdit& caixa) {
    const QString caminho = EscolherArquivoParaAbrir(this, {}, ParaQString(editor::kFiltroImagens),
                                                     QStringLiteral("editor/imagem"));
    if (!caminho.isEmpty()) {
        InserirImagem(caixa, caminho);
    }
}

void TFormGeraQuizarno::InserirImagem(QTextEdit& caixa, const QString& caminho) {
    const editor::ImagemInserida r = editor::InserirImagem(Estado_, QFile::encodeName(caminho).toStdString());
    if (!r.indice) {
        gui::Mensagem(this, ParaQString(r.erro));
        return;
    }
    const comum::Imagem& imagem = Estado_.imagens.at(*r.indice);
    if (auto* comImagens = qobject_cast<CaixaComImagens*>(&caixa)) {
        comImagens->InserirImagem(QString::fromStdString(imagem.nome),
                                  QByteArray::fromStdString(imagem.bytes));
    } else {
        QTextCursor cursor = caixa.textCursor();
        cursor.insertText(ParaQString(editor::RotuloDaImagem(Estado_, *r.indice)));
        caixa.setTextCursor(cursor);
    }
    caixa.setFocus();
}

void TFormGeraQuizarno::Label3Click() {
    AlternarMarcacao(editor::kMarcacoes[0]);
}
void TFormGeraQuizarno::Label6Click() {
    AlternarMarcacao(editor::kMarcacoes[1]);
}
void TFormGeraQuizarno::Label7Click() {
    AlternarMarcacao(editor::kMarcacoes[2]);
}

void TFormGeraQuizarno::AlternarMarcacao(const editor::Marcacao& marcacao) {
    QTextCursor cursor = RichEditFeedBack->textCursor();
    // With nothing selected the command does nothing and leaves the clipboard alone.
    if (!cursor.hasSelection()) {
        return;
    }
    QTextCharFormat formato;
    {
        QTextCursor primeiro(RichEditFeedBack->document());
        primeiro.setPosition(cursor.selectionStart());
        primeiro.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        formato = primeiro.charFormat();
    }
    bool atributo = false;
    switch (marcacao.atributo) {
        case editor::Atributo::Negrito:
            atributo = formato.fontWeight() >= QFont::Bold;
            break;
        case editor::Atributo::Italico:
            atributo = formato.fontItalic();
            break;
        case editor::Atributo::Sublinhado:
            atributo = formato.fontUnderline();
            break;
    }

    RichEditFeedBack->copy();
    QString copiado = QApplication::clipboard()->text();
    // The clipboard's line breaks are the box's paragraph separators.
    copiado.replace(u'\n', QChar(QChar::ParagraphSeparator));

    const QString texto = RichEditFeedBack->document()->toRawText();
    editor::CaixaFeedback<char16_t> caixa{
        texto.toStdU16String(), static_cast<std::size_t>(cursor.selectionStart()),
        static_cast<std::size_t>(cursor.selectionEnd() - cursor.selectionStart()), atributo};
    const std::u16string copia = copiado.toStdU16String();
    const auto novo = editor::Alternar(marcacao, caixa, std::u16string_view(copia));
    if (novo == caixa) {
        return;
    }
    QString novoTexto = QString::fromStdU16String(novo.texto);
    novoTexto.replace(QChar(QChar::ParagraphSeparator), u'\n');
    // Setting the text drops every character attribute of the box (Qt would otherwise carry the format
    // at the cursor over to the whole new text).
    RichEditFeedBack->setCurrentCharFormat(QTextCharFormat());
    RichEditFeedBack->setPlainText(novoTexto);
    QTextCursor todo(RichEditFeedBack->document());
    todo.select(QTextCursor::Document);
    todo.setCharFormat(QTextCharFormat());

    QTextCursor selecao(RichEditFeedBack->document());
    selecao.setPosition(static_cast<int>(novo.inicio));
    selecao.setPosition(static_cast<int>(novo.inicio + novo.tamanho), QTextCursor::KeepAnchor);
    QTextCharFormat marca;
    switch (marcacao.atributo) {
        case editor::Atributo::Negrito:
            marca.setFontWeight(novo.atributo ? QFont::Bold : QFont::Normal);
            break;
        case editor::Atributo::Italico:
            marca.setFontItalic(novo.atributo);
            break;
        case editor::Atributo::Sublinhado:
            marca.setFontUnderline(novo.atributo);
            break;
    }
    selecao.mergeCharFormat(marca);
    RichEditFeedBack->setTextCursor(selecao);
}

}  // namespace quizarno::gui
