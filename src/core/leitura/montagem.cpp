/*
 * Builds the bank's text from a stack of open paragraphs: text, marks and line breaks go to the
 * innermost one, which joins the output when it closes. Findings, formulas and pictures are
 * recorded at once but wait in their paragraph's pending list for a line number, because nested
 * paragraphs may still write lines ahead of it. Concluir closes what is open and moves the results
 * out, so it comes last.
 */
#include "leitura/montagem.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "cp1252/conversao.h"
#include "cp1252/texto.h"
#include "cp1252/utf8.h"
#include "leitura/mensagens.h"

namespace quizarno::leitura {

using comum::Achado;

bool Montagem::Excedeu() const {
    return saida_.size() + abaixo_ + (profundidade_ > 0 ? Atual().texto.size() : 0) > limite_;
}

void Montagem::AbrirParagrafo() {
    // The paragraph that was innermost stops growing while covered, so its size is added once here
    // and taken back in Sair.
    if (profundidade_ > 0)
        abaixo_ += Atual().texto.size();
    // Entries of closed paragraphs stay in the stack, so a new one is added only when the depth
    // exceeds any reached before.
    if (pilha_.size() == profundidade_)
        pilha_.emplace_back();
    Paragrafo& p = pilha_[profundidade_++];
    p.texto.clear();
    p.quebras = 0;
    p.pendentes.clear();
    p.tags = {};
}

void Montagem::FecharParagrafo(std::string_view rotulo) {
    if (profundidade_ == 0)
        return;
    Paragrafo& p = Atual();
    const std::size_t primeira = linhas_ + 1;
    FechaFormatacao();
    for (const Pendente& q : p.pendentes) {
        if (q.tipo == Tipo::Achado) {
            achados_[q.indice].linha = primeira + q.quebras;
        } else if (q.tipo == Tipo::Formula) {
            comum::Formula& f = formulas_[q.indice];
            f.linha = primeira + q.quebras;
            // Alone in its paragraph (formatting aside), it is shown as display.
            Texto marca;
            comum::AcrescentaMarcaFormula(marca, q.indice);
            // A label in front means the formula does not stand alone on its line, so it keeps the
            // setting it came with.
            if (rotulo.empty() &&
                cp1252::Apara(comum::SemMarcas(p.texto, comum::TipoMarca::Formatacao)) == marca)
                f.exibida = true;
        } else if (auto& imagem = imagens_.Lista()[q.indice]; imagem.linha == 0) {
            imagem.linha = primeira + q.quebras;
        }
    }
    saida_ += rotulo;
    saida_ += p.texto;
    saida_ += cp1252::kCrLf;
    linhas_ += 1 + p.quebras;
    Sair();
}

void Montagem::Sair() {
    // The paragraph uncovered is innermost again and counted directly by Excedeu, so its bytes
    // leave the sum.
    if (--profundidade_ > 0)
        abaixo_ -= Atual().texto.size();
}

void Montagem::DescartarParagrafo() {
    if (profundidade_ == 0)
        return;
    for (const Pendente& q : Atual().pendentes)
        if (q.tipo == Tipo::Achado)
            achados_[q.indice].linha = linhas_ + 1;
    Sair();
}

bool Montagem::Vazio() const {
    return profundidade_ == 0 || Atual().texto.empty();
}

void Montagem::Caractere(char32_t c) {
    // The range test precedes the cast, which would otherwise cut a code such as 0x141 down to
    // 0x41 and compare the wrong byte.
    if (profundidade_ == 0 || c == 0xAD || (c < 0x100 && comum::EhDelimitador(static_cast<char>(c))))
        return;
    if (c == '\r' || c == '\n')
        c = ' ';
    Transicao(c <= ' ');
    cp1252::AcrescentaCodigo(Atual().texto, c);
}

void Montagem::Utf8(std::string_view texto) {
    if (profundidade_ == 0)
        return;
    // Leading blanks may only close tags; the first visible character also opens the wanted ones.
    // In " ab" the blank and the "a" go singly, then "b" is appended as a run.
    Texto& t = Atual().texto;
    // Once a character that is not blank has set the tags to the formatting asked for, no other character
    // of this text changes them: the rest of its ASCII goes in whole.
    bool emDia = false;
    std::size_t i = 0;
    while (i < texto.size()) {
        if (static_cast<unsigned char>(texto[i]) >= 0x80) {
            const cp1252::CaractereUtf8 c = cp1252::LerUtf8(texto, i);
            // An invalid sequence writes nothing, but its bytes are still skipped so the loop
            // advances.
            if (c.valido)
                Caractere(c.codigo);
            i += c.bytes;
            continue;
        }
        if (!emDia) {
            const char c = texto[i++];
            emDia = static_cast<unsigned char>(c) > ' ';
            Transicao(!emDia);
            t += (c == '\r' || c == '\n') ? ' ' : c;
            continue;
        }
        std::size_t j = i;
        while (j < texto.size() && static_cast<unsigned char>(texto[j]) < 0x80 && texto[j] != '\r' &&
               texto[j] != '\n')
            ++j;
        if (j == i) {
            t += ' ';
            ++i;
            continue;
        }
        t.append(texto.data() + i, j - i);
        i = j;
    }
}

void Montagem::Interno(std::string_view texto) {
    if (profundidade_ == 0)
        return;
    Transicao(cp1252::Apara(texto).empty());
    Atual().texto += texto;
}

void Montagem::QuebraDeLinha() {
    if (profundidade_ == 0)
        return;
    // Tags close before the break, while the wanted formatting is kept, so the next visible
    // character can open them again.
    FechaFormatacao();
    Atual().texto += cp1252::kCrLf;
    ++Atual().quebras;
}

std::size_t Montagem::Figura(FiguraLida figura) {
    const bool propria = profundidade_ == 0;
    if (propria)
        AbrirParagrafo();
    const ColecaoImagens::Posta posta = imagens_.Acrescentar(std::move(figura));
    Paragrafo& p = Atual();
    comum::AcrescentaMarca(p.texto, posta.indice);
    p.pendentes.push_back({Tipo::Imagem, posta.indice, p.quebras});
    // Reported while the paragraph is still open, so that the finding shares the picture's line.
    if (!posta.motivo.empty())
        Achado(comum::Gravidade::Erro, posta.motivo);
    if (!posta.aviso.empty())
        Achado(comum::Gravidade::Aviso, posta.aviso);
    if (propria)
        FecharParagrafo();
    return posta.indice;
}

void Montagem::Formula(std::string tex, bool exibida) {
    const bool propria = profundidade_ == 0;
    if (propria)
        AbrirParagrafo();
    formulas_.push_back({std::move(tex), exibida, 0});
    Paragrafo& p = Atual();
    comum::AcrescentaMarcaFormula(p.texto, formulas_.size() - 1);
    p.pendentes.push_back({Tipo::Formula, formulas_.size() - 1, p.quebras});
    if (propria)
        FecharParagrafo();
}

void Montagem::Formula(std::string tex, bool exibida, const std::vector<std::string>& estranhos) {
    if (estranhos.empty()) {
        Formula(std::move(tex), exibida);
        return;
    }
    std::string quais;
    for (const std::string& q : estranhos)
        if (quais.find(q) == std::string::npos)
            quais += (quais.empty() ? "" : ", ") + q;
    // Built before the next call, which moves the TeX away.
    Texto mensagem = Mensagem(kFormulaEmParte, {tex, quais});
    Formula(std::move(tex), exibida);
    Achado(comum::Gravidade::Aviso, std::move(mensagem));
}

void Montagem::Achado(comum::Gravidade gravidade, Texto mensagem) {
    achados_.push_back({0, {}, gravidade, std::move(mensagem)});
    // Inside a paragraph the line is settled at closing; outside, it is the next line to be
    // written.
    if (profundidade_ > 0)
        Atual().pendentes.push_back({Tipo::Achado, achados_.size() - 1, Atual().quebras});
    else
        achados_.back().linha = linhas_ + 1;
}

BancoLido Montagem::Concluir() {
    // Closing comes before the moves, since it still appends text and sets line numbers.
    while (profundidade_ > 0)
        FecharParagrafo();
    BancoLido r;
    r.texto = std::move(saida_);
    r.imagens = std::move(imagens_.Lista());
    r.formulas = std::move(formulas_);
    r.achados = std::move(achados_);
    return r;
}

}  // namespace quizarno::leitura
