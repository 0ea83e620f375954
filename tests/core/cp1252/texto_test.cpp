#include "cp1252/texto.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "apoio.h"

namespace quizarno::cp1252 {
namespace {

using teste::W;

TEST(Pos, FindsOneBasedAndZeroWhenAbsentOrEmpty) {
    EXPECT_EQ(Pos("b", "abc"), 2u);
    EXPECT_EQ(Pos("x", "abc"), 0u);
    EXPECT_EQ(Pos("", "abc"), 0u);
    EXPECT_EQ(Pos("a", ""), 0u);
    // The start position counts from 1 too: from 4 the search passes over the "c" at 3 and finds
    // the one at 6.
    EXPECT_EQ(Pos("c", "abcabc", 4), 6u);
}

TEST(IguaisSemCaixa, FoldOnlyAsciiLettersAndNeedTheSameLength) {
    EXPECT_TRUE(IguaisSemCaixa("Strong", "STRONG"));
    EXPECT_TRUE(IguaisSemCaixa("", ""));
    EXPECT_FALSE(IguaisSemCaixa("b", "br"));
    EXPECT_FALSE(IguaisSemCaixa(W("ção"), W("ÇÃO")));
    EXPECT_FALSE(IguaisSemCaixa("@", "`"));  // 0x40 and 0x60 differ as a-z do, and are no letters
}

TEST(PosSemCaixa, FoldsOnlyAsciiLetters) {
    EXPECT_EQ(PosSemCaixa("resposta", "x RESPOSTA CERTA"), 3u);
    // \xCA and \xEA stay different bytes, as folding stops at ASCII; the next check matches
    // because its ê is lower-case on both sides.
    EXPECT_EQ(PosSemCaixa(W("Referência"), W("REFERÊNCIA")), 0u);
    EXPECT_EQ(PosSemCaixa(W("Referência"), W("rEFERêNCIA")), 1u);
    EXPECT_EQ(PosSemCaixa("", "abc"), 0u);
}

// The searches hop over the marker's least common byte; every offset they give is the one a plain
// left-to-right comparison at each offset gives.
std::size_t BuscaSimples(std::string_view texto, std::string_view marcador, std::size_t de, bool semCaixa) {
    // An empty marker is never found, where a plain comparison would match at once.
    if (marcador.empty())
        return std::string_view::npos;
    // Adding on the left avoids texto.size() - marcador.size(), which would wrap for a marker
    // longer than the text.
    for (std::size_t i = de; i + marcador.size() <= texto.size(); ++i) {
        std::size_t k = 0;
        while (k < marcador.size() && (semCaixa ? MaiusculaAscii(texto[i + k]) == MaiusculaAscii(marcador[k])
                                                : texto[i + k] == marcador[k]))
            ++k;
        if (k == marcador.size())
            return i;
    }
    return std::string_view::npos;
}

TEST(Busca, AgreesWithAPlainSearchOnRandomTexts) {
    teste::TextosAleatorios textos(teste::Bytes("aAbB) :-<>\xE7"), 7);
    teste::TextosAleatorios marcadores(teste::Bytes("aAbB) :-<>\xE7"), 8);
    for (int i = 0; i < 40000; ++i) {
        // Some texts long enough for the searches' sixteen-byte steps.
        const std::string t = i % 4 == 0 ? textos.Gerar(16, 90) : textos.Gerar(0, 30);
        const std::string m = marcadores.Gerar(0, 4);
        const std::size_t de = static_cast<std::size_t>(i) % (t.size() + 2);
        ASSERT_EQ(Busca(t, m, de), BuscaSimples(t, m, de, false)) << t << " | " << m << " | " << de;
        ASSERT_EQ(BuscaSemCaixa(t, m, de), BuscaSimples(t, m, de, true)) << t << " | " << m << " | " << de;
        ASSERT_EQ(Pos(m, t), BuscaSimples(t, m, 0, false) + 1) << t << " | " << m;
        ASSERT_EQ(PosSemCaixa(m, t), BuscaSimples(t, m, 0, true) + 1) << t << " | " << m;
    }
}

TEST(Apara, RemovesCodesUpTo32ButNotNoBreakSpace) {
    EXPECT_EQ(Apara("\t\r\n x \x01\x1F "), "x");
    EXPECT_EQ(Apara("\xA0x\xA0"), "\xA0x\xA0");
    EXPECT_EQ(AparaEsquerda("  x  "), "x  ");
    EXPECT_EQ(AparaDireita("  x  "), "  x");
    EXPECT_EQ(Apara("   "), "");
    for (const char* t : {"\t\r\n x \x01 ", "x", "", "   ", "\xA0x\xA0 "}) {
        Texto a = t, e = t;
        AparaNoLugar(a);
        AparaEsquerdaNoLugar(e);
        EXPECT_EQ(a, Apara(t));
        EXPECT_EQ(e, AparaEsquerda(t));
    }
}

TEST(ContaByte, CountsEveryOccurrence) {
    EXPECT_EQ(ContaByte("", '\n'), 0u);
    EXPECT_EQ(ContaByte("a\nb\n\n", '\n'), 3u);
    EXPECT_EQ(ContaByte(std::string("\0x\0", 3), '\0'), 2u);
    // \xFF is negative where char is signed, and 1000 is more than a one-byte counter could hold.
    EXPECT_EQ(ContaByte(std::string(1000, '\xFF'), '\xFF'), 1000u);
}

// The words it crosses at once must not hide a byte at any place of the word or past its end.
TEST(ProximoNaoAscii, FindsTheFirstHighByteAtOrAfterTheStart) {
    for (std::size_t tamanho = 0; tamanho < 40; ++tamanho) {
        EXPECT_EQ(ProximoNaoAscii(std::string(tamanho, 'a')), tamanho);
        for (std::size_t alto = 0; alto < tamanho; ++alto) {
            std::string t(tamanho, 'a');
            t[alto] = '\xE9';
            for (std::size_t de = 0; de <= tamanho; ++de)
                EXPECT_EQ(ProximoNaoAscii(t, de), de <= alto ? alto : tamanho) << tamanho << " " << alto;
        }
    }
}

TEST(ProximoDeUm, FindsWhatFindFirstOfFindsFromEveryStart) {
    teste::TextosAleatorios textos({"a", "abcdefghijklmnopqrstu", "I", "V", "C", "\xE9", " ", "\x8D"}, 7);
    for (int vez = 0; vez < 400; ++vez) {
        const std::string t = textos.Gerar(0, 12);
        for (const std::string_view bytes : {"IVXLC", "I", "\xE9 ", "", "abcdefghi", "abcdefgh",
                                             "\x81\x8D\x8F", "abcd", "abcdef", "abcdefg"})
            for (std::size_t de = 0; de <= t.size() + 1; ++de)
                ASSERT_EQ(ProximoDeUm(t, bytes, de),
                          std::min(std::string_view(t).find_first_of(bytes, de), t.size()))
                    << t << " " << bytes << " " << de;
    }
}

TEST(QuebrasSaoCrLf, TrueOnlyWhenEveryCrAndLfStandsInAPair) {
    const std::pair<const char*, bool> casos[] = {
        {"", true},      {"abc", true},   {"a\r\nb\r\n", true}, {"\r\n\r\n", true},
        {"a\nb", false}, {"a\rb", false}, {"\n\r", false},      {"a\r\n\r", false},
        {"\n", false},   {"\r", false},   {"\r\r\n", false},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(QuebrasSaoCrLf(texto), esperado) << texto;
}

// Both are read sixteen bytes at a time: random texts of every length up to past the point where the
// count's byte counters are summed (255 blocks), against the plain byte-by-byte forms.
TEST(ContaByteEQuebras, AgreeWithTheByteByByteFormsOnRandomTexts) {
    const auto quebrasLiteral = [](std::string_view t) {
        for (std::size_t i = 0; i < t.size(); ++i)
            if ((t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n')) ||
                (t[i] == '\n' && (i == 0 || t[i - 1] != '\r')))
                return false;
        return true;
    };
    teste::TextosAleatorios curtos({"a", "\r\n", "\r\n", "\xE9", "abcdefghijklmno", "\r", "\n"}, 5);
    teste::TextosAleatorios pares({"abcdefg", "\r\n", "x\r\ny", "\xFF"}, 6);
    for (int vez = 0; vez < 3000; ++vez) {
        const std::string t =
            vez % 10 == 0 ? pares.Gerar(600, 1400) : (vez % 2 ? curtos : pares).Gerar(0, 40);
        for (const char c : {'\n', '\r', 'a', '\xE9', '\xFF'})
            ASSERT_EQ(ContaByte(t, c), static_cast<std::size_t>(std::count(t.begin(), t.end(), c))) << t;
        ASSERT_EQ(QuebrasSaoCrLf(t), quebrasLiteral(t)) << t;
    }
}

TEST(Cortes, OutOfRangeCutsTakeOrRemoveNothing) {
    EXPECT_EQ(Esquerda("abc", 0), "");
    EXPECT_EQ(Esquerda("abc", -1), "");
    EXPECT_EQ(Esquerda("abc", 9), "abc");
    EXPECT_EQ(Copia("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Copia("abcdef", 5, 9), "ef");
    EXPECT_EQ(Copia("abc", 4, 1), "");
    Texto t = "abcdef";
    Remove(t, 0, 2);
    EXPECT_EQ(t, "abcdef");
    Remove(t, 2, 0);
    EXPECT_EQ(t, "abcdef");
    // Just "ef" stands from position 5 on, so the count of 10 is cut to 2.
    Remove(t, 5, 10);
    EXPECT_EQ(t, "abcd");
    Remove(t, 1, 2);
    EXPECT_EQ(t, "cd");
}

// One blank at a seam between two words; none where a side brings its own; a run of line breaks is one
// seam and a blank line adds nothing.
TEST(JuntaLinhas, PutsOneBlankBetweenWordsThatALineBreakKeptApart) {
    const std::pair<const char*, const char*> casos[] = {
        {"abaixo.\r\nI - a legalidade;\r\nII - b", "abaixo. I - a legalidade; II - b"},
        {"nenhum dos\nitens\rfim", "nenhum dos itens fim"},
        {"um \r\ndois\r\n\ttr\xEAs", "um dois\ttr\xEAs"},
        {"a\r\n\r\n\r\nb", "a b"},
        {"a\r\n  \r\n\t\r\nb", "a b"},
        {"a  \r\n \r\n  b", "a    b"},
        {"\r\n\r\na\r\n", "a"},
        {"<p>A</p>\r\n<p>B</p>", "<p>A</p> <p>B</p>"},
        {"sem quebra", "sem quebra"},
        {"", ""},
        {"\r\n \n", ""},
    };
    for (const auto& [entrada, saida] : casos) {
        Texto t = entrada;
        JuntaLinhas(t);
        EXPECT_EQ(t, saida) << entrada;
    }
}

// The lines of `t` appended one by one, the blank ones left out; a text of one line as it is.
Texto LinhaPorLinha(const std::string& t) {
    if (t.find_first_of("\r\n") == std::string::npos)
        return t;
    Texto r;
    std::size_t de = 0;
    for (std::size_t j = 0; j <= t.size(); ++j) {
        if (j < t.size() && t[j] != '\r' && t[j] != '\n')
            continue;
        if (const std::string_view linha = std::string_view(t).substr(de, j - de); !Apara(linha).empty())
            AcrescentaLinha(r, linha);
        de = j + 1;
    }
    return r;
}

// In place, it gives what appending the lines one by one gives.
TEST(JuntaLinhas, AgreesWithAppendingTheNonBlankLinesOneByOne) {
    teste::TextosAleatorios textos({"\r", "\n", "\r\n", " ", "\t", "a", "bc", "\x01", "\xA0"}, 20);
    for (int i = 0; i < 20000; ++i) {
        const std::string t = textos.Gerar(0, 20);
        Texto juntas = t;
        JuntaLinhas(juntas);
        ASSERT_EQ(juntas, LinhaPorLinha(t)) << t;
    }
}

TEST(SubstituiTodos, IsOneLeftToRightPassWithoutOverlap) {
    EXPECT_EQ(SubstituidoTodos("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(SubstituidoTodos("aaa", "aa", "b"), "ba");
    // Inserted text is not searched again by the same pass.
    EXPECT_EQ(SubstituidoTodos("ab", "a", "aa"), "aab");
    EXPECT_EQ(SubstituidoTodos("abc", "", "x"), "abc");
    EXPECT_EQ(SubstituidoTodos("Abc", "a", "x"), "Abc");
    Texto t = "x-y-z";
    EXPECT_EQ(SubstituiTodos(t, "-", "--"), 2u);
    EXPECT_EQ(t, "x--y--z");
}

}  // namespace
}  // namespace quizarno::cp1252
