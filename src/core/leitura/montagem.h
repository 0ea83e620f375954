#pragma once
// The bank as a document reader builds it: paragraphs become lines, pictures become marks in them, and
// whatever stays out becomes a finding at its line.
//
// Paragraphs may nest (a text box inside a paragraph): a paragraph is written when it ends, so the lines
// of a text box come just before the line of the paragraph that holds it. Line numbers count the lines
// written, as the layouts see them (a line break inside a paragraph starts a new line).
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "comum/formula.h"
#include "comum/marca.h"
#include "leitura/banco_lido.h"
#include "leitura/colecao_imagens.h"
#include "leitura/formatacao_lida.h"

namespace quizarno::leitura {

class Montagem {
  public:
    // `limite`: the bytes of text the bank may grow to; past it Excedeu() says so, and the reader stops
    // (a few bytes of XML can ask for many characters: blanks by the thousand, long list labels).
    explicit Montagem(std::uint64_t limite) : limite_(limite) {}

    bool Excedeu() const;

    void AbrirParagrafo();
    // Writes the innermost open paragraph, with `rotulo` (its number and separator, Windows-1252) in front.
    void FecharParagrafo(std::string_view rotulo = {});
    // Drops the innermost open paragraph (nothing of it shown): it gives no line; its findings stand at
    // the line that comes next. Only for a paragraph that holds no picture.
    void DescartarParagrafo();
    bool Aberto() const { return profundidade_ > 0; }
    // The innermost open paragraph holds nothing yet.
    bool Vazio() const;

    // Text of the document (UTF-8): a character outside Windows-1252 becomes "&#N;"; soft hyphens are
    // dropped, and so are the control characters whose bytes delimit marks (comum/marca.h); CR and LF are
    // blanks. Outside any paragraph nothing is written.
    void Utf8(std::string_view texto);
    void Caractere(char32_t c);
    // Internal text as it is (a tab, blanks).
    void Interno(std::string_view texto);
    void QuebraDeLinha();

    // A picture at this place: its mark, or a finding when it stays out of the quiz (and still a mark, so
    // the field that held it is known). Outside any paragraph it gets a line of its own.
    // Gives the picture's index in the bank's list.
    std::size_t Figura(FiguraLida figura);
    const comum::Imagem& Imagem(std::size_t indice) const { return imagens_.Lista()[indice]; }
    // The bytes of the picture source `chave` are held already (ColecaoImagens::Conhecida).
    bool FiguraConhecida(const std::string& chave) const { return imagens_.Conhecida(chave); }

    // A formula at this place (its TeX, and whether the document shows it as display): its mark. A
    // formula that turns out alone in its paragraph is display too. Outside any paragraph it gets a line of
    // its own.
    void Formula(std::string tex, bool exibida);
    // The same for a formula read only in part: the elements its converter did not understand (their
    // text kept) are named in a warning at this place.
    void Formula(std::string tex, bool exibida, const std::vector<std::string>& estranhos);

    // The formatting of the text that follows (until the next call): the tags open over it, as
    // leitura/formatacao_lida.h tells; every tag closes where a line ends.
    void Formatar(const Formatacoes& formatacao) { desejada_ = formatacao; }

    // A finding at this place, its line set when the paragraph is written.
    void Achado(comum::Gravidade gravidade, Texto mensagem);

    // Closes what is still open and hands the bank over.
    BancoLido Concluir();

  private:
    enum class Tipo { Imagem, Formula, Achado };
    struct Pendente {
        Tipo tipo;
        std::size_t indice;
        std::size_t quebras;  // line breaks before it in its paragraph
    };
    struct Paragrafo {
        Texto texto;
        std::size_t quebras = 0;
        std::vector<Pendente> pendentes;
        TagsAbertas tags;
    };
    // Before a character: the tags made to match the formatting asked for (a blank only closes).
    void Transicao(bool branco) {
        if (branco)
            Atual().tags.AjustaFechando(Atual().texto, desejada_);
        else
            Atual().tags.Ajusta(Atual().texto, desejada_);
    }
    void FechaFormatacao() { Atual().tags.Fecha(Atual().texto); }
    Paragrafo& Atual() { return pilha_[profundidade_ - 1]; }
    const Paragrafo& Atual() const { return pilha_[profundidade_ - 1]; }
    void Sair();  // the innermost paragraph is done with

    std::vector<Paragrafo> pilha_;  // kept between paragraphs, so their buffers are reused
    std::size_t profundidade_ = 0;
    // The bytes of the open paragraphs under the innermost one, which only the innermost is written
    // to: what the limit counts is known at once, however deep text boxes nest.
    std::uint64_t abaixo_ = 0;
    std::uint64_t limite_;
    Texto saida_;
    std::size_t linhas_ = 0;
    ColecaoImagens imagens_;
    comum::Formulas formulas_;
    comum::Achados achados_;
    Formatacoes desejada_{};
};

}  // namespace quizarno::leitura
