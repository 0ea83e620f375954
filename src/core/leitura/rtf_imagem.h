#pragma once
// The pictures of an RTF file: each \pict group's data (hexadecimal digits, or \binN raw bytes) becomes a
// picture of the bank, and its mark stands in the text where the group stood. \pngblip and \jpegblip
// pictures are kept; any other kind (\wmetafile, \emfblip, a device-independent bitmap) is named in a
// finding instead, as the reader of documents does. The limits of every reader hold (colecao_imagens.h): a
// picture past 64 MB is read through without being kept, and the same picture drawn again is one.
#include <cstddef>
#include <string_view>
#include <vector>

#include "comum/achado.h"
#include "comum/imagem.h"
#include "cp1252/texto.h"
#include "leitura/colecao_imagens.h"

namespace quizarno::leitura {

using comum::Achados;
using comum::Imagens;

using cp1252::Texto;

class FigurasRtf {
  public:
    // `inicio` is just after the \pict control word, inside its group. Reads the group up to its closing
    // brace, appends the picture's mark to `saida`, and gives the position of that brace (or the end).
    std::size_t Ler(std::string_view rtf, std::size_t inicio, Texto& saida);

    // A warning about the picture just read (a formula editor's object shown as its picture), at its line.
    void Aviso(Texto mensagem);
    const std::string& NomeDaUltima() const { return colecao_.Lista()[lugares_.back().imagem].nome; }
    bool Vazia() const { return lugares_.empty(); }

    // Sets the line of each picture and finding from where its mark stands in `texto` (the whole text
    // read), and hands them over. Any other 0x81 byte of `texto` (the file's own: a character Windows-1252
    // leaves undefined) is dropped, so that only the pictures' marks remain.
    void Concluir(Texto& texto, Imagens& imagens, Achados& achados);

  private:
    struct Lugar {
        std::size_t posicao;  // of the mark in the text
        std::size_t imagem;
        Texto motivo;  // when the picture stays out of the quiz
        Texto aviso;   // about a picture that goes (an SVG made safe, a formula editor's object)
    };
    leitura::ColecaoImagens colecao_;
    std::vector<Lugar> lugares_;
};

}  // namespace quizarno::leitura
