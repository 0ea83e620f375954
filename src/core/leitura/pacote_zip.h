#pragma once
// A zip package (.docx, .odt) held in memory, read entry by entry within the limits of limites.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cp1252/texto.h"
#include "leitura/limites.h"

namespace quizarno::leitura {

using cp1252::Texto;

// One entry as read: its inflated bytes; or, when it cannot be read (damaged, encrypted, past a limit),
// the cause in Portuguese (Windows-1252) that refuses the whole file. Both empty: no such entry.
struct Entrada {
    std::optional<std::string> bytes;
    Texto erro;
};

// An entry read a block at a time, within the package's limits.
class Fluxo {
  public:
    virtual ~Fluxo() = default;
    // Fills `destino` with up to `tamanho` inflated bytes: how many, 0 at the end, -1 when the entry is
    // damaged or passes a limit (then Erro() says why).
    virtual long long Ler(char* destino, std::size_t tamanho) = 0;
    virtual const Texto& Erro() const = 0;
};

class PacoteZip {
  public:
    // Opens the zip in `bytes`, which must outlive the package. Null, with `erro` set, when the bytes are
    // not a readable zip or hold more entries than the limit.
    static std::unique_ptr<PacoteZip> Abrir(std::string_view bytes, const LimitesPacote& limites,
                                            Texto& erro);
    ~PacoteZip();
    PacoteZip(const PacoteZip&) = delete;
    PacoteZip& operator=(const PacoteZip&) = delete;

    // Part names are compared ignoring the case of a-z, as a package's part names are.
    bool Tem(std::string_view nome) const;
    // Every entry read counts against the total limit, the same entry again included.
    Entrada Ler(std::string_view nome);
    // The same, a block at a time, for a part read as it is inflated. Null when there is no such entry,
    // or (with `erro` set) when it cannot be read; `declarado` gets the size its directory declares.
    std::unique_ptr<Fluxo> AbrirParte(std::string_view nome, Texto& erro, std::uint64_t* declarado = nullptr);
    // The main document part, a block at a time, within the main part's limits (limites.h); it does not
    // count against the total.
    std::unique_ptr<Fluxo> AbrirPrincipal(std::string_view nome, Texto& erro);
    const LimitesPacote& Limites() const { return limites_; }

  private:
    struct Zip;
    class FluxoZip;
    // What one stream may inflate to, and the refusal past it.
    struct Teto {
        std::uint64_t bytes;
        Texto erro;
        bool noTotal;  // counted against the package's total
    };
    std::unique_ptr<Fluxo> Abrir(std::string_view nome, Texto& erro, std::uint64_t* declarado,
                                 bool principal);
    PacoteZip(std::unique_ptr<Zip> zip, const LimitesPacote& limites);
    std::unique_ptr<Zip> zip_;
    LimitesPacote limites_;
    std::uint64_t lidos_ = 0;
};

}  // namespace quizarno::leitura
