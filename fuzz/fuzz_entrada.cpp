// The input decoder takes any bytes; what it gives survives the way out to UTF-8 and back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cp1252/conversao.h"
#include "cp1252/saida.h"
#include "invariantes.h"
#include "leitura/codificacao.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace quizarno;
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    const cp1252::Texto texto = leitura::DeEntrada(bytes);
    if (leitura::Detecta(bytes) == leitura::Codificacao::Windows1252)
        fuzz::Exige(texto == bytes, "windows-1252 kept as is");
    fuzz::Exige(cp1252::DeUtf8(cp1252::ParaUtf8(texto)) == texto, "utf-8 round trip");
    const std::string saida = cp1252::QuizParaSaida(texto);
    fuzz::Exige(
        leitura::Detecta(saida) != leitura::Codificacao::Windows1252 || saida == cp1252::NormalizaCrLf(texto),
        "output is utf-8");
    return 0;
}
