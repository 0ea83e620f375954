#pragma once
// Bytes read in pieces from any offset, so that a large file is read without being held whole: a file
// on disk, or bytes already in memory. Reading the same source again from its start gives the same bytes.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace quizarno::arquivo {

class Fonte {
  public:
    virtual ~Fonte() = default;
    // The source's size in bytes.
    virtual std::size_t Tamanho() const = 0;
    // Up to `n` bytes from `offset` (fewer only at the end, none past it). The view stays valid until the
    // next call. An error while reading ends the bytes there (Erro() says why).
    virtual std::string_view Ler(std::size_t offset, std::size_t n) = 0;
    // Why reading stopped short; empty while nothing went wrong. Portuguese, UTF-8.
    virtual const std::string& Erro() const = 0;
};

// Bytes in memory, which the caller keeps alive.
class FonteDeMemoria final : public Fonte {
  public:
    explicit FonteDeMemoria(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Tamanho() const override { return bytes_.size(); }
    std::string_view Ler(std::size_t offset, std::size_t n) override {
        return offset >= bytes_.size() ? std::string_view() : bytes_.substr(offset, n);
    }
    const std::string& Erro() const override { return erro_; }

  private:
    std::string_view bytes_;
    std::string erro_;
};

// A file on disk, read through a buffer of its own.
class FonteDeArquivo final : public Fonte {
  public:
    ~FonteDeArquivo() override;
    FonteDeArquivo(const FonteDeArquivo&) = delete;
    FonteDeArquivo& operator=(const FonteDeArquivo&) = delete;

    // The file at `caminho`, open; nothing when it cannot be opened (a folder, no such file, no
    // permission), with the reason in `erro` ("não foi possível ler o arquivo "…": causa", UTF-8).
    static std::unique_ptr<FonteDeArquivo> Abrir(const std::string& caminho, std::string& erro);

    std::size_t Tamanho() const override { return tamanho_; }
    std::string_view Ler(std::size_t offset, std::size_t n) override;
    const std::string& Erro() const override { return erro_; }

  private:
    FonteDeArquivo(int descritor, std::size_t tamanho, std::string origem)
        : descritor_(descritor), tamanho_(tamanho), origem_(std::move(origem)) {}

    int descritor_;
    std::size_t tamanho_;
    std::string origem_;
    std::string buffer_;
    std::string erro_;
};

}  // namespace quizarno::arquivo
