// Formatting marks inside a layout's marker go before the layouts read the bank; elsewhere they stay.
#include "importacao/formatacao_nos_marcadores.h"

#include <gtest/gtest.h>

#include "comum/marca.h"

namespace quizarno::importacao {
namespace {

// "<b>", "</i>"… stand for the marks that open and close bold, italic…
Texto Marcas(std::string_view legivel) {
    Texto r(legivel);
    // Each formatting has two marks, opening and closing, so the text is rewritten twice per tag.
    // Only a whole "<tag>" or "</tag>" is replaced.
    for (std::size_t f = 0; f < comum::kFormatacoes; ++f)
        for (const bool fecha : {false, true}) {
            Texto marca;
            comum::AcrescentaFormatacao(marca, static_cast<comum::Formatacao>(f), fecha);
            r = cp1252::SubstituidoTodos(
                r, (fecha ? "</" : "<") + std::string(comum::kTagsFormatacao[f]) + ">", marca);
        }
    return r;
}

TEST(LiberarMarcadores, AMarkInsideAMarkerMovesOutOfItAndEveryOtherStays) {
    PadraoFormatacao m;
    // All the cases share this one pattern, so the markers they expect are those of
    // kPadraoInicial.
    LerPadraoFormatacao(kPadraoInicial, m);
    const struct {
        const char* nome;
        const char* entrada;
        const char* esperado;
    } casos[] = {
        {"closing inside the question's start marker", "<b>1)</b><*> Qual?", "<b>1)<*> </b>Qual?"},
        {"closing inside an alternative's letter", "<b>a</b>) um", "<b>a) </b>um"},
        {"capital letter, a-z folded", "<b>B</b>) dois", "<b>B) </b>dois"},
        {"a word ending where a letter's marker would", "(<i>inclinada</i>) x", "(<i>inclinada) </i>x"},
        {"opening inside a fixed marker", "Resposta <b>Certa</b>: B", "<b>Resposta Certa</b>: B"},
        {"around a marker: kept", "<b>1)<*></b> Qual", "<b>1)<*></b> Qual"},
        {"in a word: kept", "a <b>palavra</b> forte", "a <b>palavra</b> forte"},
        {"two marks inside the marker", "<i><b>a</b></i>) x", "<i><b>a) </b></i>x"},
    };
    // In "<b>a</b>) um" the marker is "a) ", blank included, so the closing mark goes after the
    // blank and bold now covers "a) ". An opening mark goes the other way, to before the marker.
    // The expected text passes through Marcas too, so marks are compared with marks.
    for (const auto& c : casos) {
        Texto t = Marcas(c.entrada);
        LiberarMarcadores(t, m);
        EXPECT_EQ(t, Marcas(c.esperado)) << c.nome;
    }
}

}  // namespace
}  // namespace quizarno::importacao
