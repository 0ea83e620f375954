#pragma once
// Documents made in the tests: a .docx or an .odt of a few parts built in memory, and what a reader gave
// shown as readable lines.
#include <string>
#include <string_view>

#include "comum/marca.h"
#include "cp1252/conversao.h"
#include "leitura/banco_lido.h"
#include "leitura/documento.h"
#include "leitura/zip_em_memoria.h"

namespace quizarno::leitura::teste {

inline constexpr std::string_view kEspacosW =
    R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
    R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" )"
    R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
    R"(xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" )"
    R"(xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006")";

// A .docx whose body is `corpo` (WordprocessingML with the prefixes of kEspacosW), with numbering.xml and
// styles.xml holding `numeracao` and `estilos` (inside their root elements) when given, plus `extra` parts
// and `relacoes` (Relationship elements of the main document).
inline std::string Docx(std::string_view corpo, std::string_view numeracao = {},
                        std::string_view estilos = {}, Partes extra = {}, std::string_view relacoes = {}) {
    const std::string tipo = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    std::string rels =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    if (!numeracao.empty())
        rels += R"(<Relationship Id="rNum" Type=")" + tipo + R"(numbering" Target="numbering.xml"/>)";
    if (!estilos.empty())
        rels += R"(<Relationship Id="rEst" Type=")" + tipo + R"(styles" Target="styles.xml"/>)";
    rels += std::string(relacoes) + "</Relationships>";
    Partes p = {
        {"_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="r1" Type=")" +
             tipo + R"(officeDocument" Target="word/document.xml"/></Relationships>)"},
        {"word/document.xml", "<w:document " + std::string(kEspacosW) + "><w:body>" + std::string(corpo) +
                                  "</w:body></w:document>"},
        {"word/_rels/document.xml.rels", rels},
    };
    if (!numeracao.empty())
        p.emplace_back("word/numbering.xml", "<w:numbering " + std::string(kEspacosW) + ">" +
                                                 std::string(numeracao) + "</w:numbering>");
    if (!estilos.empty())
        p.emplace_back("word/styles.xml",
                       "<w:styles " + std::string(kEspacosW) + ">" + std::string(estilos) + "</w:styles>");
    for (auto& parte : extra)
        p.push_back(std::move(parte));
    return ZipEmMemoria(p);
}

inline constexpr std::string_view kEspacosOdf =
    R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
    R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
    R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
    R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
    R"(xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" )"
    R"(xmlns:xlink="http://www.w3.org/1999/xlink")";

// A flat OpenDocument text with `estilos` in office:automatic-styles and `corpo` in office:text.
inline std::string Fodt(std::string_view corpo, std::string_view estilos = {}) {
    return "<?xml version=\"1.0\"?><office:document " + std::string(kEspacosOdf) +
           " office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:automatic-styles>" +
           std::string(estilos) + "</office:automatic-styles><office:body><office:text>" +
           std::string(corpo) + "</office:text></office:body></office:document>";
}

// The same as an .odt package (content.xml holding it all).
inline std::string Odt(std::string_view corpo, std::string_view estilos = {}, Partes extra = {}) {
    std::string conteudo = Fodt(corpo, estilos);
    const std::string de = "office:document ", para = "office:document-content ";
    conteudo.replace(conteudo.find(de), de.size(), para);
    conteudo.replace(conteudo.rfind("office:document>"), 16, "office:document-content>");
    Partes p = {{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", conteudo}};
    for (auto& parte : extra)
        p.push_back(std::move(parte));
    return ZipEmMemoria(p);
}

// The reader's text as UTF-8 with LF line ends, each picture mark shown as "@N@", each formula's as "$N$",
// each formatting mark as its tag ("<b>", "</b>").
inline std::string Legivel(std::string_view texto) {
    std::string r;
    for (std::size_t i = 0; i < texto.size();) {
        const auto m = comum::MarcaEm(texto, i);
        if (m && m->tipo == comum::TipoMarca::Formatacao) {
            r += (m->numero % 2 ? "</" : "<") + std::string(comum::kTagsFormatacao[m->numero / 2 % 6]) + ">";
            i += m->tamanho;
            continue;
        }
        const char c = texto[i++];
        if (c == '\x81')
            r += '@';
        else if (c == '\x8D')
            r += '$';
        else if (c != '\r')
            r += c;
    }
    return cp1252::ParaUtf8(r);
}

inline std::string Legivel(const BancoLido& b) {
    return b.texto ? Legivel(*b.texto) : "RECUSADO: " + cp1252::ParaUtf8(b.causa);
}

}  // namespace quizarno::leitura::teste
