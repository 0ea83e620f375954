#include "text/formatar_texto.h"

#include <array>

namespace quizarno::text {
namespace {

// Numeral rows write "***" for a "-" and "___" for a "." after the numeral, so that no later row
// takes an item already done; the numerals come longest-ending first (IX before X, VIII before VII...).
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
    {"IX-", "<br><br>IX***"},
    {"IX -", "<br><br>IX ***"},
    {" X-", "<br><br>X***"},
    {" X -", "<br><br>X ***"},
    {"VIII-", "<br><br>VIII***"},
    {"VIII -", "<br><br>VIII ***"},
    {"VII-", "<br><br>VII***"},
    {"VII -", "<br><br>VII ***"},
    {"VI-", "<br><br>VI***"},
    {"VI -", "<br><br>VI ***"},
    {"IV-", "<br><br>IV***"},
    {"IV -", "<br><br>IV ***"},
    {"V-", "<br><br>V***"},
    {"V -", "<br><br>V ***"},
    {"III-", "<br><br>III***"},
    {"III -", "<br><br>III ***"},
    {"II-", "<br><br>II***"},
    {"II -", "<br><br>II ***"},
    {"I-", "<br><br>I***"},
    {"I -", "<br><br>I ***"},
    {"IX.", "<br><br>IX___"},
    {"IX .", "<br><br>IX ___"},
    {" X.", "<br><br>X___"},
    {" X .", "<br><br>X ___"},
    {"VIII.", "<br><br>VIII___"},
    {"VIII .", "<br><br>VIII ___"},
    {"VII.", "<br><br>VII___"},
    {"VII .", "<br><br>VII ___"},
    {"VI.", "<br><br>VI___"},
    {"VI .", "<br><br>VI ___"},
    {"IV.", "<br><br>IV___"},
    {"IV .", "<br><br>IV ___"},
    {"V.", "<br><br>V___"},
    {"V .", "<br><br>V ___"},
    {"III.", "<br><br>III___"},
    {"III .", "<br><br>III ___"},
    {"II.", "<br><br>II___"},
    {"II .", "<br><br>II ___"},
    {"I.", "<br><br>I___"},
    {"I .", "<br><br>I ___"},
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
