/*
 * Builds one bank in two forms at once, in memory. A single loop creates the strings of a question
 * and appends them both to the text and, through Paragrafo, which escapes them with Xml, to the
 * document body. The same loop collects a list definition per question, and the parts are zipped
 * once it ends. The benchmark in documentos.cpp stops if the two forms load as different texts, so
 * a change to one side needs its counterpart on the other.
 */
#pragma once
// A "Padrão" bank saved as .docx as Word saves it, beside the same bank as plain text: the alternatives an
// automatically numbered list (one restarted numbering instance per question) and every paragraph in runs
// with their formatting, revision ids and all. For the benchmarks of documents.
#include <string>
#include <string_view>

#include "cp1252/conversao.h"
#include "leitura/zip_em_memoria.h"
#include "texto_exame.h"

namespace quizarno::bench {

// Escaping byte by byte after the conversion is sound because the bytes of a multi-byte UTF-8
// character are all 0x80 or above and cannot equal "<", ">" or "&". Quotes stay as they are, so
// the result fits element text but not an attribute value.
inline std::string Xml(std::string_view cp1252) {
    std::string r;
    for (const char c : cp1252::ParaUtf8(cp1252)) {
        if (c == '<')
            r += "&lt;";
        else if (c == '>')
            r += "&gt;";
        else if (c == '&')
            r += "&amp;";
        else
            r += c;
    }
    return r;
}

// A paragraph as Word writes it: revision ids, properties, and the text in two runs.
inline std::string Paragrafo(std::string_view texto, int numId = 0) {
    const std::string props =
        R"(<w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:cs="Arial"/><w:sz w:val="24"/></w:rPr>)";
    std::string p = R"(<w:p w:rsidR="00A1B2C3" w:rsidRDefault="00A1B2C3" w:rsidP="00D4E5F6"><w:pPr>)";
    // Zero means a paragraph outside any list; list numbers therefore start at 1, as the question
    // numbers do.
    if (numId > 0)
        p += R"(<w:pStyle w:val="PargrafodaLista"/><w:numPr><w:ilvl w:val="0"/><w:numId w:val=")" +
             std::to_string(numId) + R"("/></w:numPr>)";
    p +=
        R"(<w:spacing w:after="0" w:line="240" w:lineRule="auto"/><w:jc w:val="both"/>)" + props + "</w:pPr>";
    // Cuts at the first space from the middle on: "f<*> ab cd" (10 bytes, searched from 5) gives
    // "f<*> ab" and " cd". The space opens the second run, hence xml:space="preserve". With no
    // such space, as in "B)<**>", the whole text is one run, and an empty text gives a paragraph
    // without runs.
    const std::size_t meio = texto.find(' ', texto.size() / 2);
    for (const std::string_view parte :
         {texto.substr(0, meio), meio == std::string_view::npos ? "" : texto.substr(meio)})
        if (!parte.empty())
            p += R"(<w:r w:rsidRPr="00D4E5F6">)" + props + R"(<w:t xml:space="preserve">)" + Xml(parte) +
                 "</w:t></w:r>";
    return p + "</w:p>";
}

struct BancoDocx {
    std::string texto, docx;
    std::size_t documento = 0;  // bytes of word/document.xml
};

inline BancoDocx GerarBancoDocx(int questoes) {
    const std::string tipo = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const std::string w = R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";
    std::string texto, corpo, nums;
    const char letras[] = "abcd";
    for (int q = 1; q <= questoes; ++q) {
        const auto u = static_cast<unsigned>(q);
        const std::string cabeca = std::to_string(q) + ")<*> " + TextoDeExame(320, u);
        // The key rotates with the question number: B for 1, C for 2, D for 3, A for 4.
        const std::string chave = std::string(1, static_cast<char>('A' + q % 4)) + ")<**>";
        const std::string explicacao = "f<*> " + TextoDeExame(450, u + 7) + " f<**>";
        texto += cabeca + "\r\n" + chave + "\r\n";
        corpo += Paragrafo(cabeca) + Paragrafo(chave);
        for (int a = 0; a < 4; ++a) {
            // The second argument differs for every alternative in the bank: question 1 uses 4 to
            // 7, question 2 uses 8 to 11.
            const std::string alternativa = TextoDeExame(90, u * 4 + static_cast<unsigned>(a));
            texto += std::string(1, letras[a]) + ") " + alternativa + "\r\n";
            // The letter goes into the plain text but not here: in the document it comes from list
            // q, so typing it too would double it.
            corpo += Paragrafo(alternativa, q);
        }
        // The second line break leaves an empty line, matched by the empty paragraph below.
        texto += explicacao + "\r\n\r\n";
        corpo += Paragrafo(explicacao) + Paragrafo("");
        // All lists share abstract definition 1, so without the start override the count would run
        // on and question 2 would begin at "e)".
        nums +=
            R"(<w:num w:numId=")" + std::to_string(q) +
            R"("><w:abstractNumId w:val="1"/><w:lvlOverride w:ilvl="0"><w:startOverride w:val="1"/></w:lvlOverride></w:num>)";
    }
    // Lower-case letter, "%1)" and a space as suffix together yield "a) ", exactly the prefix
    // written in the text. The x in the raw string's delimiter is needed because the content
    // itself holds a parenthesis followed by a quote.
    const std::string numeracao =
        "<w:numbering " + w +
        R"(><w:abstractNum w:abstractNumId="1"><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="lowerLetter"/>)"
        R"x(<w:lvlText w:val="%1)"/><w:suff w:val="space"/></w:lvl></w:abstractNum>)x" +
        nums + "</w:numbering>";
    const std::string estilos =
        "<w:styles " + w +
        R"(><w:style w:type="paragraph" w:default="1" w:styleId="Normal"/>)"
        R"(<w:style w:type="paragraph" w:styleId="PargrafodaLista"><w:basedOn w:val="Normal"/></w:style></w:styles>)";
    std::string documento = "<w:document " + w + "><w:body>" + corpo + "</w:body></w:document>";
    // Taken before the string is moved into the zip's list below; it is the size of the XML
    // itself, not of its zip entry.
    const std::size_t tamanhoDocumento = documento.size();
    const std::string docx = leitura::ZipEmMemoria({
        {"[Content_Types].xml",
         R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/></Types>)"},
        {"_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type=")" +
             tipo + R"(officeDocument" Target="word/document.xml"/></Relationships>)"},
        {"word/_rels/document.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type=")" +
             tipo + R"(numbering" Target="numbering.xml"/><Relationship Id="r2" Type=")" + tipo +
             R"(styles" Target="styles.xml"/></Relationships>)"},
        {"word/document.xml", std::move(documento)},
        {"word/numbering.xml", numeracao},
        {"word/styles.xml", estilos},
    });
    return {texto, docx, tamanhoDocumento};
}

}  // namespace quizarno::bench
