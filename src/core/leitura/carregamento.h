#pragma once
// Loading a question bank from a file into internal text, told by its content, never by its name: a
// .docx or .odt document (also a flat .fodt), an RTF file, or plain text in UTF-8, UTF-16 or
// Windows-1252. An old binary .doc or an encrypted document is refused with the advice to save the bank
// in a format that is read.
#include <atomic>
#include <optional>
#include <string>

#include "comum/achado.h"
#include "comum/formula.h"
#include "comum/imagem.h"
#include "cp1252/texto.h"
#include "leitura/limites.h"

namespace quizarno::leitura {

using comum::Achados;
using comum::Imagens;

using cp1252::Texto;

struct OpcoesCarregamento {
    // A text file's bytes taken as Windows-1252 as they are, without detecting UTF-8 or UTF-16.
    bool bytesExatos = false;
    // Keep each picture's, formula's and formatting's mark (comum/marca.h) where it stood, and replace
    // an HTML bank's
    // <img src="…"> of a file in the bank's folder by its mark (imagens_html.h). Only a writer that
    // embeds the pictures may ask for this; without it the text holds no mark (a formula is left as its
    // TeX between "\(" and "\)"), and each picture that could have gone into the quiz is named in a
    // finding.
    bool comImagens = false;
    leitura::LimitesPacote limites;  // for .docx and .odt packages, and each picture file
    // Where an HTML bank's pictures are looked for (with `comImagens`); absent: nowhere, each such picture
    // then stays out with a finding. CarregarArquivo takes the file's own folder when this is absent.
    std::optional<std::string> pasta;
    // Read between the steps of reading and decoding (and while the bytes come in): once set, the
    // loading ends with ArquivoCarregado::parado and no text. May be null.
    const std::atomic<bool>* parar = nullptr;
};

struct ArquivoCarregado {
    std::optional<Texto> texto;  // the bank's lines (Windows-1252), absent when it could not be read
    std::string erro;            // otherwise a Portuguese message naming the file and the cause
    Imagens imagens;             // the pictures met, by the index their marks carry
    comum::Formulas formulas;    // the formulas met, likewise
    Achados achados;             // what the reader dropped or refused, each at its line (the paragraph
                                 // of a .docx or .odt, counted as the layouts see the lines), in order
    bool parado = false;         // the stop flag ended the loading (no text, no message)
};

// A .docx, .odt or .fodt gives its paragraphs as lines (leitura/documento.h); a Rich Text Format file the
// text it displays (rtf.h); any other file is decoded as UTF-8, UTF-16 or Windows-1252
// (cp1252::DeEntrada), or taken byte for byte when `bytesExatos`.
ArquivoCarregado CarregarArquivo(const std::string& caminho, const OpcoesCarregamento& opcoes);

// A bank's bytes already read; `nome` names them in messages.
ArquivoCarregado CarregarBytes(std::string bytes, const std::string& nome, const OpcoesCarregamento& opcoes);

// The same without pictures' marks (OpcoesCarregamento's defaults).
ArquivoCarregado CarregarArquivo(const std::string& caminho, bool bytesExatos = false);

}  // namespace quizarno::leitura
