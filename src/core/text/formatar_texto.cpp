#include "text/formatar_texto.h"

#include <array>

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

}  // namespace

const Tabela TabelaTextoEditor{kEditor};
const Tabela TabelaTextoImportacao{kImportacao};

Texto FormatarTexto(Texto texto, Tabela tabela) {
    return AplicaTabela(AplicaTabela(std::move(texto), tabela), kFechamento);
}

}  // namespace quizarno::text
