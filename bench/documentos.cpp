// A bank saved as .docx against the same bank as plain text: 2,000 "Padrão" questions, the alternatives
// an automatically numbered list (one restarted numbering instance per question, as a word processor
// saves it) and every paragraph in runs with their formatting, as Word writes them. Prints the time to
// read each file into the bank's lines and to import it whole, best of several runs, and the ratios
// (the goal: the .docx within 3 times the text's time).
// Usage: documentos [QUESTOES] (default 2000)
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cp1252/conversao.h"
#include "importacao/execucao.h"
#include "importacao/layouts.h"
#include "leitura/carregamento.h"
#include "leitura/zip_em_memoria.h"
#include "texto_exame.h"

namespace {

using namespace quizarno;

std::string Xml(std::string_view cp1252) {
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
std::string Paragrafo(std::string_view texto, int numId = 0) {
    const std::string props =
        R"(<w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:cs="Arial"/><w:sz w:val="24"/></w:rPr>)";
    std::string p = R"(<w:p w:rsidR="00A1B2C3" w:rsidRDefault="00A1B2C3" w:rsidP="00D4E5F6"><w:pPr>)";
    if (numId > 0)
        p += R"(<w:pStyle w:val="PargrafodaLista"/><w:numPr><w:ilvl w:val="0"/><w:numId w:val=")" +
             std::to_string(numId) + R"("/></w:numPr>)";
    p +=
        R"(<w:spacing w:after="0" w:line="240" w:lineRule="auto"/><w:jc w:val="both"/>)" + props + "</w:pPr>";
    const std::size_t meio = texto.find(' ', texto.size() / 2);
    for (const std::string_view parte :
         {texto.substr(0, meio), meio == std::string_view::npos ? "" : texto.substr(meio)})
        if (!parte.empty())
            p += R"(<w:r w:rsidRPr="00D4E5F6">)" + props + R"(<w:t xml:space="preserve">)" + Xml(parte) +
                 "</w:t></w:r>";
    return p + "</w:p>";
}

struct Bancos {
    std::string texto, docx;
    std::size_t documento = 0;  // bytes of word/document.xml
};

Bancos Gerar(int questoes) {
    const std::string tipo = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const std::string w = R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";
    std::string texto, corpo, nums;
    const char letras[] = "abcd";
    for (int q = 1; q <= questoes; ++q) {
        const auto u = static_cast<unsigned>(q);
        const std::string cabeca = std::to_string(q) + ")<*> " + bench::TextoDeExame(320, u);
        const std::string chave = std::string(1, static_cast<char>('A' + q % 4)) + ")<**>";
        const std::string explicacao = "f<*> " + bench::TextoDeExame(450, u + 7) + " f<**>";
        texto += cabeca + "\r\n" + chave + "\r\n";
        corpo += Paragrafo(cabeca) + Paragrafo(chave);
        for (int a = 0; a < 4; ++a) {
            const std::string alternativa = bench::TextoDeExame(90, u * 4 + static_cast<unsigned>(a));
            texto += std::string(1, letras[a]) + ") " + alternativa + "\r\n";
            corpo += Paragrafo(alternativa, q);
        }
        texto += explicacao + "\r\n\r\n";
        corpo += Paragrafo(explicacao) + Paragrafo("");
        nums +=
            R"(<w:num w:numId=")" + std::to_string(q) +
            R"("><w:abstractNumId w:val="1"/><w:lvlOverride w:ilvl="0"><w:startOverride w:val="1"/></w:lvlOverride></w:num>)";
    }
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

// The processor time this process has used, in milliseconds: on a machine shared with other work it
// varies far less than the clock on the wall.
double Cpu() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The best of `vezes` runs of each of two tasks, taken in turns so both see the same machine.
template <typename A, typename B>
std::pair<double, double> Melhores(int vezes, A&& a, B&& b) {
    double ma = 1e300, mb = 1e300;
    for (int i = 0; i < vezes; ++i) {
        double t0 = Cpu();
        a();
        ma = std::min(ma, Cpu() - t0);
        t0 = Cpu();
        b();
        mb = std::min(mb, Cpu() - t0);
    }
    return {ma, mb};
}

}  // namespace

int main(int argc, char** argv) {
    const int questoes = argc > 1 ? std::atoi(argv[1]) : 2000;
    const Bancos b = Gerar(questoes);
    const auto pasta = std::filesystem::temp_directory_path();
    const std::string txt = (pasta / ("quizarno_bench_" + std::to_string(questoes) + ".txt")).string();
    const std::string docx = (pasta / ("quizarno_bench_" + std::to_string(questoes) + ".docx")).string();
    std::ofstream(txt, std::ios::binary) << b.texto;
    std::ofstream(docx, std::ios::binary) << b.docx;

    // Both files must be the same bank, or the comparison means nothing.
    const leitura::ArquivoCarregado lidoTxt = leitura::CarregarArquivo(txt, true);
    const leitura::ArquivoCarregado lidoDocx = leitura::CarregarArquivo(docx);
    if (!lidoTxt.texto || !lidoDocx.texto || *lidoTxt.texto != *lidoDocx.texto) {
        std::fprintf(stderr, "the .docx does not give the text bank's lines (%s, %s)\n", txt.c_str(),
                     docx.c_str());
        return 1;
    }
    auto importar = [](const std::string& arquivo, bool cp1252) {
        importacao::PedidoImportacao pedido;
        pedido.banco = importacao::Banco::DoArquivo(arquivo);
        pedido.ajustes.disciplina = std::make_shared<importacao::DisciplinaAtual>("Direito Administrativo");
        pedido.ajustes.entradaCp1252 = cp1252;
        return importacao::Importar(pedido).Questoes();
    };
    if (importar(txt, true) != static_cast<std::size_t>(questoes) ||
        importar(docx, false) != static_cast<std::size_t>(questoes)) {
        std::fprintf(stderr, "an import lost questions\n");
        return 1;
    }

    constexpr int kVezes = 15;
    const auto [lerTxt, lerDocx] = Melhores(
        kVezes, [&] { leitura::CarregarArquivo(txt, true); }, [&] { leitura::CarregarArquivo(docx); });
    const auto [impTxt, impDocx] = Melhores(
        kVezes, [&] { importar(txt, true); }, [&] { importar(docx, false); });
    std::printf(
        "%d questões: texto %.1f MB; .docx %.2f MB, document.xml %.1f MB. Tempo de processador, o melhor "
        "de %d:\n",
        questoes, static_cast<double>(b.texto.size()) / 1e6, static_cast<double>(b.docx.size()) / 1e6,
        static_cast<double>(b.documento) / 1e6, kVezes);
    std::printf("%-9s %10s %10s %8s\n", "", "texto ms", ".docx ms", "razão");
    std::printf("%-9s %10.1f %10.1f %7.2fx\n", "ler", lerTxt, lerDocx, lerDocx / lerTxt);
    std::printf("%-9s %10.1f %10.1f %7.2fx   (meta: até 3x)\n", "importar", impTxt, impDocx,
                impDocx / impTxt);
    if (std::getenv("QUIZARNO_BENCH_MANTER") == nullptr)
        std::filesystem::remove(txt);
    if (std::getenv("QUIZARNO_BENCH_MANTER") == nullptr)
        std::filesystem::remove(docx);
    return impDocx <= 3 * impTxt ? 0 : 2;
}
