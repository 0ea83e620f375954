// Worst cases, 1 MB against 10 MB: for each normaliser and each layout (through the whole import run), texts
// built to make the work grow faster than the input (nested "<", many distinct tags, one 10 MB line, a
// marker on every line, deep RTF groups, "\binN" data, 100,000 alternatives). Each measure runs in a child
// process and is the least CPU time of a few runs (the machine may be shared), beside one UTF-8 conversion
// of the same bytes as the reference of a linear pass ("razao ref" shows how the machine itself scales
// from 1 MB, which fits its caches, to 10 MB). The goal: 10 times the input costs at most 11 times the
// time. Usage: adversarial [SEGUNDOS [FILTRO]]: a run longer than SEGUNDOS (default 120) is stopped
// and shown as such; FILTRO keeps the cases whose name holds it.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cp1252/conversao.h"
#include "format/modelo.h"
#include "importacao/execucao.h"
#include "importacao/layout_html.h"
#include "importacao/layout_padrao.h"
#include "importacao/layout_texto.h"
#include "importacao/varredura.h"
#include "text/formatar_artigos.h"
#include "text/formatar_paragrafos.h"
#include "text/formatar_texto.h"
#include "text/limpar_caracteres.h"

namespace {

using namespace quizarno;

constexpr std::size_t kMB = 1 << 20;

// `unidade(i)` repeated until `bytes` are reached.
std::string Repete(std::size_t bytes, const std::function<std::string(std::size_t)>& unidade) {
    std::string s;
    s.reserve(bytes + 256);
    for (std::size_t i = 0; s.size() < bytes; ++i)
        s += unidade(i);
    return s;
}

std::string Constante(std::size_t bytes, std::string_view unidade) {
    return Repete(bytes, [unidade](std::size_t) { return std::string(unidade); });
}

// ---- Texts for the normalisers ----

std::string ItensELacunas(std::size_t b) {
    return Constante(b, "IX- (*  ) X . VIII-(   ) I. V -( ) \x93x\x94 II . ___ *** ");
}
std::string ItensImportacao(std::size_t b) {
    return Constante(b, " IX- (     ) X. VIII . () I - (  ) II- III . <br><br><br><br> ");
}
std::string TodoCaractereTrocado(std::size_t b) {
    return Constante(b, "?\x1F\x96");
}
std::string ItensDeLei(std::size_t b) {
    return Constante(b, " I - a; CXC - \xA7\xA7 b) \xA7 par\xE1grafo c) IV;XL: XC. d),e) Refer\xEAncia ");
}
std::string UmaSoSequenciaRomana(std::size_t b) {
    std::string s(b, 'I');
    s.front() = ' ';
    s.replace(b - 2, 2, " -");
    return s;
}
std::string RotulosRepetidos(std::size_t b) {
    return "x " + Repete(b, [](std::size_t i) { return "<br><br>II II - y" + std::to_string(i % 7) + " "; });
}
std::string IncisosEArtigos(std::size_t b) {
    return Constante(b, "o inciso <br><br>II do art. 5, inc. III e <br><br>de Art. 6 INCISO<br><br>");
}
std::string TagsAninhadas(std::size_t b) {
    return Repete(b, [](std::size_t i) { return "<<t" + std::to_string(i) + ">"; });
}
std::string TagsDistintas(std::size_t b) {
    return Repete(b, [](std::size_t i) { return "<t" + std::to_string(i) + "> x "; });
}
std::string Matematica(std::size_t b) {
    return Repete(
        b, [](std::size_t i) { return "se x<y" + std::to_string(i) + " ent\xE3o a<b>c <b>z</b>\r\n"; });
}
std::string MenoresEMaioresAninhados(std::size_t b) {
    return std::string(b / 2, '<') + "a" + std::string(b / 2, '>');
}
// Tags whose removal leaves a run of "<" that every later removal carries along.
std::string MenoresCarregados(std::size_t b) {
    const std::string tags =
        Repete((b - b / 8) / 2, [](std::size_t i) { return "<b" + std::to_string(i) + ">"; });
    return tags + std::string(b / 8, '<') + tags;
}

// ---- Banks for the layouts ----

enum class Layout { Padrao, Html, Texto };
constexpr const char* kNomeLayout[] = {"padrao", "html", "texto"};

// One question of the layout; `explicacao` and `alternativas` (lines "a) ...") are its variable parts.
std::string Questao(Layout l, std::size_t n, std::string_view alternativas, std::string_view explicacao,
                    std::string_view quebra = "\r\n") {
    const std::string num = std::to_string(n);
    std::string q;
    switch (l) {
        case Layout::Padrao:
            q = num + ")<*> Qual \xE9 a capital?" + std::string(quebra) + "B)<**>" + std::string(quebra) +
                std::string(alternativas) + "f<*> " + std::string(explicacao) + " f<**>" +
                std::string(quebra);
            break;
        case Layout::Html:
            q = "<table>" + std::string(quebra) + "<tr><td><b>" + num +
                "</b> -  <font color=\"#000080\">Qual \xE9 a capital?</font><p>" + std::string(quebra) +
                std::string(alternativas) + "Resposta Certa: <b>B</b><br>" + std::string(quebra) +
                "Refer\xEAncia : Lei 1 Explica\xE7\xE3o : " + std::string(explicacao) + std::string(quebra) +
                "</td></tr></table>" + std::string(quebra);
            break;
        case Layout::Texto:
            q = num + " - Qual \xE9 a capital?" + std::string(quebra) + std::string(alternativas) +
                "Resposta Certa\tB" + std::string(quebra) + "Refer\xEAncia :\tLei 1" + std::string(quebra) +
                "Explica\xE7\xE3o :\t" + std::string(explicacao) + std::string(quebra) + "KORVENA" +
                std::string(quebra);
            break;
    }
    return q;
}

std::string QuatroAlternativas(Layout l, std::string_view quebra = "\r\n") {
    const std::string fim = l == Layout::Html ? "<br>" : "";
    std::string r;
    for (const char* a : {"a) Rio", "b) Bras\xEDlia", "c) Salvador", "d) Recife"})
        r += a + fim + std::string(quebra);
    return r;
}

std::string UmaLinha(Layout l, std::size_t b) {
    return Repete(b, [l](std::size_t i) {
        return Questao(l, i + 1, QuatroAlternativas(l, " "), "conforme o art. 5, \xA7 1\xBA.", " ");
    });
}

std::string MarcadorEmTodaLinha(Layout l, std::size_t b) {
    switch (l) {
        case Layout::Padrao:
            return Constante(b, "1)<*> a) x f<*> f<**> B)<**>\r\n");
        case Layout::Html:
            return Constante(b, "<table>1 -  <font color=\"#000080\">x</font><p> a) x<br></table>\r\n");
        case Layout::Texto:
            return Constante(b, "1 - KORVENA - x a) y Resposta Certa A\r\n");
    }
    return {};
}

std::string MuitasAlternativas(Layout l, std::size_t b) {
    const std::string fim = l == Layout::Html ? "<br>" : "";
    const std::string alternativas = Repete(b, [&fim](std::size_t i) {
        return std::string(1, static_cast<char>('a' + i % 26)) + ") alternativa " + std::to_string(i) + fim +
               "\r\n";
    });
    return Questao(l, 1, alternativas, "x");
}

std::string ExplicacaoComTagsAninhadas(Layout l, std::size_t b) {
    return Questao(l, 1, QuatroAlternativas(l), TagsAninhadas(b));
}

std::string ExplicacaoComTagsDistintas(Layout l, std::size_t b) {
    return Questao(l, 1, QuatroAlternativas(l), TagsDistintas(b));
}

// A bank written as RTF: every line a paragraph, the special characters escaped.
std::string ComoRtf(std::string_view texto, std::string_view entreParagrafos = {}) {
    std::string r = "{\\rtf1\\ansi ";
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
            r += "\\par\r\n";
            r += entreParagrafos;
            ++i;
        } else if (c == '\\' || c == '{' || c == '}') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c >= 0x80) {
            static const char kHex[] = "0123456789abcdef";
            r += "\\'";
            r += kHex[c >> 4];
            r += kHex[c & 15];
        } else {
            r += static_cast<char>(c);
        }
    }
    return r + "}";
}

std::string GruposRtfProfundos(Layout l, std::size_t b) {
    const std::string banco = ComoRtf(Repete(b / 4, [l](std::size_t i) {
        return Questao(l, i + 1, QuatroAlternativas(l), "conforme o art. 5.");
    }));
    const std::size_t n = (b - std::min(b, banco.size())) / 2;
    return banco.substr(0, banco.size() - 1) + std::string(n, '{') + "fim" + std::string(n, '}') + "}";
}

std::string DadosBinariosRtf(Layout l, std::size_t b) {
    // Picture data after every paragraph: braces and backslashes that are bytes, not RTF.
    std::string dados = "{\\pict\\pngblip\\bin600 ";
    for (int i = 0; i < 600; ++i)
        dados += "{}\\x\x89"[i % 5];
    dados += "}";
    return ComoRtf(
        Repete(b / 24,
               [l](std::size_t i) { return Questao(l, i + 1, QuatroAlternativas(l), "conforme o art. 5."); }),
        dados);
}

// ---- Cases ----

struct Caso {
    std::string nome;
    std::function<std::string(std::size_t)> gerador;
    // The work measured: a normaliser on the text, or an import of the text written to a file.
    std::function<std::size_t(const std::string&)> trabalho;
};

// The output is counted, not kept: what is measured is the import's own work, not a growing buffer.
struct Contagem final : format::DestinoQuiz {
    void Receber(const format::PedacoQuiz& pedaco) override { bytes += pedaco.texto.size(); }
    std::size_t bytes = 0;
};

std::size_t Importa(Layout l, const std::string& banco) {
    const std::string caminho = (std::filesystem::temp_directory_path() /
                                 ("quizarno_adversarial_" + std::to_string(getpid()) + ".txt"))
                                    .string();
    std::ofstream(caminho, std::ios::binary) << banco;
    Contagem contagem;
    importacao::PedidoImportacao pedido;
    pedido.banco = importacao::Banco::DoArquivo(caminho);
    pedido.ajustes.layout = l == Layout::Padrao ? importacao::TipoLayout::Padrao
                            : l == Layout::Html ? importacao::TipoLayout::Html
                                                : importacao::TipoLayout::Texto;
    pedido.ajustes.disciplina = std::make_shared<importacao::DisciplinaAtual>("Direito");
    pedido.ajustes.entradaCp1252 = true;
    pedido.destino = &contagem;
    importacao::Importar(pedido);
    std::filesystem::remove(caminho);
    return contagem.bytes;
}

std::vector<Caso> Casos() {
    using text::RomanosPreenchidos;
    std::vector<Caso> c = {
        {"FormatarTexto editor: itens e lacunas", ItensELacunas,
         [](const std::string& t) { return text::FormatarTexto(t, text::TabelaTextoEditor).size(); }},
        {"FormatarTexto importacao: itens e lacunas", ItensImportacao,
         [](const std::string& t) { return text::FormatarTexto(t, text::TabelaTextoImportacao).size(); }},
        {"LimparCaracteres: todo caractere trocado", TodoCaractereTrocado,
         [](const std::string& t) {
             return text::LimparCaracteres(t, text::TabelaLimpezaImportacao).size();
         }},
        {"FormatarParagrafos: itens de lei", ItensDeLei,
         [](const std::string& t) { return text::FormatarParagrafos(t, RomanosPreenchidos()).size(); }},
        {"FormatarParagrafos: uma so sequencia romana", UmaSoSequenciaRomana,
         [](const std::string& t) { return text::FormatarParagrafos(t, RomanosPreenchidos()).size(); }},
        {"FormatarArtigos: rotulos repetidos", RotulosRepetidos,
         [](const std::string& t) { return text::FormatarArtigos(t).size(); }},
        {"FormatarArtigos: incisos e artigos", IncisosEArtigos,
         [](const std::string& t) { return text::FormatarArtigos(t).size(); }},
        {"RemoverMarcacao: < aninhados", TagsAninhadas,
         [](const std::string& t) { return importacao::RemoverMarcacao(t).size(); }},
        {"RemoverMarcacao: tags distintas", TagsDistintas,
         [](const std::string& t) { return importacao::RemoverMarcacao(t).size(); }},
        {"RemoverMarcacao: matematica", Matematica,
         [](const std::string& t) { return importacao::RemoverMarcacao(t).size(); }},
        {"RemoverMarcacao: <<<a>>> profundo", MenoresEMaioresAninhados,
         [](const std::string& t) { return importacao::RemoverMarcacao(t).size(); }},
        {"RemoverMarcacao: < carregados", MenoresCarregados,
         [](const std::string& t) { return importacao::RemoverMarcacao(t).size(); }},
    };
    struct Banco {
        const char* nome;
        std::function<std::string(Layout, std::size_t)> gerador;
    };
    const Banco bancos[] = {
        {"uma linha", UmaLinha},
        {"marcador em toda linha", MarcadorEmTodaLinha},
        {"100.000 alternativas", MuitasAlternativas},
        {"< aninhados na explicacao", ExplicacaoComTagsAninhadas},
        {"tags distintas na explicacao", ExplicacaoComTagsDistintas},
        {"grupos RTF profundos", GruposRtfProfundos},
        {"RTF com \\bin", DadosBinariosRtf},
    };
    for (Layout l : {Layout::Padrao, Layout::Html, Layout::Texto})
        for (const Banco& b : bancos)
            c.push_back({std::string("importar ") + kNomeLayout[static_cast<int>(l)] + ": " + b.nome,
                         [l, g = b.gerador](std::size_t bytes) { return g(l, bytes); },
                         [l](const std::string& t) { return Importa(l, t); }});
    return c;
}

double Cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Medida {
    double segundos = -1;    // CPU seconds of the work; negative when stopped or failed
    double referencia = -1;  // CPU seconds of one UTF-8 conversion of the same bytes
    std::size_t bytes = 0;
};

// Runs the work once in a child process stopped after `limite` seconds.
Medida MedirUmaVez(const Caso& caso, std::size_t bytes, unsigned limite) {
    int canal[2];
    if (pipe(canal) != 0)
        return {};
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal[0]);
        const std::string texto = caso.gerador(bytes);
        Medida m;
        m.bytes = texto.size();
        double t0 = Cpu();
        volatile std::size_t r = cp1252::ParaUtf8(texto).size();
        m.referencia = Cpu() - t0;
        alarm(limite);
        t0 = Cpu();
        r = caso.trabalho(texto);
        m.segundos = Cpu() - t0;
        (void)r;
        _exit(write(canal[1], &m, sizeof m) == sizeof m ? 0 : 1);
    }
    close(canal[1]);
    Medida m;
    if (read(canal[0], &m, sizeof m) != sizeof m)
        m = {};
    close(canal[0]);
    waitpid(filho, nullptr, 0);
    return m;
}

// The least of `vezes` runs (of one only when a run is long), for the work and the reference alike.
Medida Medir(const Caso& caso, std::size_t bytes, unsigned limite, int vezes) {
    Medida melhor = MedirUmaVez(caso, bytes, limite);
    for (int i = 1; i < vezes && melhor.segundos >= 0 && melhor.segundos < 2; ++i) {
        const Medida m = MedirUmaVez(caso, bytes, limite);
        if (m.segundos >= 0 && m.segundos < melhor.segundos)
            melhor.segundos = m.segundos;
        if (m.referencia >= 0 && m.referencia < melhor.referencia)
            melhor.referencia = m.referencia;
    }
    return melhor;
}

// 10 times the ratio of time per byte at `b` to time per byte at `a` (10 when the time grows as the bytes).
double Razao(double a, std::size_t bytesA, double b, std::size_t bytesB) {
    return (b / static_cast<double>(bytesB)) / (a / static_cast<double>(bytesA)) * 10;
}

std::string Segundos(double s, unsigned limite) {
    char b[32];
    if (s < 0)
        std::snprintf(b, sizeof b, "> %us", limite);
    else
        std::snprintf(b, sizeof b, "%.3fs", s);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned limite = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 120;
    const std::string filtro = argc > 2 ? argv[2] : "";
    std::printf("%-52s %10s %10s %8s %9s %10s %9s\n", "caso", "1 MB", "10 MB", "razao", "meta 11",
                "ref 10 MB", "razao ref");
    int acima = 0;
    for (const Caso& caso : Casos()) {
        if (caso.nome.find(filtro) == std::string::npos)
            continue;
        // On a shared machine the least time of a few runs is the one to trust. Both sizes get as many
        // runs (a run of over 2 s is not repeated): the least of more runs would favour the side that had
        // them.
        const Medida a = Medir(caso, kMB, limite, 7);
        const Medida b = a.segundos < 0 ? Medida{} : Medir(caso, 10 * kMB, limite, 7);
        // Ratios of time per byte, so that a generator that overshoots its size a little is fair.
        const bool medido = a.segundos > 0 && b.segundos >= 0;
        const double razao = medido ? Razao(a.segundos, a.bytes, b.segundos, b.bytes) : -1;
        const bool ok = medido && razao <= 11;
        acima += ok ? 0 : 1;
        char r[16] = "-", rr[16] = "-";
        if (medido) {
            std::snprintf(r, sizeof r, "%.1f", razao);
            std::snprintf(rr, sizeof rr, "%.1f", Razao(a.referencia, a.bytes, b.referencia, b.bytes));
        }
        std::printf("%-52s %10s %10s %8s %9s %10s %9s\n", caso.nome.c_str(),
                    Segundos(a.segundos, limite).c_str(), Segundos(b.segundos, limite).c_str(), r,
                    ok ? "ok" : "ACIMA", b.referencia < 0 ? "-" : Segundos(b.referencia, limite).c_str(), rr);
        std::fflush(stdout);
    }
    std::printf("%d caso(s) acima da meta\n", acima);
    return acima == 0 ? 0 : 1;
}
