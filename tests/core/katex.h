#pragma once
// TeX checked with KaTeX under node (tests/katex/comparar.js): whether it typesets, and whether it shows
// the same formula as the TeX a test expects (the MathML of both compared, not the strings). Without
// node and KaTeX the tests that need them are skipped.
#include <cstdio>
#include <string>
#include <vector>

namespace quizarno::teste {

struct TexParaKatex {
    std::string tex;
    bool exibida = false;
    const char* esperado = nullptr;  // the same formula, as written by hand; null: only parse
};

struct VereditoKatex {
    bool ok = false;     // parses
    bool igual = false;  // renders as `esperado`
    std::string erro;    // KaTeX's message, or the MathML written when it differs
};

// Empty when KaTeX cannot be run here.
std::vector<VereditoKatex> Katex(const std::vector<TexParaKatex>& itens);

}  // namespace quizarno::teste
