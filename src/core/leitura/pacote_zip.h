#pragma once
// A zip package (.docx, .odt) held in memory, read entry by entry within the limits of limites.h.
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
    const LimitesPacote& Limites() const { return limites_; }

  private:
    struct Zip;
    PacoteZip(std::unique_ptr<Zip> zip, const LimitesPacote& limites);
    std::unique_ptr<Zip> zip_;
    LimitesPacote limites_;
    std::uint64_t lidos_ = 0;
};

}  // namespace quizarno::leitura
