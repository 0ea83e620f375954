/*
 * Lays out a grid of text boxes from two counts and turns their contents into an HTML table on the
 * clipboard. "&Definir" validates the counts and fills Celulas; "OK" reads the boxes back row by
 * row, adds the size, title and header options as they stand at that moment, and passes all of it
 * to GerarTabelaHtml. The controls sit in a strip with a layout, while the cells are placed by
 * coordinates from the editor's constants. The hidden Memo1 supplies the cells' look and also
 * receives the finished HTML.
 */
#include "windows/form_tabela.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "comum/estilo.h"
#include "comum/janelas.h"
#include "comum/mensagens.h"
#include "comum/teclado.h"
#include "comum/texto_qt.h"
#include "editor/tabela_html.h"

namespace quizarno::gui {

namespace {

constexpr int kAlturaFaixa = 59;

// Adds a caption in row 0 of the grid and its box right below in row 1, both in the given column.
// The buddy link ties the caption to its box. The parent `pai` owns both widgets.
QLineEdit* CaixaRotulada(const QString& nome, const QString& rotulo, const QString& texto, QWidget* pai,
                         QGridLayout& grade, int coluna) {
    auto* caixa = new QLineEdit(texto, pai);
    caixa->setObjectName(nome);
    caixa->setFixedWidth(60);
    FundoDeCaixa(*caixa);
    auto* legenda = new QLabel(rotulo, pai);
    legenda->setBuddy(caixa);
    grade.addWidget(legenda, 0, coluna);
    grade.addWidget(caixa, 1, coluna);
    return caixa;
}

}  // namespace

TFormTabela::TFormTabela(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("FormTabela"));
    setWindowTitle(QStringLiteral("Tabela"));
    PintarFundo(*this, kAzulCeu);
    AjustarATela(*this, QSize(1144, 592), QPoint(115, 47));

    auto* Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    PintarFundo(*Panel1, kVerdeDinheiro);
    // The window itself has no layout, so the strip gets a fixed place and height; the layout made
    // next only arranges what is inside it.
    Panel1->setGeometry(0, 0, 1144, kAlturaFaixa);
    auto* grade = new QGridLayout(Panel1);
    grade->setContentsMargins(8, 2, 8, 2);
    grade->setVerticalSpacing(0);

    LabeledEditQTDLinhas = CaixaRotulada(QStringLiteral("LabeledEditQTDLinhas"), QStringLiteral("Linhas"),
                                         QStringLiteral("2"), Panel1, *grade, 0);
    LabeledEditQTDColunas = CaixaRotulada(QStringLiteral("LabeledEditQTDColunas"), QStringLiteral("Colunas"),
                                          QStringLiteral("2"), Panel1, *grade, 1);

    RadioGroupTamanho = new QGroupBox(QStringLiteral("Tamanho"), Panel1);
    RadioGroupTamanho->setObjectName(QStringLiteral("RadioGroupTamanho"));
    RadioGroupTamanho->setToolTip(
        QStringLiteral("Escolha o tamanho da Tabela em relação à ocupação da tela"));
    GrupoTamanho = new QButtonGroup(RadioGroupTamanho);
    auto* tamanhos = new QGridLayout(RadioGroupTamanho);
    tamanhos->setContentsMargins(4, 0, 4, 0);
    tamanhos->setVerticalSpacing(0);
    // Each button's id is its index in kTamanhos, and "OK" passes that id on as the chosen size,
    // so the order here must match the table. The buttons form a two by two block: index 2 goes to
    // row 1, column 0.
    for (int i = 0; i < 4; ++i) {
        auto* item = new QRadioButton(ParaQString(editor::kTamanhos[i]), RadioGroupTamanho);
        item->setObjectName(QStringLiteral("Tamanho%1").arg(i));
        GrupoTamanho->addButton(item, i);
        tamanhos->addWidget(item, i / 2, i % 2);
    }
    // Starting with one button checked means a size is chosen even if the user never touches the
    // group.
    GrupoTamanho->button(0)->setChecked(true);
    grade->addWidget(RadioGroupTamanho, 0, 2, 2, 1);

    CheckBoxCabecalho = new QCheckBox(QStringLiteral("Com Cabecalho"), Panel1);
    CheckBoxCabecalho->setObjectName(QStringLiteral("CheckBoxCabecalho"));
    CheckBoxCabecalho->setToolTip(QStringLiteral("Marque para ter uma tabela com cabeçalho"));
    CheckBoxTitulo = new QCheckBox(QStringLiteral("Com Título"), Panel1);
    CheckBoxTitulo->setObjectName(QStringLiteral("CheckBoxTitulo"));
    CheckBoxTitulo->setToolTip(QStringLiteral("Marque para ter uma tabela com título"));
    grade->addWidget(CheckBoxCabecalho, 0, 3);
    grade->addWidget(CheckBoxTitulo, 1, 3);

    LabeledEditTitulo = new QLineEdit(Panel1);
    LabeledEditTitulo->setObjectName(QStringLiteral("LabeledEditTitulo"));
    LabeledEditTitulo->setFixedWidth(450);
    // Starts disabled to match the unticked title box; CheckBoxTituloClick switches it from then
    // on.
    LabeledEditTitulo->setEnabled(false);
    grade->addWidget(LabeledEditTitulo, 1, 4);

    BitBtnDefinir = new QPushButton(QStringLiteral("&Definir"), Panel1);
    BitBtnDefinir->setObjectName(QStringLiteral("BitBtnDefinir"));
    BitBtnDefinir->setToolTip(QStringLiteral("Selecione para criar a estrutura da tabela"));
    BitBtnConcluir = new QPushButton(QStringLiteral("OK"), Panel1);
    BitBtnConcluir->setObjectName(QStringLiteral("BitBtnConcluir"));
    BitBtnConcluir->setToolTip(QStringLiteral("Selecione para voltar"));
    BitBtnConcluir->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    grade->addWidget(BitBtnDefinir, 0, 5, 2, 1);
    grade->addWidget(BitBtnConcluir, 0, 6, 2, 1);
    grade->setColumnStretch(4, 1);

    // The model of a cell, never shown; the finished HTML passes through it to the clipboard.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(editor::kEsquerdaCelula, editor::kTopoCelula, editor::kLarguraCelula,
                       editor::kAlturaCelula);
    // BitBtnDefinirClick copies the wrap mode, scroll bar policies and frame set here to each
    // cell, so changing them here changes the whole grid.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVisible(false);

    connect(BitBtnDefinir, &QPushButton::clicked, this, &TFormTabela::BitBtnDefinirClick);
    connect(BitBtnConcluir, &QPushButton::clicked, this, &TFormTabela::BitBtnConcluirClick);
    // `clicked` follows the user's clicks but not setChecked, so code that ticks the box must also
    // enable the title field itself.
    connect(CheckBoxTitulo, &QCheckBox::clicked, this, &TFormTabela::CheckBoxTituloClick);
}

// The row is checked before its length is read, so an empty grid or a row out of range gives null
// without indexing the vector. The sizes are cast to int to compare with signed indexes.
QPlainTextEdit* TFormTabela::Celula(int r, int c) const {
    if (r < 0 || r >= static_cast<int>(Celulas.size()) || c < 0 || c >= static_cast<int>(Celulas[r].size())) {
        return nullptr;
    }
    return Celulas[r][c];
}

void TFormTabela::keyPressEvent(QKeyEvent* evento) {
    // Esc works as "OK", the window's cancel button.
    if (evento->key() == Qt::Key_Escape) {
        // Esc with or without modifiers takes the whole "OK" path, so it replaces the clipboard's
        // content too; it does not abandon the table.
        BitBtnConcluirClick();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void TFormTabela::BitBtnDefinirClick() {
    // The old boxes are children of the window and would stay on screen if only the pointers were
    // dropped, so they are deleted before the vector is cleared.
    for (auto& linha : Celulas) {
        for (QPlainTextEdit* celula : linha) {
            delete celula;
        }
    }
    Celulas.clear();
    const bool cabecalho = CheckBoxCabecalho->isChecked();
    const auto dimensoes = editor::LerDimensoes(TextoDaCaixaLinha(*LabeledEditQTDLinhas),
                                                TextoDaCaixaLinha(*LabeledEditQTDColunas), cabecalho);
    // The grid is already empty here, so the stored counts go to 0 to agree with it. The button
    // stays enabled, and the user can correct the counts and try again.
    if (!dimensoes) {
        QtdLinhas_ = QtdColunas_ = 0;
        Mensagem(this, ParaQString(editor::LimitesTabela()));
        return;
    }
    QtdLinhas_ = dimensoes->QtdLinhas;
    QtdColunas_ = dimensoes->QtdColunas;
    // Starts with empty rows; each is filled from left to right, so Celulas[r][c] is the box in
    // row r, column c, as Celula expects.
    Celulas.assign(static_cast<std::size_t>(QtdLinhas_), {});
    for (int r = 0; r < QtdLinhas_; ++r) {
        for (int c = 0; c < QtdColunas_; ++c) {
            auto* celula = new QPlainTextEdit(this);
            celula->setObjectName(QStringLiteral("Celula_%1_%2").arg(r).arg(c));
            // The cell in row 1, column 2 lies two column steps right of kEsquerdaCelula and one
            // row step below kTopoCelula; the first cell sits exactly where Memo1 does.
            celula->setGeometry(editor::kEsquerdaCelula + editor::kPassoColuna * c,
                                editor::kTopoCelula + editor::kPassoLinha * r, editor::kLarguraCelula,
                                editor::kAlturaCelula);
            celula->setLineWrapMode(Memo1->lineWrapMode());
            celula->setVerticalScrollBarPolicy(Memo1->verticalScrollBarPolicy());
            celula->setHorizontalScrollBarPolicy(Memo1->horizontalScrollBarPolicy());
            celula->setFrameShape(Memo1->frameShape());
            TabMudaFoco(*celula);
            // A header row gets the application's button colour as its background. The palette is
            // copied from the cell, so its other colours stay.
            if (r == 0 && cabecalho) {
                QPalette paleta = celula->palette();
                paleta.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
                celula->setPalette(paleta);
            }
            // A child made after its window is already on screen stays hidden until it is shown
            // explicitly.
            celula->show();
            Celulas[static_cast<std::size_t>(r)].push_back(celula);
        }
    }
    // Reached only after a successful layout, and this class does not enable the button again, so
    // the grid then keeps its size.
    BitBtnDefinir->setEnabled(false);
}

void TFormTabela::BitBtnConcluirClick() {
    editor::OpcoesTabela opcoes;
    // checkedId gives -1 when no button is checked; max turns that into 0, the first size, so the
    // index is never negative.
    opcoes.tamanho = std::max(0, GrupoTamanho->checkedId());
    opcoes.comTitulo = CheckBoxTitulo->isChecked();
    opcoes.titulo = TextoDaCaixaLinha(*LabeledEditTitulo);
    opcoes.comCabecalho = CheckBoxCabecalho->isChecked();
    std::vector<std::vector<cp1252::Texto>> celulas;
    // Copies the texts in grid order, row by row. If no grid was laid out, `celulas` stays empty
    // and the HTML is still generated and copied.
    for (const auto& linha : Celulas) {
        std::vector<cp1252::Texto> textos;
        for (const QPlainTextEdit* celula : linha) {
            textos.push_back(TextoDaCaixa(*celula));
        }
        celulas.push_back(std::move(textos));
    }
    // Memo1 shows the HTML selected, but the clipboard gets the text itself, so that a line break typed
    // in a cell stays CR LF.
    const cp1252::Texto html = editor::GerarTabelaHtml(celulas, opcoes);
    Memo1->setPlainText(ParaQString(html));
    Memo1->selectAll();
    QApplication::clipboard()->setText(ParaQStringCrLf(html));
    // Emitted after the clipboard is set, so a directly connected slot can already paste the
    // table, and before the window closes.
    emit TabelaCopiada();
    close();
}

// Unticking only disables the field: its text is kept, and comes back into use if the box is
// ticked again.
void TFormTabela::CheckBoxTituloClick() {
    const bool marcado = CheckBoxTitulo->isChecked();
    LabeledEditTitulo->setEnabled(marcado);
    if (marcado) {
        FundoDeCaixa(*LabeledEditTitulo);
        LabeledEditTitulo->setFocus();
    }
}

}  // namespace quizarno::gui
