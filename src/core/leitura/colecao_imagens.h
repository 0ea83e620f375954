#pragma once
// The bank's list of pictures as the readers fill it: each picture once (the same source met again is
// the same picture), named uniquely, typed by its bytes, with the size it is shown at. The same rules
// hold for every reader: a picture past 64 MB stays out, and the pictures' bytes together stay within
// 256 MB, each picture counted once however often the bank shows it. An SVG is embedded only once it can
// run nothing and reach nothing outside itself (svg_seguro.h).
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "comum/imagem.h"
#include "cp1252/texto.h"
#include "leitura/formato_imagem.h"

namespace quizarno::leitura {

using cp1252::Texto;

// Why a picture's bytes are not at hand.
enum class Falta {
    NaoEncontrada,  // the document names a picture it does not hold
    Vinculada,      // the document links to a file outside it instead of holding the picture
    ForaDaPasta,    // a text bank points at a file outside its own folder
    GrandeDemais,   // the file is past the size a picture of the bank may have
};

// A picture as a reader meets it, before it joins the list.
struct FiguraLida {
    // Where it comes from in the bank (a part name, a file's real path); empty: always new. The same
    // source at the same size is the same picture; at another size it is a picture of its own, with the
    // bytes already held (see Conhecida). With bytes given, a known source whose bytes differ is new.
    std::string chave;
    std::string nome;  // the name it came with (a file or part name, any characters; may be empty)
    Texto original;    // the name the author gave it, for the messages (comum::Imagem::original)
    std::optional<std::string> bytes;  // absent when not at hand, for the reason in `falta`
    Falta falta = Falta::NaoEncontrada;
    Tamanho exibido;  // the size the document shows it at; zero where it gives none
};

class ColecaoImagens {
  public:
    static constexpr std::uint64_t kPorImagem = 64ull << 20;  // bytes of one picture
    static constexpr std::uint64_t kTotal = 256ull << 20;     // bytes of all the pictures kept

    ColecaoImagens() = default;
    ColecaoImagens(std::uint64_t porImagem, std::uint64_t total) : porImagem_(porImagem), total_(total) {}
    // Goes on from a list already made (its names stay taken; new pictures are numbered after it, and its
    // bytes count against the total).
    explicit ColecaoImagens(comum::Imagens existentes);

    struct Posta {
        std::size_t indice = 0;  // in the list (the number its mark carries)
        Texto motivo;            // when it stays out of the quiz, why: an error's message; else empty
        Texto aviso;             // what was changed in it (an SVG made safe), the first time it is met
    };

    // Only PNG, JPEG, GIF, SVG and WebP keep their bytes, and a WMF or EMF as the SVG drawn from it
    // (leitura/metarquivo.h); any other picture, one the document does not hold, and one past the limits,
    // stays in the list without bytes (so its mark can still name it) and gets a `motivo`.
    Posta Acrescentar(FiguraLida figura);

    // A source for a picture whose bytes stand in the bank's own text (RTF, flat ODF): the same bytes
    // drawn again are the same picture.
    static std::string ChaveDosBytes(std::string_view bytes);

    // The bytes of the source `chave` are held already: a reader need not read them again.
    bool Conhecida(const std::string& chave) const { return porChave_.count(chave) > 0; }

    comum::Imagens& Lista() { return imagens_; }
    const comum::Imagens& Lista() const { return imagens_; }

  private:
    std::string NomeUnico(std::string_view nome, std::string_view extensao);
    Posta DaFonte(std::size_t primeira, const FiguraLida& figura);
    Posta Guardar(comum::Imagem imagem, Texto motivo, const std::string& chave, Tamanho pedido);

    comum::Imagens imagens_;
    std::vector<Texto> motivos_;
    std::unordered_map<std::string, std::size_t> porChave_;    // a source's first picture
    std::unordered_map<std::string, std::size_t> porTamanho_;  // source and size asked: the picture
    std::uint64_t porImagem_ = kPorImagem;
    std::uint64_t total_ = kTotal;
    std::uint64_t guardados_ = 0;                           // bytes of the pictures kept
    std::unordered_set<std::string> nomes_;                 // lower-cased: unique on any file system
    std::unordered_map<std::string, std::size_t> proximo_;  // a name's last number given
};

}  // namespace quizarno::leitura
