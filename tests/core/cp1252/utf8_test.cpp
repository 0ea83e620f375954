#include "cp1252/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quizarno::cp1252 {
namespace {

struct Passo {
    char32_t codigo;  // 0 for an ill-formed part
    std::size_t bytes;
};

// Each text read from start to end, one character at a time.
std::vector<Passo> Ler(std::string_view s) {
    std::vector<Passo> r;
    for (std::size_t i = 0; i < s.size();) {
        const CaractereUtf8 c = LerUtf8(s, i);
        r.push_back({c.valido ? c.codigo : 0, c.bytes});
        i += c.bytes;
    }
    return r;
}

TEST(LerUtf8, IllFormedPartsCoverTheirMaximalSubpart) {
    const struct {
        std::string texto;
        std::vector<std::pair<char32_t, std::size_t>> esperado;
    } casos[] = {
        {"a\xC3\xA3", {{'a', 1}, {0xE3, 2}}},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", {{0x20AC, 3}, {0x1F600, 4}}},
        {"\xE2\x82"
         "A",
         {{0, 2}, {'A', 1}}},                                    // a cut three-byte form, then ASCII
        {"\xF0\x9F\x98", {{0, 3}}},                              // cut at the end of the text
        {"\xC0\xAF", {{0, 1}, {0, 1}}},                          // overlong lead, then a lone continuation
        {"\xE0\x80\x80", {{0, 1}, {0, 1}, {0, 1}}},              // overlong three-byte form
        {"\xED\xA0\x80", {{0, 1}, {0, 1}, {0, 1}}},              // a surrogate
        {"\xF4\x90\x80\x80", {{0, 1}, {0, 1}, {0, 1}, {0, 1}}},  // past U+10FFFF
        {"\xF5\xFF", {{0, 1}, {0, 1}}},
        {"\xF4\x8F\xBF\xBF", {{0x10FFFF, 4}}},
    };
    for (const auto& c : casos) {
        std::vector<std::pair<char32_t, std::size_t>> lido;
        for (const Passo& p : Ler(c.texto))
            lido.emplace_back(p.codigo, p.bytes);
        EXPECT_EQ(lido, c.esperado) << c.texto;
    }
}

TEST(EscreverUtf8, EveryLengthReadsBack) {
    for (const char32_t c : {U'a', U'\u00E3', U'\u20AC', U'\U0001F600', U'\U0010FFFF'}) {
        std::string s;
        EscreverUtf8(s, c);
        const CaractereUtf8 lido = LerUtf8(s, 0);
        EXPECT_TRUE(lido.valido);
        EXPECT_EQ(lido.codigo, c);
        EXPECT_EQ(lido.bytes, s.size());
    }
}

}  // namespace
}  // namespace quizarno::cp1252
