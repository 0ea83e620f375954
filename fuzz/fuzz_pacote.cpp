// The document reader takes any bytes and ends within its limits. A file as it comes (zip, OLE, flat
// ODF, RTF with pictures); or, by the first byte, the fuzzer's bytes as one XML part of a valid package
// built in memory: word/document.xml, word/numbering.xml, or an .odt's content.xml. Whatever is read,
// each mark in the text names a picture of the list, and the pictures' names are unique file names.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "invariantes.h"
#include "leitura/documento.h"
#include "leitura/rtf.h"
#include "leitura/zip_em_memoria.h"

namespace {

using namespace quizarno;

// Docx appends the last word of each relationship type to this prefix: "officeDocument",
// "numbering" or "image".
const std::string kTipo = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
// The length is given because the bytes hold NULs: built from the pointer alone, the string would
// end at the first one, after 8 bytes instead of 24.
const std::string kPng("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x18\0\0\0\x10", 24);

// Either argument may be the fuzzer's raw bytes; the relationships around them stay valid, so the
// reader can get as far as the fuzzed part. A fuzzed document can name rId1, a picture stored in
// the package, or rId2, an external target with no entry here.
std::string Docx(std::string documento, std::string numeracao) {
    return leitura::ZipEmMemoria({
        {"_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="r1" Type=")" +
             kTipo + R"(officeDocument" Target="word/document.xml"/></Relationships>)"},
        {"word/_rels/document.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rNum" Type=")" +
             kTipo + R"(numbering" Target="numbering.xml"/><Relationship Id="rId1" Type=")" + kTipo +
             R"(image" Target="media/a.png"/><Relationship Id="rId2" Type=")" + kTipo +
             R"(image" Target="https://x/y.png" TargetMode="External"/></Relationships>)"},
        {"word/document.xml", std::move(documento)},
        {"word/numbering.xml", std::move(numeracao)},
        {"word/media/a.png", kPng},
    });
}

const std::string kW = R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";
// Stands in when the numbering is fuzzed: one paragraph with text at level 0 of list 1 and an
// empty one at level 1 of list 2. It must stay below kW, since these strings are initialised in
// order.
const std::string kDocumento =
    "<w:document " + kW +
    "><w:body><w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId "
    "w:val=\"1\"/></w:numPr></w:pPr><w:r><w:t>a</w:t>"
    "</w:r></w:p><w:p><w:pPr><w:numPr><w:ilvl w:val=\"1\"/><w:numId w:val=\"2\"/></w:numPr></w:pPr></w:p>"
    "</w:body></w:document>";
// Goes with a fuzzed document, and defines only list 1, level 0: lower-case letters in the form
// "%1)", so "a)" for the first item. A document that names another list or level finds no
// definition.
const std::string kNumeracao =
    "<w:numbering " + kW +
    "><w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"lowerLetter\"/>"
    "<w:lvlText w:val=\"%1)\"/></w:lvl></w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId "
    "w:val=\"1\"/></w:num></w:numbering>";

void Confere(const std::string& texto, const comum::Imagens& imagens) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != comum::kMarcaImagem)
            continue;
        // At most 11 digits are read, which a 64-bit n holds. A longer run leaves j on a digit, so
        // the next check fails. For mark, "12", mark at i = 0, j ends at 3 with n = 12.
        std::size_t j = i + 1, n = 0;
        while (j < texto.size() && texto[j] >= '0' && texto[j] <= '9' && j - i < 12)
            n = n * 10 + static_cast<std::size_t>(texto[j++] - '0');
        // The first condition rejects two marks with no digit between them; the bound on j has to
        // come before texto[j] is read.
        fuzz::Exige(j > i + 1 && j < texto.size() && texto[j] == comum::kMarcaImagem, "a mark is whole");
        fuzz::Exige(n < imagens.size(), "a mark names a picture of the list");
        // Continues after the closing mark, which would otherwise be taken for the opening of
        // another.
        i = j;
    }
    std::set<std::string> nomes;
    for (const comum::Imagem& im : imagens) {
        // The empty name needs its own test, because find_first_not_of also gives npos for it.
        fuzz::Exige(
            !im.nome.empty() &&
                im.nome.find_first_not_of(
                    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-") == std::string::npos,
            "a picture's name is a plain file name");
        // The insertion reports false for a name already in the set; names differing only in case
        // count as different.
        fuzz::Exige(nomes.insert(im.nome).second, "picture names are unique");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    // Tested first, since "{" would otherwise serve as a selector byte below and be cut off.
    if (bytes.starts_with("{\\rtf")) {
        const leitura::RtfLido r = leitura::LerRtf(bytes);
        Confere(r.texto, r.imagens);
        return 0;
    }
    leitura::LimitesPacote limites;
    limites.porEntrada = 4 << 20;  // the fuzzer's memory is the bound here, not the program's
    limites.total = 16 << 20;
    std::string pacote;
    // Empty input has to take this branch: the other one reads dados[0] and calls substr(1), which
    // throws on an empty view.
    if (bytes.starts_with("PK") || bytes.starts_with("\xD0\xCF") || bytes.starts_with("<") || tamanho == 0) {
        pacote = std::string(bytes);
    } else {
        const std::string xml(bytes.substr(1));
        // The selector byte is not part of the XML: "a" is 97, and 97 % 3 = 1, so the bytes after
        // it become the numbering part.
        switch (dados[0] % 3) {
            case 0:
                pacote = Docx(xml, kNumeracao);
                break;
            case 1:
                pacote = Docx(kDocumento, xml);
                break;
            default:
                pacote = leitura::ZipEmMemoria({{"mimetype", "application/vnd.oasis.opendocument.text"},
                                                {"content.xml", xml},
                                                {"Pictures/a.png", kPng}});
        }
    }
    const leitura::BancoLido b = leitura::LerDocumento(pacote, limites);
    // The two sides differ only when exactly one of text and cause is there; both together or
    // neither fails.
    fuzz::Exige(b.texto.has_value() != !b.causa.empty(), "either lines or a cause");
    if (b.texto)
        Confere(*b.texto, b.imagens);
    return 0;
}
