#include "import/carregamento.h"

#include "arquivo/leitura.h"
#include "cp1252/conversao.h"
#include "import/rtf.h"

namespace quizarno::import {

ArquivoCarregado CarregarArquivo(const std::string& caminho, bool bytesExatos) {
    arquivo::Lido lido = arquivo::LerBytes(caminho);
    if (!lido.bytes)
        return {std::nullopt, cp1252::DeUtf8(lido.erro)};
    const std::string& bytes = *lido.bytes;
    if (EhRtf(bytes))
        return {RtfParaTexto(bytes), {}};
    // A text file holds no NUL byte in any encoding read here but UTF-16: such a file is not a bank.
    const auto codificacao = cp1252::Detecta(bytes);
    const bool utf16 =
        codificacao == cp1252::Codificacao::Utf16LE || codificacao == cp1252::Codificacao::Utf16BE;
    if (bytes.find('\0') != std::string::npos && (bytesExatos || !utf16))
        return {std::nullopt, cp1252::DeUtf8("não foi possível ler o arquivo \"" + caminho +
                                             "\": o arquivo não é texto (contém bytes nulos)")};
    // Bytes already in the internal form are taken as they are, without a copy of the whole bank.
    if (bytesExatos || codificacao == cp1252::Codificacao::Windows1252)
        return {std::move(*lido.bytes), {}};
    return {cp1252::DeEntrada(bytes), {}};
}

}  // namespace quizarno::import
