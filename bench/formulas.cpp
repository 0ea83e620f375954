// A .docx bank with Word equations against the same bank with those equations written as plain text: 2,000
// "Padrão" questions, each question text holding three equations (a fraction with a radical and powers,
// a sum with limits, a function over a matrix) as Word writes them. quizarno-cli imports each file whole,
// in turns, as a user runs it; the table shows the processor seconds (user + system) and the peak
// memory of each, the best of five runs, and their ratio. Goal: the equations within 1.5 times the time
// of the plain text. A third bank holds the equations' very XML in a namespace the reader does not know:
// what reading that XML costs before any of it is converted.
// Usage: formulas [--cli PROGRAMA] [QUESTOES]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "banco_docx.h"
#include "leitura/zip_em_memoria.h"
#include "texto_exame.h"

namespace {

using namespace quizarno;

constexpr int kRepeticoes = 5;

// Word names the math font in every run, and marks the control properties italic.
const std::string kProps = R"(<w:rPr><w:rFonts w:ascii="Cambria Math" w:hAnsi="Cambria Math"/></w:rPr>)";
const std::string kPropsControle =
    R"(<w:rPr><w:rFonts w:ascii="Cambria Math" w:hAnsi="Cambria Math"/><w:i/></w:rPr>)";

std::string Mr(std::string_view t) {
    return "<m:r>" + kProps + "<m:t>" + std::string(t) + "</m:t></m:r>";
}
std::string E(std::string_view n, std::string_view d) {
    return "<m:" + std::string(n) + ">" + std::string(d) + "</m:" + std::string(n) + ">";
}

// Three equations as Word writes them, and the characters of each as its runs hold them.
struct Equacao {
    std::string omml, texto;
};

std::vector<Equacao> Equacoes(unsigned semente) {
    const std::string n = std::to_string(semente % 9 + 2);
    const std::string ctrl = "<m:ctrlPr>" + kPropsControle + "</m:ctrlPr>";
    return {
        {E("oMath",
           Mr("x=") +
               E("f", E("fPr", ctrl) +
                          E("num", Mr("-b±") +
                                       E("rad", E("radPr", "<m:degHide m:val=\"1\"/>" + ctrl) + E("deg", "") +
                                                    E("e", E("sSup", E("e", Mr("b")) + E("sup", Mr("2"))) +
                                                               Mr("-4ac")))) +
                          E("den", Mr("2a")))),
         "x=-b±√b2-4ac2a"},
        {E("oMath", E("nary", E("naryPr", "<m:chr m:val=\"∑\"/><m:limLoc m:val=\"undOvr\"/>" + ctrl) +
                                  E("sub", Mr("i=1")) + E("sup", Mr(n)) +
                                  E("e", E("sSup", E("e", Mr("i")) + E("sup", Mr("2")))))),
         "∑i=1" + n + "i2"},
        {E("oMath",
           E("func",
             E("fName", "<m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr>" + kProps + "<m:t>sen</m:t></m:r>") +
                 E("e", Mr("θ"))) +
               Mr("=") +
               E("d", E("dPr", ctrl) + E("e", E("m", E("mr", E("e", Mr("a")) + E("e", Mr("b"))) +
                                                         E("mr", E("e", Mr("c")) + E("e", Mr("d"))))))),
         "senθ=abcd"},
    };
}

std::string Run(std::string_view t) {
    return R"(<w:r><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial"/><w:sz w:val="24"/></w:rPr><w:t xml:space="preserve">)" +
           std::string(t) + "</w:t></w:r>";
}
std::string P(std::string_view runs) {
    return R"(<w:p w:rsidR="00A1B2C3"><w:pPr><w:jc w:val="both"/></w:pPr>)" + std::string(runs) + "</w:p>";
}

enum class Variante {
    Texto,         // each equation's characters as a plain run
    Formulas,      // the equations as Word writes them
    Desconhecidas  // the same XML in a namespace the reader does not know: read through, not converted
};

// The bank's document part.
std::string Documento(int questoes, Variante variante) {
    const bool comFormulas = variante != Variante::Texto;
    std::string corpo;
    for (int q = 1; q <= questoes; ++q) {
        const auto u = static_cast<unsigned>(q);
        std::string cabeca = Run(bench::Xml(std::to_string(q) + ")<*> " + bench::TextoDeExame(160, u) + " "));
        for (const Equacao& e : Equacoes(u))
            cabeca += (comFormulas ? e.omml : Run(e.texto)) +
                      Run(bench::Xml(" " + bench::TextoDeExame(40, u + 3) + " "));
        corpo += P(cabeca) + P(Run(bench::Xml(std::string(1, static_cast<char>('A' + q % 4)) + ")<**>")));
        for (int a = 0; a < 4; ++a)
            corpo += P(Run(bench::Xml(std::string(1, static_cast<char>('a' + a)) + ") " +
                                      bench::TextoDeExame(90, u * 4 + static_cast<unsigned>(a)))));
        corpo += P(Run(bench::Xml("f<*> " + bench::TextoDeExame(300, u + 7) + " f<**>")));
    }
    return R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:m=")" +
           std::string(variante == Variante::Desconhecidas
                           ? "urn:quizarno:bench:desconhecido"
                           : "http://schemas.openxmlformats.org/officeDocument/2006/math") +
           "\"><w:body>" + corpo + "</w:body></w:document>";
}

std::string Docx(const std::string& documento) {
    const std::string tipo = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return leitura::ZipEmMemoria({
        {"_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type=")" +
             tipo + R"(officeDocument" Target="word/document.xml"/></Relationships>)"},
        {"word/document.xml", documento},
    });
}

struct Medida {
    double segundos = 1e300;  // processor: user + system, the best run
    double picoMb = 0;
    bool ok = true;
};

void Rodar(const std::string& cli, const std::string& banco, const std::string& quiz, Medida& m) {
    const pid_t filho = fork();
    if (filho == 0) {
        std::freopen("/dev/null", "w", stderr);
        execl(cli.c_str(), cli.c_str(), "importar", "--tipo", "padrao", "-o", quiz.c_str(), banco.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage uso{};
    wait4(filho, &status, 0, &uso);
    m.ok = m.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double s = static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
                     static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
    m.segundos = std::min(m.segundos, s);
    m.picoMb = std::max(m.picoMb, static_cast<double>(uso.ru_maxrss) / 1024);
}

std::size_t Conta(const std::string& arquivo, std::string_view trecho) {
    std::ifstream f(arquivo, std::ios::binary);
    const std::string t((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::size_t n = 0;
    for (std::size_t i = t.find(trecho); i != std::string::npos; i = t.find(trecho, i + 1))
        ++n;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    std::string cli = QUIZARNO_CLI;
    int questoes = 2000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--cli" && i + 1 < argc)
            cli = argv[++i];
        else
            questoes = std::max(1, std::atoi(argv[i]));
    }
    const std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / ("formulas-" + std::to_string(getpid()));
    std::filesystem::create_directories(pasta);
    struct Caso {
        const char* nome;
        Variante variante;
        std::string banco, quiz;
        double mb = 0;
        Medida medida;
    } casos[] = {{"equações como texto", Variante::Texto, "texto", "", 0, {}},
                 {"equações do Word", Variante::Formulas, "formulas", "", 0, {}},
                 {"lidas, não convertidas", Variante::Desconhecidas, "desconhecidas", "", 0, {}}};
    for (Caso& c : casos) {
        const std::string documento = Documento(questoes, c.variante);
        c.mb = static_cast<double>(documento.size()) / 1e6;
        c.quiz = (pasta / (c.banco + ".xml")).string();
        c.banco = (pasta / (c.banco + ".docx")).string();
        std::ofstream(c.banco, std::ios::binary) << Docx(documento);
    }
    for (int i = 0; i < kRepeticoes; ++i)
        for (Caso& c : casos)
            Rodar(cli, c.banco, c.quiz, c.medida);
    const Caso &texto = casos[0], &formulas = casos[1];
    const std::size_t spans = Conta(formulas.quiz, "\\(");
    const std::size_t questoesLidas = Conta(formulas.quiz, "<question ");
    std::printf("%d questões, 3 equações em cada (%zu fórmulas escritas como TeX)\n", questoes, spans);
    std::printf(
        "quizarno-cli importar, processo inteiro, o melhor de %d: tempo de processador (usuário + sistema)\n",
        kRepeticoes);
    std::printf("%-24s %14s %10s %10s %8s\n", "", "document.xml MB", "segundos", "pico MB", "razão");
    for (const Caso& c : casos)
        std::printf("%-24s %14.1f %10.3f %10.1f %7.2fx\n", c.nome, c.mb, c.medida.segundos, c.medida.picoMb,
                    c.medida.segundos / texto.medida.segundos);
    std::printf("razão das equações do Word: %.2fx (meta: até 1,5x)\n",
                formulas.medida.segundos / texto.medida.segundos);
    if (!std::getenv("QUIZARNO_MANTER"))
        std::filesystem::remove_all(pasta);
    bool ok = true;
    for (const Caso& c : casos)
        ok = ok && c.medida.ok;
    if (!ok || questoesLidas != static_cast<std::size_t>(questoes) ||
        spans != 3 * static_cast<std::size_t>(questoes)) {
        std::fprintf(stderr, "an import failed or lost formulas\n");
        return 1;
    }
    return 0;
}
