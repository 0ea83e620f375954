// Formatting marks inside a layout's marker go before the layouts read the bank; elsewhere they stay.
#include "importacao/formatacao_nos_marcadores.h"

#include <gtest/gtest.h>

#include "comum/marca.h"

namespace quizarno::importacao {
namespace {

Texto Marcas(std::string_view legivel) {
    Texto abre, fecha;
    comum::AcrescentaFormatacao(abre, comum::Formatacao::Negrito, false);
    comum::AcrescentaFormatacao(fecha, comum::Formatacao::Negrito, true);
    return cp1252::SubstituidoTodos(cp1252::SubstituidoTodos(Texto(legivel), "<b>", abre), "</b>", fecha);
}

TEST(LiberarMarcadores, AMarkInsideAMarkerGoesAndEveryOtherStays) {
    PadraoFormatacao m;
    LerPadraoFormatacao(kPadraoInicial, m);
    const struct {
        const char* nome;
        const char* entrada;
        const char* esperado;
    } casos[] = {
        {"inside the question's start marker", "<b>1)</b><*> Qual?", "<b>1)<*> Qual?"},
        {"inside an alternative's letter", "<b>a</b>) um", "<b>a) um"},
        {"capital letter, a-z folded", "<b>B</b>) dois", "<b>B) dois"},
        {"inside a fixed marker", "<b>Resposta</b> Certa: B", "<b>Resposta Certa: B"},
        {"around a marker: kept", "<b>1)<*></b> Qual", "<b>1)<*></b> Qual"},
        {"in a word: kept", "a <b>palavra</b> forte", "a <b>palavra</b> forte"},
        {"next to another mark inside the marker", "<b>a</b></b>) x", "<b>a) x"},
    };
    for (const auto& c : casos) {
        Texto t = Marcas(c.entrada);
        LiberarMarcadores(t, m);
        EXPECT_EQ(t, Marcas(c.esperado)) << c.nome;
    }
}

}  // namespace
}  // namespace quizarno::importacao
