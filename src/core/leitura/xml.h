#pragma once
// One XML part read as a stream of nodes (libxml2's xmlTextReader): no tree is built, so a part of any
// size is walked in constant memory. Every element gives a start and an end, an empty one (<x/>) too.
// A document type declaration is refused as an error: no part of a package has one, and refusing it
// keeps entity tricks out.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quizarno::leitura {

class LeitorXml {
  public:
    enum class No { Inicio, Fim, Texto, Outro };

    // Reads `xml` (UTF-8 or as its declaration says), which must outlive the reader.
    explicit LeitorXml(std::string_view xml);
    ~LeitorXml();
    LeitorXml(const LeitorXml&) = delete;
    LeitorXml& operator=(const LeitorXml&) = delete;

    // Moves to the next node; false at the end of the part or on an error (then Erro() is true).
    bool Proximo();
    bool Erro() const { return erro_; }

    No Tipo() const { return tipo_; }
    // The current element's local name and namespace URI (also at its end).
    std::string_view Nome() const;
    std::string_view Espaco() const;
    // A text node's characters, UTF-8 (blanks between elements included).
    std::string_view Valor() const;
    // An attribute of the current element by local name and namespace URI ("" for none).
    std::optional<std::string> Atributo(std::string_view nome, std::string_view espaco = {}) const;
    // The namespace URI bound to `prefixo` where the reader stands; empty when unbound.
    std::string EspacoDoPrefixo(std::string_view prefixo) const;
    // At an element's start: skips all it holds, its end included; the next Proximo gives what follows.
    void Pular();

  private:
    struct Leitor;
    std::unique_ptr<Leitor> r_;
    No tipo_ = No::Outro;
    bool vazio_ = false;  // the current start is an empty element: its end comes next, unread
    static constexpr int kNadaPendente = 2;
    int pendente_ = kNadaPendente;  // what the reader's last move gave, when Pular moved it
    bool erro_ = false;
};

}  // namespace quizarno::leitura
