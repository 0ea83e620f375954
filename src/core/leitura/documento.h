#pragma once
// A bank saved in a word processor's own format, told by its content (never by its name) and read into
// the bank's lines: a .docx or .odt package, or a flat OpenDocument text. An old binary .doc, or any
// document encrypted with a password (both begin with the OLE header D0 CF 11 E0), is refused with the
// advice to save the bank in a format that is read.
#include <string_view>

#include "leitura/banco_lido.h"
#include "leitura/limites.h"

namespace quizarno::leitura {

enum class TipoDocumento {
    Nenhum,    // not a word processor's document: plain text or RTF, read elsewhere
    Pacote,    // a zip: .docx, .odt (or another package, refused)
    OdfPlano,  // a flat OpenDocument file (.fodt)
    Ole,       // an OLE compound file: .doc, or an encrypted .docx
};

TipoDocumento TipoDeDocumento(std::string_view bytes);

// Reads a document whose type is not Nenhum.
BancoLido LerDocumento(std::string_view bytes, const LimitesPacote& limites = {});

}  // namespace quizarno::leitura
