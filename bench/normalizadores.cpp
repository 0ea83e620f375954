// Throughput of each normaliser on exam text of 1 KB and 100 KB, beside the plain row-by-row form
// (one std::string replace pass per table row) as the baseline. Run: build/bench/normalizadores
#include <benchmark/benchmark.h>

#include "importacao/varredura.h"
#include "text/formatar_artigos.h"
#include "text/formatar_paragrafos.h"
#include "text/formatar_texto.h"
#include "text/limpar_caracteres.h"
#include "texto_exame.h"

namespace {

using namespace quizarno;
using namespace quizarno::text;

// Times one normaliser: the text is built once, before the timed loop, and each pass calls
// `normalizador` on that same constant string, so generating the text is not counted and no pass
// sees another's output.
template <typename F>
void Mede(benchmark::State& estado, F&& normalizador) {
    const std::string texto = bench::TextoDeExame(static_cast<std::size_t>(estado.range(0)));
    // DoNotOptimize keeps the otherwise unused result alive; without it the optimiser could drop
    // the call.
    for (auto _ : estado)
        benchmark::DoNotOptimize(normalizador(texto));
    // Uses the text's real length, not the requested one: 1,000 passes over 1,024 bytes count as
    // 1,024,000 bytes.
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(texto.size()));
}

void FormatarTextoImportacao(benchmark::State& s) {
    Mede(s, [](const Texto& t) { return FormatarTexto(t, TabelaTextoImportacao); });
}
// Same table as FormatarTextoImportacao, so the two differ only in the function that applies it.
void FormatarTextoImportacaoLiteral(benchmark::State& s) {
    Mede(s, [](const Texto& t) { return FormatarTextoLiteral(t, TabelaTextoImportacao); });
}
void FormatarTextoEditor(benchmark::State& s) {
    Mede(s, [](const Texto& t) { return FormatarTexto(t, TabelaTextoEditor); });
}
void FormatarTextoEditorLiteral(benchmark::State& s) {
    Mede(s, [](const Texto& t) { return FormatarTextoLiteral(t, TabelaTextoEditor); });
}
void LimparCaracteresImportacao(benchmark::State& s) {
    Mede(s, [](const Texto& t) { return LimparCaracteres(t, TabelaLimpezaImportacao); });
}
void LimparCaracteresImportacaoLiteral(benchmark::State& s) {
    Mede(s, [](const Texto& t) { return AplicaTabelaLiteral(t, TabelaLimpezaImportacao); });
}
// RomanosPreenchidos() is called inside the timed lambda, here and in the literal form, so both
// figures include it.
void FormatarParagrafosRapido(benchmark::State& s) {
    Mede(s, [](const Texto& t) { return FormatarParagrafos(t, RomanosPreenchidos()); });
}
void FormatarParagrafosLiteralBase(benchmark::State& s) {
    Mede(s, [](const Texto& t) { return FormatarParagrafosLiteral(t, RomanosPreenchidos()); });
}
void FormatarArtigosRapido(benchmark::State& s) {
    Mede(s, [](const Texto& t) { return FormatarArtigos(t); });
}
// Applies the TabelaFechamentoArtigos table alone, whereas FormatarArtigosRapido times a whole
// FormatarArtigos call.
void FormatarArtigosFechamentoLiteral(benchmark::State& s) {
    Mede(s, [](const Texto& t) { return AplicaTabelaLiteral(t, TabelaFechamentoArtigos); });
}
// Times two steps together; FormatarTextoImportacao gives the first step's share.
void RemoverMarcacaoTexto(benchmark::State& s) {
    Mede(s,
         [](const Texto& t) { return importacao::RemoverMarcacao(FormatarTexto(t, TabelaTextoImportacao)); });
}

}  // namespace

// Chains onto the pointer BENCHMARK yields, so each function is registered for 1,024 and 102,400,
// read back through range(0).
#define TAMANHOS ->Arg(1024)->Arg(100 * 1024)
BENCHMARK(FormatarTextoImportacao) TAMANHOS;
BENCHMARK(FormatarTextoImportacaoLiteral) TAMANHOS;
BENCHMARK(FormatarTextoEditor) TAMANHOS;
BENCHMARK(FormatarTextoEditorLiteral) TAMANHOS;
BENCHMARK(LimparCaracteresImportacao) TAMANHOS;
BENCHMARK(LimparCaracteresImportacaoLiteral) TAMANHOS;
BENCHMARK(FormatarParagrafosRapido) TAMANHOS;
BENCHMARK(FormatarParagrafosLiteralBase) TAMANHOS;
BENCHMARK(FormatarArtigosRapido) TAMANHOS;
BENCHMARK(FormatarArtigosFechamentoLiteral) TAMANHOS;
BENCHMARK(RemoverMarcacaoTexto) TAMANHOS;
BENCHMARK_MAIN();
