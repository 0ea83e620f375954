#pragma once
// A quiz file's XML as Moodle's import parses it: PHP's xml extension over libxml2's push parser, the text
// trimmed, fed in pieces of 4096 bytes and never told that the input has ended, so that an element left
// open is no error (Moodle simply sees nothing after the point where the parser stopped). The tree keeps
// Moodle's shape: an element holding only text is that text; holding nothing, empty; holding elements, its
// children (with at most one text piece beside them, the last one, as Moodle keeps it). Text pieces that
// are only blanks are dropped.
#include <cstddef>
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

// Parses `dados` (UTF-8 bytes, already trimmed) as Moodle does.
ArvoreXml LerArvore(std::string_view dados, const OrigemXml& origem);

}  // namespace quizarno::quiz
