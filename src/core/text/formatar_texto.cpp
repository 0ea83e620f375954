#include "text/formatar_texto.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace quizarno::text {
namespace {

// Numeral rows write "***" for a "-" and "___" for a "." after the numeral, so that no later row
// takes an item already done; the numerals come longest-ending first (IX before X, VIII before VII...).
// A numeral right after a letter is the end of a word or of a longer numeral ("CPI-", "XVI -") and
// stays; the X rows' leading space already sees to it.
constexpr auto kEditor = std::to_array<Substituicao>({
    {"\x93", "\""},
    {"\x94", "\""},
    {"(*  )", "<br><br>( )"},
    {"( )", "<br><br>( )"},
    {"(  )", "<br><br>( )"},
    {"(   )", "<br><br>( )"},
    {"(    )", "<br><br>( )"},
    {"(     )", "<br><br>( )"},
    {"(      )", "<br><br>( )"},
    {"(* )", "<br><br>( )"},
    {"(*)", "<br><br>( )"},
    {"IX-", "<br><br>IX***", true},
    {"IX -", "<br><br>IX ***", true},
    {" X-", "<br><br>X***"},
    {" X -", "<br><br>X ***"},
    {"VIII-", "<br><br>VIII***", true},
    {"VIII -", "<br><br>VIII ***", true},
    {"VII-", "<br><br>VII***", true},
    {"VII -", "<br><br>VII ***", true},
    {"VI-", "<br><br>VI***", true},
    {"VI -", "<br><br>VI ***", true},
    {"IV-", "<br><br>IV***", true},
    {"IV -", "<br><br>IV ***", true},
    {"V-", "<br><br>V***", true},
    {"V -", "<br><br>V ***", true},
    {"III-", "<br><br>III***", true},
    {"III -", "<br><br>III ***", true},
    {"II-", "<br><br>II***", true},
    {"II -", "<br><br>II ***", true},
    {"I-", "<br><br>I***", true},
    {"I -", "<br><br>I ***", true},
    {"IX.", "<br><br>IX___", true},
    {"IX .", "<br><br>IX ___", true},
    {" X.", "<br><br>X___"},
    {" X .", "<br><br>X ___"},
    {"VIII.", "<br><br>VIII___", true},
    {"VIII .", "<br><br>VIII ___", true},
    {"VII.", "<br><br>VII___", true},
    {"VII .", "<br><br>VII ___", true},
    {"VI.", "<br><br>VI___", true},
    {"VI .", "<br><br>VI ___", true},
    {"IV.", "<br><br>IV___", true},
    {"IV .", "<br><br>IV ___", true},
    {"V.", "<br><br>V___", true},
    {"V .", "<br><br>V ___", true},
    {"III.", "<br><br>III___", true},
    {"III .", "<br><br>III ___", true},
    {"II.", "<br><br>II___", true},
    {"II .", "<br><br>II ___", true},
    {"I.", "<br><br>I___", true},
    {"I .", "<br><br>I ___", true},
});

// Every numeral row starts with a space, which the break replaces.
constexpr auto kImportacao = std::to_array<Substituicao>({
    {"\x93", "\""},
    {"\x94", "\""},
    {"(     )", "<br><br>( )"},
    {"(    )", "<br><br>( )"},
    {"(   )", "<br><br>( )"},
    {"(  )", "<br><br>( )"},
    {"()", "<br><br>( )"},
    {" IX-", "<br><br>IX***"},
    {" IX -", "<br><br>IX ***"},
    {" X-", "<br><br>X***"},
    {" X -", "<br><br>X ***"},
    {" VIII-", "<br><br>VIII***"},
    {" VIII -", "<br><br>VIII ***"},
    {" VII-", "<br><br>VII***"},
    {" VII -", "<br><br>VII ***"},
    {" VI-", "<br><br>VI***"},
    {" VI -", "<br><br>VI ***"},
    {" IV-", "<br><br>IV***"},
    {" IV -", "<br><br>IV ***"},
    {" V-", "<br><br>V***"},
    {" V -", "<br><br>V ***"},
    {" III-", "<br><br>III***"},
    {" III -", "<br><br>III ***"},
    {" II-", "<br><br>II***"},
    {" II -", "<br><br>II ***"},
    {" I-", "<br><br>I***"},
    {" I -", "<br><br>I ***"},
    {" IX.", "<br><br>IX___"},
    {" IX .", "<br><br>IX ___"},
    {" X.", "<br><br>X___"},
    {" X .", "<br><br>X ___"},
    {" VIII.", "<br><br>VIII___"},
    {" VIII .", "<br><br>VIII ___"},
    {" VII.", "<br><br>VII___"},
    {" VII .", "<br><br>VII ___"},
    {" VI.", "<br><br>VI___"},
    {" VI .", "<br><br>VI ___"},
    {" IV.", "<br><br>IV___"},
    {" IV .", "<br><br>IV ___"},
    {" V.", "<br><br>V___"},
    {" V .", "<br><br>V ___"},
    {" III.", "<br><br>III___"},
    {" III .", "<br><br>III ___"},
    {" II.", "<br><br>II___"},
    {" II .", "<br><br>II ___"},
    {" I.", "<br><br>I___"},
    {" I .", "<br><br>I ___"},
    {"<br><br><br><br>", "<br><br>"},
});

constexpr auto kFechamento = std::to_array<Substituicao>({{"___", "."}, {"***", "-"}});

constexpr std::string_view kQuebra = "<br><br>";
constexpr std::string_view kNumerais[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

bool EhLetraDeNumeral(char c) {
    return c == 'I' || c == 'V' || c == 'X';
}

// The bytes at which a row of the import table can match: a quote, a "(", a numeral's first letter.
constexpr std::string_view kGatilhos =
    "\x93"
    "\x94"
    "(IVX";

// The import table's rows before the last, in one scan. They never touch one another's work: a quote
// is one byte no other row holds; a blank is "(", 0 or 2 to 5 spaces and ")"; a numeral row matches a
// space, the whole run of I, V and X after it (the punctuation that must follow holds none of them)
// and "-", " -", "." or " ."; and no replacement writes a space followed by a numeral letter, nor a
// "(" or a quote. So the matches are the same in the text as it was at the start, and none overlaps
// another: each is replaced where the scan meets it.
void PassoImportacao(std::string_view t, Texto& r) {
    r.clear();
    std::size_t copiado = 0;
    auto troca = [&](std::size_t de, std::size_t ate, std::string_view a, std::string_view b = {},
                     std::string_view c = {}) {
        if (r.empty())
            r.reserve(t.size() + 64);
        r.append(t.substr(copiado, de - copiado));
        r.append(a);
        r.append(b);
        r.append(c);
        copiado = ate;
    };
    const std::size_t n = t.size();
    // Few bytes of a text are triggers: the scan hops from one to the next, sixteen bytes at a time.
    for (std::size_t i = cp1252::ProximoDeUm(t, kGatilhos); i < n;
         i = cp1252::ProximoDeUm(t, kGatilhos, i + 1)) {
        const char c = t[i];
        if (c == '\x93' || c == '\x94') {
            troca(i, i + 1, "\"");
        } else if (c == '(') {
            std::size_t j = i + 1;
            while (j < n && t[j] == ' ')
                ++j;
            const std::size_t espacos = j - i - 1;
            if (j < n && t[j] == ')' && espacos != 1 && espacos <= 5) {
                troca(i, j + 1, kQuebra, "( )");
                i = j;
            }
        } else if (i > 0 && t[i - 1] == ' ' && i - 1 >= copiado) {
            std::size_t j = i;
            while (j < n && EhLetraDeNumeral(t[j]))
                ++j;
            const std::string_view numeral(t.data() + i, j - i);
            const bool conhecido =
                std::find(std::begin(kNumerais), std::end(kNumerais), numeral) != std::end(kNumerais);
            const bool espaco = j < n && t[j] == ' ';
            const std::size_t p = espaco ? j + 1 : j;  // the punctuation
            if (conhecido && p < n && (t[p] == '-' || t[p] == '.')) {
                troca(i - 1, p + 1, kQuebra, numeral,
                      t[p] == '-' ? (espaco ? " ***" : "***") : (espaco ? " ___" : "___"));
                i = p;
            } else {
                i = j - 1;
            }
        }
    }
    if (!r.empty())
        r.append(t.substr(copiado));
}

}  // namespace

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this file. The span only points at the static array.
const Tabela TabelaTextoEditor{kEditor};
// Its last row joins breaks that meet: "a<br><br> IX- b" first becomes "a<br><br><br><br>IX*** b",
// then "a<br><br>IX*** b".
const Tabela TabelaTextoImportacao{kImportacao};

Texto FormatarTexto(Texto texto, Tabela tabela) {
    if (tabela.data() == kImportacao.data() && tabela.size() == kImportacao.size()) {
        Texto r;
        PassoImportacao(texto, r);
        if (!r.empty())
            texto.swap(r);
        const Substituicao& ultima = kImportacao.back();
        cp1252::SubstituiTodos(texto, ultima.busca, ultima.troca);
    } else {
        texto = AplicaTabela(std::move(texto), tabela);
    }
    return AplicaTabela(std::move(texto), kFechamento);
}

Texto FormatarTextoLiteral(Texto texto, Tabela tabela) {
    return AplicaTabelaLiteral(AplicaTabelaLiteral(std::move(texto), tabela), kFechamento);
}

}  // namespace quizarno::text
