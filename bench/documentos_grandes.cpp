// Deep and large documents imported by the command line as the user runs it:
// - a .docx of text boxes nested one in another (160,000 by default), against a .docx of the same
//   paragraphs one after another: the goal is at most 1 s, the nesting costing about what the flat
//   document does;
// - numbered .docx banks of "Padrão" questions (bench/banco_docx.h; 20,000 and 50,000 by default), whose
//   main part inflates well past 64 MB, against the same banks as plain text: each must be read, every
//   question reaching the quiz.
// Processor seconds (user + system, the best of three), the wall clock and the peak resident memory.
//
// Usage: documentos_grandes [--cli PROGRAMA] [--referencia PROGRAMA] [--caixas N] [--questoes N,N…]
//   --referencia  a second quizarno-cli (an older build) measured beside the first, on the same files
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "argumentos.h"
#include "banco_docx.h"
#include "leitura/zip_em_memoria.h"
#include "processo.h"

namespace {

namespace fs = std::filesystem;
using namespace quizarno;

constexpr std::string_view kTipo = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string Docx(const std::string& corpo) {
    return leitura::ZipEmMemoria({
        {"_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="r1" Type=")" +
             std::string(kTipo) + R"(officeDocument" Target="word/document.xml"/></Relationships>)"},
        {"word/document.xml",
         R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
         R"(xmlns:v="urn:schemas-microsoft-com:vml"><w:body>)" +
             corpo + "</w:body></w:document>"},
    });
}

// `n` paragraphs, each holding a text box (a VML shape, as Word writes one) with the next inside; or the
// same paragraphs one after another.
std::string Caixas(int n, bool aninhadas) {
    const std::string abre =
        "<w:p><w:r><w:t>nível</w:t></w:r><w:r><w:pict><v:shape style=\"width:100pt;"
        "height:50pt\"><v:textbox><w:txbxContent>";
    const std::string fecha = "</w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>";
    std::string corpo;
    corpo.reserve(static_cast<std::size_t>(n) * (abre.size() + fecha.size()) + 64);
    for (int i = 0; i < n; ++i)
        corpo += aninhadas ? abre : "<w:p><w:r><w:t>nível</w:t></w:r></w:p>";
    corpo += "<w:p><w:r><w:t>fundo</w:t></w:r></w:p>";
    if (aninhadas)
        for (int i = 0; i < n; ++i)
            corpo += fecha;
    return Docx(corpo);
}

std::size_t Questoes(const std::string& quiz) {
    std::ifstream f(quiz, std::ios::binary);
    const std::string t{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::size_t n = 0;
    for (std::size_t p = t.find("<question "); p != std::string::npos; p = t.find("<question ", p + 1))
        ++n;
    return n;
}

// The best of three runs by processor time (after one that fills the page cache).
bench::Medida Melhor(const bench::Comando& c) {
    bench::Medida melhor = bench::Rodar(c);
    for (int i = 0; i < 3 && melhor.ok; ++i) {
        const bench::Medida m = bench::Rodar(c);
        if (!m.ok || m.cpu < melhor.cpu)
            melhor = m;
    }
    return melhor;
}

void Imprimir(const char* nome, double mb, const bench::Medida& m, const bench::Medida* base) {
    std::printf("%-34s %8.1f %8.3f %8.3f %8.1f", nome, mb, m.cpu, m.relogio, m.picoMb);
    if (base)
        std::printf(" %7.2fx", m.cpu / base->cpu);
    std::printf("%s\n", m.ok ? "" : "   FALHOU");
}

}  // namespace

int main(int argc, char** argv) {
    if (auto r = bench::LancarSePedido(argc, argv))
        return *r;
    std::string cli = QUIZARNO_CLI, referencia;
    int caixas = 160'000;
    std::vector<int> quantidades = {20'000, 50'000};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view opcao = argv[i];
        if (opcao == "--cli")
            cli = argv[i + 1];
        else if (opcao == "--referencia")
            referencia = argv[i + 1];
        else if (opcao == "--caixas")
            caixas = std::atoi(argv[i + 1]);
        else if (opcao == "--questoes")
            quantidades = bench::Numeros(argv[i + 1]);
    }
    const std::string prefixo =
        (fs::temp_directory_path() / ("quizarno-bench-" + std::to_string(getpid()))).string();
    const std::string quiz = prefixo + "-quiz.xml";
    auto importar = [&](const std::string& programa, const std::string& banco) {
        return Melhor({{programa, "importar", "--tipo", "padrao", "-o", quiz, banco}});
    };
    auto mb = [](const std::string& f) { return static_cast<double>(fs::file_size(f)) / (1024.0 * 1024.0); };
    bool ok = true;

    std::printf("%-34s %8s %8s %8s %8s %8s\n", "", "MB", "cpu s", "relogio", "pico MB", "razao");
    const std::string aninhadas = prefixo + "-aninhadas.docx", seguidas = prefixo + "-seguidas.docx";
    std::ofstream(aninhadas, std::ios::binary) << Caixas(caixas, true);
    std::ofstream(seguidas, std::ios::binary) << Caixas(caixas, false);
    const bench::Medida plano = importar(cli, seguidas);
    const bench::Medida fundo = importar(cli, aninhadas);
    const std::string nome = std::to_string(caixas) + " caixas de texto";
    Imprimir((nome + " seguidas").c_str(), mb(seguidas), plano, nullptr);
    Imprimir((nome + " aninhadas").c_str(), mb(aninhadas), fundo, &plano);
    if (!referencia.empty())
        Imprimir("  referencia, aninhadas", mb(aninhadas), importar(referencia, aninhadas), &plano);
    std::printf("meta: aninhadas em ate 1 s (relogio %.3f s)\n\n", fundo.relogio);
    ok = ok && fundo.ok && fundo.relogio <= 1.0;
    fs::remove(aninhadas);
    fs::remove(seguidas);

    for (const int n : quantidades) {
        const bench::BancoDocx b = bench::GerarBancoDocx(n);
        const std::string txt = prefixo + "-banco.txt", docx = prefixo + "-banco.docx";
        std::ofstream(txt, std::ios::binary) << b.texto;
        std::ofstream(docx, std::ios::binary) << b.docx;
        const bench::Medida texto = importar(cli, txt);
        const std::size_t questoesTexto = Questoes(quiz);
        const bench::Medida documento = importar(cli, docx);
        const std::size_t questoesDocx = Questoes(quiz);
        std::printf("%d questoes numeradas; document.xml %.1f MB\n", n,
                    static_cast<double>(b.documento) / (1024.0 * 1024.0));
        Imprimir("  texto", mb(txt), texto, nullptr);
        Imprimir("  .docx", mb(docx), documento, &texto);
        if (!referencia.empty())
            Imprimir("  referencia, .docx", mb(docx), importar(referencia, docx), &texto);
        std::printf("  questoes no quiz: texto %zu, .docx %zu\n\n", questoesTexto, questoesDocx);
        ok = ok && documento.ok && questoesDocx == static_cast<std::size_t>(n) &&
             questoesTexto == questoesDocx;
        fs::remove(txt);
        fs::remove(docx);
    }
    fs::remove(quiz);
    return ok ? 0 : 2;
}
