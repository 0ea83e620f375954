// Every normaliser takes any text and ends; the fast forms agree with the row-by-row forms.
#include <cstddef>
#include <cstdint>
#include <string>

#include "importacao/varredura.h"
#include "invariantes.h"
#include "text/formatar_artigos.h"
#include "text/formatar_paragrafos.h"
#include "text/formatar_texto.h"
#include "text/limpar_caracteres.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace quizarno;
    using namespace quizarno::text;
    const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    for (Tabela t : {TabelaTextoEditor, TabelaTextoImportacao, TabelaLimpezaEditor, TabelaLimpezaImportacao,
                     TabelaFechamentoArtigos})
        fuzz::Exige(AplicaTabela(texto, t) == AplicaTabelaLiteral(texto, t), "table matches row by row");
    (void)FormatarTexto(texto, TabelaTextoEditor);
    (void)FormatarArtigos(texto);
    const Texto limpo = importacao::RemoverMarcacao(texto);
    fuzz::Exige(limpo.find_first_of("\r\n") == Texto::npos, "no line break left after tag removal");
    // The literal paragraph formatter makes about 3,100 passes: compare on short inputs only.
    if (tamanho <= 512)
        fuzz::Exige(FormatarParagrafos(texto, RomanosPreenchidos()) ==
                        FormatarParagrafosLiteral(texto, RomanosPreenchidos()),
                    "paragraph formatter matches row by row");
    else
        (void)FormatarParagrafos(texto, RomanosPreenchidos());
    return 0;
}
