// Import speed and memory: generates banks of 1,000, 10,000 and 100,000 well-formed questions per layout
// (Portuguese exam text with legal citations), imports each in a child process as the window would, and
// prints seconds, MB/s of source and the child's peak memory against the file and output sizes.
// Usage: importacao [PASTA] (the banks are written there; default: the temporary folder).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "cp1252/conversao.h"
#include "format/modelo.h"
#include "import/janela_em_memoria.h"
#include "import/layout_html.h"
#include "import/layout_padrao.h"
#include "import/layout_texto.h"

namespace {

using namespace quizarno;

constexpr const char* kEnunciados[] = {
    "De acordo com a Lei n\xBA 8.112/1990, assinale a alternativa correta acerca do regime jur\xED"
    "dico dos "
    "servidores p\xFA"
    "blicos civis da Uni\xE3o, das autarquias e das funda\xE7\xF5"
    "es p\xFA"
    "blicas federais.",
    "Segundo o art. 37 da Constitui\xE7\xE3o Federal, a administra\xE7\xE3o p\xFA"
    "blica direta e indireta de "
    "qualquer dos Poderes obedecer\xE1 aos princ\xED"
    "pios de legalidade, impessoalidade, moralidade, "
    "publicidade e efici\xEAncia. Julgue os itens: I - a investidura depende de concurso; II - o prazo de "
    "validade \xE9 de at\xE9 dois anos; III - \xE9 vedada a acumula\xE7\xE3o remunerada.",
    "Conforme a Lei n\xBA 9.784/1999, que regula o processo administrativo no \xE2mbito da "
    "Administra\xE7\xE3o "
    "P\xFA"
    "blica Federal, \xE9 \x93"
    "correto\x94"
    " afirmar que ( ) o recurso ter\xE1 efeito suspensivo em regra.",
};
constexpr const char* kAlternativas[] = {
    "o servidor habilitado em concurso p\xFA"
    "blico e empossado em cargo de provimento efetivo adquire "
    "estabilidade ap\xF3s tr\xEAs anos de efetivo exerc\xED"
    "cio",
    "a posse ocorrer\xE1 no prazo de trinta dias contados da publica\xE7\xE3o do ato de provimento",
    "\xE9 de quinze dias o prazo para o servidor empossado em cargo p\xFA"
    "blico entrar em exerc\xED"
    "cio",
    "a readapta\xE7\xE3o \xE9 a investidura do servidor em cargo de atribui\xE7\xF5"
    "es compat\xED"
    "veis",
};
constexpr const char* kExplicacao =
    "Nos termos do art. 41 da CF/88, s\xE3o est\xE1veis ap\xF3s tr\xEAs anos de efetivo exerc\xED"
    "cio os "
    "servidores nomeados para cargo de provimento efetivo em virtude de concurso p\xFA"
    "blico. \xA7 1\xBA O "
    "servidor p\xFA"
    "blico est\xE1vel s\xF3 perder\xE1 o cargo: I - em virtude de senten\xE7"
    "a judicial "
    "transitada em julgado; II - mediante processo administrativo em que lhe seja assegurada ampla defesa; "
    "conforme o inciso III do art. 41, Lei 8.112, art. 13.";

enum class Tipo { Padrao, Html, Texto };
constexpr const char* kNomes[] = {"padrao", "html", "texto"};

std::string Banco(Tipo tipo, int n) {
    std::mt19937 rng(42);
    std::string b;
    b.reserve(static_cast<std::size_t>(n) * 1500);
    const char letras[] = "abcd";
    for (int i = 1; i <= n; ++i) {
        const std::string num = std::to_string(i);
        const char* enunciado = kEnunciados[rng() % 3];
        const char chave = letras[rng() % 4];
        switch (tipo) {
            case Tipo::Padrao:
                b += num + ")<*> " + enunciado + "\r\n" + static_cast<char>(chave - 32) + ")<**>\r\n";
                for (int a = 0; a < 4; ++a)
                    b += std::string(1, letras[a]) + ") " + kAlternativas[(i + a) % 4] + "\r\n";
                b += std::string("f<*> ") + kExplicacao +
                     "\r\nVer tamb\xE9m a S\xFAmula 473 do STF. f<**>\r\n\r\n";
                break;
            case Tipo::Html:
                b += "<table>\r\n<tr><td><b>" + num + "</b> -  <font color=\"#000080\">" + enunciado +
                     "</font><p>\r\n";
                for (int a = 0; a < 4; ++a)
                    b += std::string(1, letras[a]) + ") " + kAlternativas[(i + a) % 4] + "<br>\r\n";
                b += std::string("Resposta Certa: <b>") + static_cast<char>(chave - 32) +
                     "</b><br>\r\nRefer\xEAncia : "
                     "Lei 8.112, art. 20 Explica\xE7\xE3o : " +
                     kExplicacao + "\r\n</td></tr></table>\r\n<p></p>\r\n";
                break;
            case Tipo::Texto:
                b += num +
                     " - VEDU F\xC1"
                     "CIL " +
                     enunciado + "\r\n";
                for (int a = 0; a < 4; ++a)
                    b += std::string(1, letras[a]) + ") " + kAlternativas[(i + a) % 4] + "\r\n";
                b += std::string("Resposta Certa\t") + chave +
                     "\r\nRefer\xEAncia :\tLei 8.112, art. 20\r\nExplica\xE7\xE3o :\t" + kExplicacao +
                     "\r\nKORVENA\r\n";
                break;
        }
    }
    return b;
}

struct Medida {
    double segundos = 0;
    long picoKb = 0;
    long baseKb = 0;  // resident before the import started: libraries and the runtime
    std::size_t saida = 0, questoes = 0;
};

// A "VmHWM:" (peak) or "VmRSS:" (now) figure of /proc/self/status, in KB. Unlike getrusage's maxrss,
// which survives exec and so holds the parent's size, these belong to this process image alone.
long MemoriaKb(const char* campo) {
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind(campo, 0) == 0)
            return std::atol(linha.c_str() + std::strlen(campo));
    return 0;
}

// The import itself, in the measuring process: writes its Medida to `fd`.
int MedirAqui(Tipo tipo, const std::string& arquivo, int fd) {
    const long base = MemoriaKb("VmRSS:");  // the fresh process before any import work: libraries, runtime
    import::JanelaEmMemoria janela(arquivo, "Direito Administrativo");
    const auto t0 = std::chrono::steady_clock::now();
    const auto importar = tipo == Tipo::Padrao ? import::ImportarPadrao
                          : tipo == Tipo::Html ? import::ImportarHtml
                                               : import::ImportarTexto;
    const auto r = importar(janela, format::ModeloAlternativa, format::ModeloQuestao, format::kAbreQuiz,
                            format::kFechaQuiz);
    Medida m;
    m.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    m.picoKb = MemoriaKb("VmHWM:");
    m.baseKb = base;
    m.saida = janela.saida.size();
    m.questoes = r.questoes;
    return write(fd, &m, sizeof m) == sizeof m ? 0 : 1;
}

// Runs the import in a new process image (fork, then exec of this program), so that its peak memory
// holds nothing of the generator's.
Medida Medir(Tipo tipo, const std::string& arquivo) {
    int canal[2];
    if (pipe(canal) != 0)
        return {};
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal[0]);
        const std::string fd = std::to_string(canal[1]);
        const std::string t = std::to_string(static_cast<int>(tipo));
        execl("/proc/self/exe", "importacao", "--medir", t.c_str(), arquivo.c_str(), fd.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(canal[1]);
    Medida m;
    if (read(canal[0], &m, sizeof m) != sizeof m)
        m = {};
    close(canal[0]);
    waitpid(filho, nullptr, 0);
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string_view(argv[1]) == "--medir")
        return MedirAqui(static_cast<Tipo>(std::atoi(argv[2])), argv[3], std::atoi(argv[4]));
    const std::filesystem::path pasta = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
    std::printf("%-7s %9s %10s %9s %9s %10s %10s %10s %10s\n", "layout", "questoes", "arquivo MB", "segundos",
                "MB/s", "saida MB", "pico MB", "base MB", "limite MB");
    for (Tipo tipo : {Tipo::Padrao, Tipo::Html, Tipo::Texto}) {
        for (int n : {1000, 10000, 100000}) {
            const std::string caminho =
                (pasta / ("quizarno_banco_" + std::string(kNomes[static_cast<int>(tipo)]) + "_" +
                          std::to_string(n) + ".txt"))
                    .string();
            {
                // Written and released before the child starts, so that its peak is the import's alone.
                const std::string banco = Banco(tipo, n);
                std::ofstream(caminho, std::ios::binary) << banco;
            }
            const double mb = static_cast<double>(std::filesystem::file_size(caminho)) / 1e6;
            const Medida m = Medir(tipo, caminho);
            std::printf("%-7s %9zu %10.1f %9.3f %9.1f %10.1f %10.1f %10.1f %10.1f\n",
                        kNomes[static_cast<int>(tipo)], m.questoes, mb, m.segundos, mb / m.segundos,
                        static_cast<double>(m.saida) / 1e6, static_cast<double>(m.picoKb) / 1024.0,
                        static_cast<double>(m.baseKb) / 1024.0, 4 * mb + static_cast<double>(m.saida) / 1e6);
            std::filesystem::remove(caminho);
        }
    }
}
