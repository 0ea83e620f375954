/*
 * Turns Unicode characters into TeX by appending to a string that the caller owns. That string is
 * also the context: its last characters decide whether a space must separate a command from what
 * follows. Formula text is decoded from UTF-8 into code points, and each one goes first to a
 * sorted symbol table, then to the rules for the mathematical alphabets, and is written as itself
 * when neither knows it. Text for inside \text takes a separate path that only escapes TeX's
 * special characters, because math commands have no place there. Function names and accents are
 * separate lookups that return a command, or empty when there is none, and leave the appending to
 * the caller. The tables do not change once built, so nothing is carried from one call to the next
 * except the caller's string.
 */
#include "leitura/tex_simbolos.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "cp1252/utf8.h"

namespace quizarno::leitura {
namespace {

// One entry of the symbol table. Procura searches the table by halves, so a new entry has to go in
// at its place by code point: one out of order could be missed, and could hide its neighbours too.
struct Simbolo {
    char32_t c;
    // Complete math-mode text, backslash included. An empty text is a real answer, meaning that
    // the character is known and shows nothing; an unknown character has no entry at all, and
    // Procura gives null for it.
    std::string_view tex;
};

// Sorted by code point.
constexpr Simbolo kSimbolos[] = {
    {U'#', "\\#"},
    {U'$', "\\$"},
    {U'%', "\\%"},
    {U'&', "\\&"},
    {U'\\', "\\backslash"},
    {U'^', "\\hat{}"},
    {U'_', "\\_"},
    {U'{', "\\{"},
    {U'}', "\\}"},
    {U'~', "\\sim"},
    {0xA0, "~"},
    {0xAC, "\\neg"},
    {0xB0, "{^\\circ}"},
    {0xB1, "\\pm"},
    {0xB7, "\\cdot"},
    {0xD7, "\\times"},
    {0xF7, "\\div"},
    {0x391, "A"},
    {0x392, "B"},
    {0x393, "\\Gamma"},
    {0x394, "\\Delta"},
    {0x395, "E"},
    {0x396, "Z"},
    {0x397, "H"},
    {0x398, "\\Theta"},
    {0x399, "I"},
    {0x39A, "K"},
    {0x39B, "\\Lambda"},
    {0x39C, "M"},
    {0x39D, "N"},
    {0x39E, "\\Xi"},
    {0x39F, "O"},
    {0x3A0, "\\Pi"},
    {0x3A1, "P"},
    {0x3A3, "\\Sigma"},
    {0x3A4, "T"},
    {0x3A5, "\\Upsilon"},
    {0x3A6, "\\Phi"},
    {0x3A7, "X"},
    {0x3A8, "\\Psi"},
    {0x3A9, "\\Omega"},
    {0x3B1, "\\alpha"},
    {0x3B2, "\\beta"},
    {0x3B3, "\\gamma"},
    {0x3B4, "\\delta"},
    {0x3B5, "\\varepsilon"},
    {0x3B6, "\\zeta"},
    {0x3B7, "\\eta"},
    {0x3B8, "\\theta"},
    {0x3B9, "\\iota"},
    {0x3BA, "\\kappa"},
    {0x3BB, "\\lambda"},
    {0x3BC, "\\mu"},
    {0x3BD, "\\nu"},
    {0x3BE, "\\xi"},
    {0x3BF, "o"},
    {0x3C0, "\\pi"},
    {0x3C1, "\\rho"},
    {0x3C2, "\\varsigma"},
    {0x3C3, "\\sigma"},
    {0x3C4, "\\tau"},
    {0x3C5, "\\upsilon"},
    {0x3C6, "\\varphi"},
    {0x3C7, "\\chi"},
    {0x3C8, "\\psi"},
    {0x3C9, "\\omega"},
    {0x3D1, "\\vartheta"},
    {0x3D5, "\\phi"},
    {0x3D6, "\\varpi"},
    {0x3DD, "\\digamma"},
    {0x3F0, "\\varkappa"},
    {0x3F1, "\\varrho"},
    {0x3F5, "\\epsilon"},
    {0x2016, "\\Vert"},
    {0x2020, "\\dagger"},
    {0x2021, "\\ddagger"},
    {0x2022, "\\bullet"},
    {0x2026, "\\ldots"},
    {0x2032, "'"},
    {0x2033, "''"},
    {0x2034, "'''"},
    {0x2061, ""},  // function application, invisible times, separator, plus: nothing to show
    {0x2062, ""},
    {0x2063, ""},
    {0x2064, ""},
    {0x210F, "\\hbar"},
    {0x2111, "\\Im"},
    {0x2113, "\\ell"},
    {0x2118, "\\wp"},
    {0x211C, "\\Re"},
    {0x2127, "\\mho"},
    {0x2135, "\\aleph"},
    {0x2136, "\\beth"},
    {0x2137, "\\gimel"},
    {0x2190, "\\leftarrow"},
    {0x2191, "\\uparrow"},
    {0x2192, "\\rightarrow"},
    {0x2193, "\\downarrow"},
    {0x2194, "\\leftrightarrow"},
    {0x2195, "\\updownarrow"},
    {0x2196, "\\nwarrow"},
    {0x2197, "\\nearrow"},
    {0x2198, "\\searrow"},
    {0x2199, "\\swarrow"},
    {0x219A, "\\nleftarrow"},
    {0x219B, "\\nrightarrow"},
    {0x21A6, "\\mapsto"},
    {0x21A9, "\\hookleftarrow"},
    {0x21AA, "\\hookrightarrow"},
    {0x21BC, "\\leftharpoonup"},
    {0x21BD, "\\leftharpoondown"},
    {0x21C0, "\\rightharpoonup"},
    {0x21C1, "\\rightharpoondown"},
    {0x21C4, "\\rightleftarrows"},
    {0x21CC, "\\rightleftharpoons"},
    {0x21CD, "\\nLeftarrow"},
    {0x21CE, "\\nLeftrightarrow"},
    {0x21CF, "\\nRightarrow"},
    {0x21D0, "\\Leftarrow"},
    {0x21D1, "\\Uparrow"},
    {0x21D2, "\\Rightarrow"},
    {0x21D3, "\\Downarrow"},
    {0x21D4, "\\Leftrightarrow"},
    {0x21D5, "\\Updownarrow"},
    {0x2200, "\\forall"},
    {0x2201, "\\complement"},
    {0x2202, "\\partial"},
    {0x2203, "\\exists"},
    {0x2204, "\\nexists"},
    {0x2205, "\\varnothing"},
    {0x2206, "\\Delta"},
    {0x2207, "\\nabla"},
    {0x2208, "\\in"},
    {0x2209, "\\notin"},
    {0x220A, "\\in"},
    {0x220B, "\\ni"},
    {0x220C, "\\not\\ni"},
    {0x220F, "\\prod"},
    {0x2210, "\\coprod"},
    {0x2211, "\\sum"},
    {0x2212, "-"},
    {0x2213, "\\mp"},
    {0x2214, "\\dotplus"},
    {0x2215, "/"},
    {0x2216, "\\setminus"},
    {0x2217, "\\ast"},
    {0x2218, "\\circ"},
    {0x2219, "\\bullet"},
    {0x221A, "\\surd"},
    {0x221D, "\\propto"},
    {0x221E, "\\infty"},
    {0x2220, "\\angle"},
    {0x2221, "\\measuredangle"},
    {0x2222, "\\sphericalangle"},
    {0x2223, "\\mid"},
    {0x2224, "\\nmid"},
    {0x2225, "\\parallel"},
    {0x2226, "\\nparallel"},
    {0x2227, "\\wedge"},
    {0x2228, "\\vee"},
    {0x2229, "\\cap"},
    {0x222A, "\\cup"},
    {0x222B, "\\int"},
    {0x222C, "\\iint"},
    {0x222D, "\\iiint"},
    {0x222E, "\\oint"},
    {0x222F, "\\oiint"},
    {0x2230, "\\oiiint"},
    {0x2234, "\\therefore"},
    {0x2235, "\\because"},
    {0x2236, ":"},
    {0x2237, "::"},
    {0x223C, "\\sim"},
    {0x223D, "\\backsim"},
    {0x2240, "\\wr"},
    {0x2241, "\\nsim"},
    {0x2242, "\\eqsim"},
    {0x2243, "\\simeq"},
    {0x2245, "\\cong"},
    {0x2247, "\\ncong"},
    {0x2248, "\\approx"},
    {0x224A, "\\approxeq"},
    {0x224D, "\\asymp"},
    {0x224E, "\\Bumpeq"},
    {0x224F, "\\bumpeq"},
    {0x2250, "\\doteq"},
    {0x2251, "\\doteqdot"},
    {0x2252, "\\fallingdotseq"},
    {0x2253, "\\risingdotseq"},
    {0x2256, "\\eqcirc"},
    {0x2257, "\\circeq"},
    {0x225C, "\\triangleq"},
    {0x2260, "\\neq"},
    {0x2261, "\\equiv"},
    {0x2262, "\\not\\equiv"},
    {0x2264, "\\leq"},
    {0x2265, "\\geq"},
    {0x2266, "\\leqq"},
    {0x2267, "\\geqq"},
    {0x2268, "\\lneqq"},
    {0x2269, "\\gneqq"},
    {0x226A, "\\ll"},
    {0x226B, "\\gg"},
    {0x226C, "\\between"},
    {0x226E, "\\nless"},
    {0x226F, "\\ngtr"},
    {0x2270, "\\nleq"},
    {0x2271, "\\ngeq"},
    {0x2272, "\\lesssim"},
    {0x2273, "\\gtrsim"},
    {0x2276, "\\lessgtr"},
    {0x2277, "\\gtrless"},
    {0x227A, "\\prec"},
    {0x227B, "\\succ"},
    {0x227C, "\\preccurlyeq"},
    {0x227D, "\\succcurlyeq"},
    {0x227E, "\\precsim"},
    {0x227F, "\\succsim"},
    {0x2280, "\\nprec"},
    {0x2281, "\\nsucc"},
    {0x2282, "\\subset"},
    {0x2283, "\\supset"},
    {0x2284, "\\not\\subset"},
    {0x2285, "\\not\\supset"},
    {0x2286, "\\subseteq"},
    {0x2287, "\\supseteq"},
    {0x2288, "\\nsubseteq"},
    {0x2289, "\\nsupseteq"},
    {0x228A, "\\subsetneq"},
    {0x228B, "\\supsetneq"},
    {0x228E, "\\uplus"},
    {0x228F, "\\sqsubset"},
    {0x2290, "\\sqsupset"},
    {0x2291, "\\sqsubseteq"},
    {0x2292, "\\sqsupseteq"},
    {0x2293, "\\sqcap"},
    {0x2294, "\\sqcup"},
    {0x2295, "\\oplus"},
    {0x2296, "\\ominus"},
    {0x2297, "\\otimes"},
    {0x2298, "\\oslash"},
    {0x2299, "\\odot"},
    {0x229A, "\\circledcirc"},
    {0x229B, "\\circledast"},
    {0x229D, "\\circleddash"},
    {0x229E, "\\boxplus"},
    {0x229F, "\\boxminus"},
    {0x22A0, "\\boxtimes"},
    {0x22A1, "\\boxdot"},
    {0x22A2, "\\vdash"},
    {0x22A3, "\\dashv"},
    {0x22A4, "\\top"},
    {0x22A5, "\\bot"},
    {0x22A7, "\\models"},
    {0x22A8, "\\vDash"},
    {0x22A9, "\\Vdash"},
    {0x22AA, "\\Vvdash"},
    {0x22AC, "\\nvdash"},
    {0x22AD, "\\nvDash"},
    {0x22B2, "\\lhd"},
    {0x22B3, "\\rhd"},
    {0x22B4, "\\unlhd"},
    {0x22B5, "\\unrhd"},
    {0x22B8, "\\multimap"},
    {0x22BA, "\\intercal"},
    {0x22BB, "\\veebar"},
    {0x22C0, "\\bigwedge"},
    {0x22C1, "\\bigvee"},
    {0x22C2, "\\bigcap"},
    {0x22C3, "\\bigcup"},
    {0x22C4, "\\diamond"},
    {0x22C5, "\\cdot"},
    {0x22C6, "\\star"},
    {0x22C7, "\\divideontimes"},
    {0x22C8, "\\bowtie"},
    {0x22C9, "\\ltimes"},
    {0x22CA, "\\rtimes"},
    {0x22CB, "\\leftthreetimes"},
    {0x22CC, "\\rightthreetimes"},
    {0x22CD, "\\backsimeq"},
    {0x22CE, "\\curlyvee"},
    {0x22CF, "\\curlywedge"},
    {0x22D0, "\\Subset"},
    {0x22D1, "\\Supset"},
    {0x22D2, "\\Cap"},
    {0x22D3, "\\Cup"},
    {0x22D4, "\\pitchfork"},
    {0x22D6, "\\lessdot"},
    {0x22D7, "\\gtrdot"},
    {0x22D8, "\\lll"},
    {0x22D9, "\\ggg"},
    {0x22DA, "\\lesseqgtr"},
    {0x22DB, "\\gtreqless"},
    {0x22DE, "\\curlyeqprec"},
    {0x22DF, "\\curlyeqsucc"},
    {0x22E6, "\\lnsim"},
    {0x22E7, "\\gnsim"},
    {0x22EE, "\\vdots"},
    {0x22EF, "\\cdots"},
    {0x22F1, "\\ddots"},
    {0x2308, "\\lceil"},
    {0x2309, "\\rceil"},
    {0x230A, "\\lfloor"},
    {0x230B, "\\rfloor"},
    {0x2322, "\\frown"},
    {0x2323, "\\smile"},
    {0x25A1, "\\square"},
    {0x25B3, "\\triangle"},
    {0x25B7, "\\triangleright"},
    {0x25BD, "\\triangledown"},
    {0x25C1, "\\triangleleft"},
    {0x25CA, "\\lozenge"},
    {0x25EF, "\\bigcirc"},
    {0x2605, "\\bigstar"},
    {0x2660, "\\spadesuit"},
    {0x2661, "\\heartsuit"},
    {0x2662, "\\diamondsuit"},
    {0x2663, "\\clubsuit"},
    {0x266D, "\\flat"},
    {0x266E, "\\natural"},
    {0x266F, "\\sharp"},
    {0x2713, "\\checkmark"},
    {0x27E8, "\\langle"},
    {0x27E9, "\\rangle"},
    {0x27F5, "\\longleftarrow"},
    {0x27F6, "\\longrightarrow"},
    {0x27F7, "\\longleftrightarrow"},
    {0x27F8, "\\Longleftarrow"},
    {0x27F9, "\\Longrightarrow"},
    {0x27FA, "\\Longleftrightarrow"},
    {0x27FC, "\\longmapsto"},
    {0x2A00, "\\bigodot"},
    {0x2A01, "\\bigoplus"},
    {0x2A02, "\\bigotimes"},
    {0x2A04, "\\biguplus"},
    {0x2A06, "\\bigsqcup"},
    {0x2A0C, "\\iiiint"},
    {0x2A3F, "\\amalg"},
    {0x2A7D, "\\leqslant"},
    {0x2A7E, "\\geqslant"},
    {0x2A85, "\\lessapprox"},
    {0x2A86, "\\gtrapprox"},
    {0x2A87, "\\lneq"},
    {0x2A88, "\\gneq"},
    {0x2A95, "\\eqslantless"},
    {0x2A96, "\\eqslantgtr"},
    {0x2AAF, "\\preceq"},
    {0x2AB0, "\\succeq"},
    {0x2AC5, "\\subseteqq"},
    {0x2AC6, "\\supseteqq"},
    {0x3008, "\\langle"},
    {0x3009, "\\rangle"},
};

// The pointer given back is into the constant table, so it stays valid and nobody has to free it.
const Simbolo* Procura(char32_t c) {
    // Finds the first entry whose code point is not below `c`, which is not yet a match.
    const auto i = std::lower_bound(std::begin(kSimbolos), std::end(kSimbolos), c,
                                    [](const Simbolo& s, char32_t v) { return s.c < v; });
    // The equality test rejects gaps. For 0x3A2, which has no entry, the search stops at 0x3A3 and
    // the result is null; for a code point above the last entry, 0x3009, it stops at the end,
    // which must not be dereferenced.
    return i != std::end(kSimbolos) && i->c == c ? &*i : nullptr;
}

// Letters with a place of their own outside the mathematical alphabets.
struct Excecao {
    // `letra` is always a plain ASCII letter here, which AcrescentaTexDe relies on when it narrows
    // it to a char.
    char32_t c, letra;
    // The command's name without backslash or braces, which AcrescentaTexDe adds. Empty means no
    // command: math mode already sets a single letter in italic.
    std::string_view estilo;
};
// Unicode leaves holes in the mathematical blocks for letters that it had already encoded
// elsewhere: italic h is U+210E, not U+1D455. The block arithmetic in DeAlfabetoMatematico cannot
// reach these, so they are listed one by one. U+2111 and U+211C are also in kSimbolos, which
// AcrescentaTexDe consults first, so there they come out as \Im and \Re; the fraktur answer is for
// direct callers of DeAlfabetoMatematico.
constexpr Excecao kExcecoes[] = {
    {0x2102, 'C', "mathbb"},   {0x210A, 'g', "mathcal"},  {0x210B, 'H', "mathcal"},
    {0x210C, 'H', "mathfrak"}, {0x210D, 'H', "mathbb"},   {0x210E, 'h', ""},
    {0x2110, 'I', "mathcal"},  {0x2111, 'I', "mathfrak"}, {0x2112, 'L', "mathcal"},
    {0x2115, 'N', "mathbb"},   {0x2119, 'P', "mathbb"},   {0x211A, 'Q', "mathbb"},
    {0x211B, 'R', "mathcal"},  {0x211C, 'R', "mathfrak"}, {0x211D, 'R', "mathbb"},
    {0x2124, 'Z', "mathbb"},   {0x2128, 'Z', "mathfrak"}, {0x212C, 'B', "mathcal"},
    {0x212D, 'C', "mathfrak"}, {0x212F, 'e', "mathcal"},  {0x2130, 'E', "mathcal"},
    {0x2131, 'F', "mathcal"},  {0x2133, 'M', "mathcal"},  {0x2134, 'o', "mathcal"},
};

// The Latin blocks of U+1D400…U+1D6A3, 52 letters each, in Unicode's order.
constexpr std::string_view kEstilosDosBlocos[] = {
    "mathbf",   "",       "boldsymbol", "mathcal", "mathcal", "mathfrak", "mathbb",
    "mathfrak", "mathsf", "mathbf",     "mathsf",  "mathsf",  "mathtt",
};

// Names that TeX itself defines as commands. ComandoDeFuncao only puts a backslash before them, so
// a name that TeX does not define belongs in kOperadores instead, or the formula would hold an
// undefined command.
constexpr std::string_view kFuncoes[] = {
    "arccos", "arcsin", "arctan", "arg", "cos",  "cosh", "cot", "coth", "csc",    "deg",    "det",
    "dim",    "exp",    "gcd",    "hom", "inf",  "ker",  "lg",  "lim",  "ln",     "log",    "max",
    "min",    "Pr",     "sec",    "sin", "sinh", "sup",  "tan", "tanh", "liminf", "limsup",
};

}  // namespace

std::u32string CodigosDe(std::string_view utf8) {
    std::u32string r;
    for (std::size_t i = 0; i < utf8.size();) {
        // The loop advances by the length that the decoder reports, so it needs at least one byte
        // per call, for an invalid sequence as well.
        const cp1252::CaractereUtf8 c = cp1252::LerUtf8(utf8, i);
        r += c.valido ? c.codigo : U'\uFFFD';
        i += c.bytes;
    }
    return r;
}

// A value that is no Unicode character (a surrogate, or anything above 0x10FFFF) is dropped
// silently and `destino` stays as it was.
void AcrescentaUtf8(std::string& destino, char32_t c) {
    if (c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF))  // no surrogate is a character
        cp1252::EscreverUtf8(destino, c);
}

LetraMatematica DeAlfabetoMatematico(char32_t c) {
    // None of these code points lies in the two ranges below, so the order of the three tests does
    // not change the result.
    for (const Excecao& e : kExcecoes)
        if (e.c == c)
            return {e.letra, e.estilo};
    // Thirteen blocks of 52 letters are 676 code points, so the last one taken is 0x1D6A3. The 13
    // must match the length of kEstilosDosBlocos, which is indexed by block number.
    if (c >= 0x1D400 && c < 0x1D400 + 13 * 52) {
        const auto k = c - 0x1D400;
        const auto letra = k % 52;
        // Within a block the 26 capitals come first, then the 26 small letters. For 0x1D538, k is
        // 312: block 6 ("mathbb"), letter 0, so 'A'. For 0x1D465, k is 101: block 1 (italic, no
        // command), letter 49, so 'a' + 23 = 'x'.
        return {letra < 26 ? U'A' + letra : U'a' + (letra - 26), kEstilosDosBlocos[k / 52]};
    }
    if (c >= 0x1D7CE && c <= 0x1D7FF) {  // digits: bold, double-struck, sans-serif, sans bold, monospace
        constexpr std::string_view estilos[] = {"mathbf", "mathbb", "mathsf", "mathsf", "mathtt"};
        const auto k = c - 0x1D7CE;
        // Five styles of ten digits each fill the range exactly. For 0x1D7E3, k is 21: style 2
        // ("mathsf") and digit '1'.
        return {U'0' + k % 10, estilos[k / 10]};
    }
    // The default `letra` of 0 tells the caller that `c` belongs to no alphabet handled here.
    return {};
}

// Call this only for a character known to stand over or under a base. Several of these code points
// mean something else on their own: 0x2192 gives "\vec" here but "\rightarrow" in kSimbolos, and
// '~' gives "\tilde" here but "\sim" there. The view returned is of a string literal, so it does
// not expire.
std::string_view ComandoDeAcento(char32_t c) {
    switch (c) {
        case 0x300:
        case 0x60:
            return "\\grave";
        case 0x301:
        case 0xB4:
            return "\\acute";
        case 0x302:
        case 0x5E:
        case 0x2C6:
            return "\\hat";
        case 0x303:
        case 0x7E:
        case 0x2DC:
            return "\\tilde";
        case 0x304:
        case 0xAF:
            return "\\bar";
        case 0x305:
        case 0x203E:
            return "\\overline";
        case 0x332:
            return "\\underline";
        case 0x306:
        case 0x2D8:
            return "\\breve";
        case 0x307:
        case 0x2D9:
            return "\\dot";
        case 0x308:
        case 0xA8:
            return "\\ddot";
        case 0x20DB:
            return "\\dddot";
        case 0x30A:
        case 0x2DA:
            return "\\mathring";
        case 0x30C:
        case 0x2C7:
            return "\\check";
        case 0x20D6:
        case 0x2190:
            return "\\overleftarrow";
        case 0x20D7:
        case 0x2192:
            return "\\vec";
        case 0x20E1:
        case 0x2194:
            return "\\overleftrightarrow";
        case 0x20D0:
        case 0x21BC:
            return "\\overleftharpoon";
        case 0x20D1:
        case 0x21C0:
            return "\\overrightharpoon";
        default:
            return {};
    }
}

// The whole name must match, with its case: "Pr" is found, "pr" and "Sin" are not. A result such
// as "\sin" ends in a letter with no space after it, so a letter appended directly would become
// part of the command; appending through AcrescentaTexDe puts the space in.
std::string ComandoDeFuncao(std::string_view nome) {
    for (const std::string_view f : kFuncoes)
        if (f == nome)
            return "\\" + std::string(nome);
    // Portuguese names, and others, written as operators.
    constexpr std::string_view kOperadores[] = {
        "sen",    "tg",     "cotg",   "cossec", "cosec",  "arcsen", "arctg", "arccotg", "senh",
        "tgh",    "cotgh",  "sech",   "csch",   "sgn",    "mod",    "tr",    "rank",    "diag",
        "Re",     "Im",     "argmin", "argmax", "lb",     "erf",    "cis",   "adj",     "arcsec",
        "arccsc", "arccot", "arsinh", "arcosh", "artanh", "mdc",    "mmc",
    };
    // These have no command of their own in TeX, so \operatorname gives them the upright type and
    // spacing of a function.
    for (const std::string_view f : kOperadores)
        if (f == nome)
            return "\\operatorname{" + std::string(nome) + "}";
    return {};
}

void AcrescentaTexDe(std::string& tex, char32_t c) {
    // Taken before anything is appended. Only a letter at the end of `tex` can belong to a command
    // that is still open to more letters, so in other cases the search for a backslash is skipped.
    const bool letraAntes = !tex.empty() && ((tex.back() >= 'a' && tex.back() <= 'z') ||
                                             (tex.back() >= 'A' && tex.back() <= 'Z'));
    // Appends a finished piece of TeX. A piece that begins with a backslash needs no space, since
    // the backslash itself ends the command before it, and an empty piece must not leave a stray
    // space behind.
    auto comando = [&](std::string_view t) {
        // "\alpha" followed by a letter would read as another command: a space keeps them apart.
        if (!t.empty() && t.front() != '\\' && letraAntes) {
            // The text ends in an open command when nothing but letters follows its last
            // backslash. After "\alpha", a Greek capital written as "A" gives "\alpha A"; after
            // "\mathbb{R}x" the braces show that the command is over, and no space is added.
            const std::size_t barra = tex.rfind('\\');
            if (barra != std::string::npos &&
                tex.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", barra + 1) ==
                    std::string::npos)
                tex += ' ';
        }
        tex += t;
    };
    if (c < 0x80) {
        // The ASCII characters' symbols, looked up once.
        static const std::array<const Simbolo*, 0x80> kAscii = [] {
            // Starts as all nulls; a character that keeps its null is written as itself further
            // down. The array has one place for each value that passes the test `c < 0x80`, so
            // indexing by `c` stays within it.
            std::array<const Simbolo*, 0x80> t{};
            for (char32_t k = 0; k < 0x80; ++k)
                t[k] = Procura(k);
            return t;
        }();
        if (const Simbolo* s = kAscii[c])
            return comando(s->tex);
        const char b = static_cast<char>(c);
        // The same test for a plain letter: "\alpha" then 'x' gives "\alpha x", and a following
        // 'y' gives "\alpha xy", because the space already ended the command. A digit needs none,
        // since TeX ends a command's name at the first character that is not a letter.
        if (letraAntes && ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'))) {
            const std::size_t barra = tex.rfind('\\');
            if (barra != std::string::npos &&
                tex.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", barra + 1) ==
                    std::string::npos)
                tex += ' ';
        }
        tex += b;
        return;
    }
    // Comes before the alphabets, so a symbol with a command of its own keeps it. An entry with
    // empty text, such as 0x2061, also ends here: nothing is appended, and the invisible character
    // does not reach the output as UTF-8.
    if (const Simbolo* s = Procura(c))
        return comando(s->tex);
    // The private use area (a word processor's own glyphs for invisible fences) shows nothing elsewhere.
    if (c >= 0xE000 && c <= 0xF8FF)
        return;
    // A styled letter becomes, for example, "\mathbb{R}". An italic one has no style and is a bare
    // letter, which is why it goes through `comando`: after "\alpha" it needs the separating space
    // too.
    if (const LetraMatematica l = DeAlfabetoMatematico(c); l.letra) {
        std::string t;
        if (!l.estilo.empty())
            t += "\\" + std::string(l.estilo) + "{";
        t += static_cast<char>(l.letra);
        if (!l.estilo.empty())
            t += "}";
        return comando(t);
    }
    // What is left has no TeX form here, accented letters for instance, and goes out as UTF-8.
    AcrescentaUtf8(tex, c);
}

void AcrescentaTexDeTexto(std::string& tex, std::string_view utf8) {
    // Decoded in full first, so that a comma can be judged by the code points on both sides of it.
    const std::u32string cs = CodigosDe(utf8);
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const char32_t c = cs[i];
        // Both neighbours must be ASCII digits of this same text: "3,14" becomes "3{,}14", while
        // the commas of "x,1" and "1, 2" stay plain. A comma at either end of the text has a
        // neighbour missing and stays plain as well; what `tex` already holds is not looked at.
        if (c == U',' && i > 0 && i + 1 < cs.size() && cs[i - 1] >= U'0' && cs[i - 1] <= U'9' &&
            cs[i + 1] >= U'0' && cs[i + 1] <= U'9') {
            tex += "{,}";
            continue;
        }
        AcrescentaTexDe(tex, c);
    }
}

// Goes through code points rather than bytes, so an invalid byte comes out as U+FFFD instead of
// being copied into the TeX.
void AcrescentaTextoEmTex(std::string& tex, std::string_view utf8) {
    for (const char32_t c : CodigosDe(utf8)) {
        switch (c) {
            case U'#':
            case U'$':
            case U'%':
            case U'&':
            case U'_':
            case U'{':
            case U'}':
                tex += '\\';
                // The cast loses nothing, as the cases above are all ASCII.
                tex += static_cast<char>(c);
                break;
            case U'\\':
                // The empty braces end the command, so that a following letter does not join its
                // name and a following space is not swallowed: `a\b` becomes `a\textbackslash{}b`.
                // The next two cases have them for the same reason. A backslash before '^' or '~'
                // would not do, since in TeX that makes an accent.
                tex += "\\textbackslash{}";
                break;
            case U'^':
                tex += "\\textasciicircum{}";
                break;
            case U'~':
                tex += "\\textasciitilde{}";
                break;
            default:
                AcrescentaUtf8(tex, c);
        }
    }
}

}  // namespace quizarno::leitura
