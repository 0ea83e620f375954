#pragma once
// A quiz file's XML as Moodle's import parses it: PHP's xml extension over libxml2's push parser, the text
// trimmed, fed in pieces of 4096 bytes and never told that the input has ended, so that an element left
// open is no error (Moodle simply sees nothing after the point where the parser stopped). The tree keeps
// Moodle's shape: an element holding only text is that text; holding nothing, empty; holding elements, its
// children (with at most one text piece beside them, the last one, as Moodle keeps it). Text pieces that
// are only blanks are dropped.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quizarno::quiz {

struct Elemento {
    enum class Conteudo {
        Vazio,   // nothing, or only blanks
        Texto,   // only text: `texto`
        Filhos,  // elements (`filhos`), or left open when the parser stopped
    };
    std::string nome;
    std::vector<std::pair<std::string, std::string>> atributos;  // in the order written, values UTF-8
    Conteudo conteudo = Conteudo::Vazio;
    std::string texto;             // Texto: the text (UTF-8, untrimmed); Filhos: the text beside them, if any
    std::vector<Elemento> filhos;  // every child element, in document order
    std::size_t linha = 0;         // line of the start tag in the file as the user opened it (1-based)
    bool aberto = false;           // never closed: the input ended inside it

    // First child element of that name, when the content is Filhos; null otherwise.
    const Elemento* Primeiro(std::string_view nome) const;
    // Every child element of that name, when the content is Filhos.
    std::vector<const Elemento*> Todos(std::string_view nome) const;
    // The attribute's value; null when absent.
    const std::string* Atributo(std::string_view nome) const;
};

struct ArvoreXml {
    std::vector<Elemento> raiz;   // the root element (one at most)
    int erro = 0;                 // libxml2's error code (xmlParserErrors) when parsing failed; 0 otherwise
    std::string mensagemErro;     // libxml2's own message, English, without the line end
    std::string nomeErro;         // for a mismatched end tag: the element left open
    std::size_t linhaErro = 0;    // where parsing failed, in the file as opened
    std::size_t linhaAberto = 0;  // for a mismatched end tag: line of the start tag left open
    std::size_t abertos = 0;      // elements still open where the parser stopped (no error)
    std::size_t linhaParada = 0;  // line where the parser stopped
    std::size_t consumidos = 0;   // bytes of `dados` the parser consumed; the rest it never saw
    // The parser gave up on a text it had to hold whole for longer than it allows (libxml2's lookup limit
    // of 10,000,000 bytes, met inside a long CDATA section, or once past its end).
    bool longoDemais = false;
};

// Where the parsed text came from: `dados` is the file from byte `inicio` on, trimmed; when `semCr`, every
// CR of it was removed (a file with CR line ends and no LF). Lines are given in the original file.
struct OrigemXml {
    std::string_view original;
    std::size_t inicio = 0;
    bool semCr = false;
};

// PHP's parser is fed pieces of this many bytes.
inline constexpr std::size_t kPedacoDoParser = 4096;

// Lines of the file as the user opened it, for a place the parser gives in the text it parsed: `antes`
// line ends stand before the parsed text; in a file whose CRs were removed, each removed CR is one more
// (told as the text is made, by its offset in the parsed text).
class LinhasXml {
  public:
    LinhasXml(std::size_t antes, bool semCr) : antes_(antes), semCr_(semCr) {}
    // Counted from the whole file.
    static LinhasXml De(const OrigemXml& origem);
    // A CR removed at this offset of the parsed text; offsets come in order.
    void CrRemovido(std::size_t offset) { crs_.push_back(offset); }
    // The file's line for the parser's line or, for a file whose CRs were removed, for the offset.
    std::size_t Linha(int linhaParser, std::size_t offset, bool offsetValido) const;

  private:
    std::size_t antes_ = 0;
    bool semCr_ = false;
    std::vector<std::size_t> crs_;
};

// The parser fed piece by piece, as Moodle feeds it. With `entregar`, each child of the root element is
// handed out once it closes (TirarProntos) instead of staying in the tree, so that a quiz of any size is
// read holding one question at a time; otherwise the whole tree is kept (Terminar).
class AnalisadorXml {
  public:
    AnalisadorXml(const LinhasXml& linhas, bool entregar);
    ~AnalisadorXml();
    AnalisadorXml(const AnalisadorXml&) = delete;
    AnalisadorXml& operator=(const AnalisadorXml&) = delete;

    // Parses the next piece (at most 4096 bytes). False once parsing failed: the rest is never read.
    bool Alimentar(std::string_view pedaco);
    // The root's children closed since the last call, in document order (with `entregar`).
    std::vector<Elemento> TirarProntos();
    // The next `n` <question> children of the root started from now on are handed out bare: name,
    // attributes and line, nothing inside.
    void PularProximos(std::size_t n);
    // A <question> child of the root is open now and being read whole (not bare).
    bool QuestaoAberta() const;
    // The root element, once its start tag was read (with `entregar`, without its children).
    const Elemento* Raiz() const;
    // Bytes of the parsed text consumed so far.
    std::size_t Consumidos() const;

    // After the last piece (the input is never said to end): the error, or the elements left open. With
    // `entregar`, a child of the root still open is handed out last (TirarProntos), as far as it was read.
    ArvoreXml Terminar();

    struct Estado;  // the parser's context and the elements open (arvore.cpp)

  private:
    std::unique_ptr<Estado> e_;
};

// Parses `dados` (UTF-8 bytes, already trimmed) as Moodle does.
ArvoreXml LerArvore(std::string_view dados, const OrigemXml& origem);

}  // namespace quizarno::quiz
