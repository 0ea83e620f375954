/*
 * Checks FilaOrigem, a queue of lines consumed from its head, and AvancarAteMarcador, which drops
 * lines from that queue until one holds a marker. Each test loads a text, then removes lines,
 * moves the read position or searches, and compares what is left. Offsets index the current
 * Texto(), which gets shorter as lines go, so the tests look them up afresh. Line numbers, by
 * contrast, keep counting from the text as it was loaded.
 */
#include "importacao/fila_origem.h"

#include <gtest/gtest.h>

#include <vector>

#include "importacao/avancar.h"

namespace quizarno::importacao {
namespace {

// Collects the lines by draining the queue. The loop asks Vazia() and not whether the head is
// empty, so empty lines are kept: "a\r\n\r\n" gives "a" and "".
std::vector<std::string> Linhas(FilaOrigem f) {
    std::vector<std::string> r;
    for (; !f.Vazia(); f.RemoverPrimeira())
        r.emplace_back(f.PrimeiraLinha());
    return r;
}

FilaOrigem Com(std::string texto) {
    FilaOrigem f;
    f.DefinirTexto(std::move(texto));
    return f;
}

TEST(FilaOrigem, SplitsAtCrLfLoneLfAndLoneCr) {
    using V = std::vector<std::string>;
    const std::pair<const char*, V> casos[] = {
        {"a\r\nb\nc\rd", V{"a", "b", "c", "d"}},
        {"a\r\n", V{"a"}},  // a final break starts no further line
        {"a\r\n\r\n", V{"a", ""}},
        {"\r\r\n", V{"", ""}},
        {"", V{}},
        {"x\n\ry", V{"x", "", "y"}},  // LF then CR: two breaks
    };
    for (const auto& [texto, linhas] : casos)
        EXPECT_EQ(Linhas(Com(texto)), linhas) << texto;
}

TEST(FilaOrigem, NumbersLinesAsTheFileHadThem) {
    // Lone LF and lone CR each end a line, as an editor shows them; the head's number follows removals
    // and jumps alike.
    FilaOrigem f = Com("a\r\nb\nc\rd\r\ne");
    EXPECT_EQ(f.NumeroDaPrimeira(), 1u);
    f.RemoverPrimeira();
    EXPECT_EQ(f.NumeroDaPrimeira(), 2u);
    EXPECT_EQ(f.NumeroDaLinhaDe(f.Texto().find('d')), 4u);
    f.AvancarParaLinhaDe(f.Texto().find('d'));
    EXPECT_EQ(f.NumeroDaPrimeira(), 4u);
    EXPECT_EQ(f.NumeroDaLinhaDe(f.Texto().find('e')), 5u);
    f.RemoverUltima();
    EXPECT_EQ(f.NumeroDaPrimeira(), 4u);
    f.DefinirTexto("x");
    EXPECT_EQ(f.NumeroDaPrimeira(), 1u);
}

TEST(FilaOrigem, TextIsTheLinesJoinedWithCrLf) {
    FilaOrigem f = Com("a\nb\rc\n");
    EXPECT_EQ(f.Texto(), "a\r\nb\r\nc");
    EXPECT_EQ(f.Quantidade(), 3u);
    f.RemoverPrimeira();
    EXPECT_EQ(f.Texto(), "b\r\nc");
    f.RemoverUltima();
    EXPECT_EQ(f.Texto(), "b");
    EXPECT_EQ(f.UltimaLinha(), "b");
}

TEST(FilaOrigem, EmptyQueueNeverFails) {
    FilaOrigem f;
    EXPECT_EQ(f.PrimeiraLinha(), "");
    EXPECT_EQ(f.UltimaLinha(), "");
    f.RemoverPrimeira();
    f.RemoverUltima();
    EXPECT_TRUE(f.Vazia());
    FilaOrigem umaVazia = Com("\r\n");  // one empty line is not an empty queue
    EXPECT_EQ(umaVazia.Quantidade(), 1u);
    umaVazia.RemoverUltima();
    EXPECT_TRUE(umaVazia.Vazia());
}

TEST(FilaOrigem, ReadPositionStaysOnTheHeadLine) {
    FilaOrigem f = Com("um KORVENA dois\r\ntres");
    // Offset 10 is just past "KORVENA" (offsets 3 to 9): the head line stays whole while
    // TextoALer() starts in its middle.
    f.LerAte(10);
    EXPECT_EQ(f.PrimeiraLinha(), "um KORVENA dois");
    EXPECT_EQ(f.TextoALer(), " dois\r\ntres");
    // Reading to the very end drops the lines before the last one, but the last stays as the head
    // until it is removed.
    f.LerAte(f.Texto().size());
    EXPECT_EQ(f.PrimeiraLinha(), "tres");
    EXPECT_EQ(f.TextoALer(), "");
    EXPECT_EQ(f.Quantidade(), 1u);
    f.RemoverPrimeira();
    EXPECT_TRUE(f.Vazia());
}

TEST(AvancarAteMarcador, StopsAtTheFirstLineHoldingTheMarkerFoldingAtoZOnly) {
    FilaOrigem f = Com("titulo\r\n01 - a\r\n02 - b");
    AvancarAteMarcador(f, " - ");
    EXPECT_EQ(f.PrimeiraLinha(), "01 - a");
    AvancarAteMarcador(f, " - ");  // the head already holds it: nothing removed
    EXPECT_EQ(f.Quantidade(), 2u);

    f = Com("x\r\nRESPOSTA CERTA\r\ny");
    AvancarAteMarcador(f, "resposta");
    EXPECT_EQ(f.PrimeiraLinha(), "RESPOSTA CERTA");

    f =
        Com("REFER\xCA"
            "NCIA\r\ny");
    AvancarAteMarcador(f,
                       "Refer\xEA"
                       "ncia");  // the accented capital is not folded
    EXPECT_TRUE(f.Vazia());
}

TEST(AvancarAteMarcador, AbsentOrEmptyMarkerEmptiesTheQueue) {
    // The third marker does occur in the text, but across a line break; the search looks at one
    // line at a time, so no line holds it.
    for (const char* marcador : {"KORVENA", "", "a\r\nb"}) {
        FilaOrigem f = Com("a\r\nb\r\nc");
        AvancarAteMarcador(f, marcador);
        EXPECT_TRUE(f.Vazia()) << marcador;
    }
}

}  // namespace
}  // namespace quizarno::importacao
