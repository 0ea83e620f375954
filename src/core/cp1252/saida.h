#pragma once
// How internal text leaves the program: the one place that decides the bytes a quiz (or any text the
// command line prints) is written as. Inside, a character that Windows-1252 lacks is kept as the
// decimal reference "&#N;" the decoder wrote (cp1252/referencia.h); written as UTF-8, that reference
// becomes the character again, in the name element and in the CDATA sections alike.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace quizarno::cp1252 {

enum class FormaSaida {
    Quiz,    // UTF-8; every line end (CR LF, lone LF, lone CR) written as CR LF; references as characters
    Utf8,    // UTF-8; line ends as they are; references as characters
    Cp1252,  // the bytes as they are
};

// Converts internal text piece by piece in one pass, into one buffer reused from piece to piece, so
// that a whole quiz is never copied. A CR ending one piece and an LF starting the next are one line end;
// a reference cut in two by a piece boundary is written as typed (pieces are whole lines or blocks).
class ConversorSaida {
  public:
    explicit ConversorSaida(FormaSaida forma = FormaSaida::Quiz);

    // Converts the next piece and appends the result to the bytes held.
    void Acrescentar(std::string_view pedaco);
    // The bytes held; valid until the next change.
    std::string_view Convertido() const { return {buffer_.get(), usado_}; }
    // Lets the bytes held go (the buffer stays for the next pieces).
    void Esvaziar() { usado_ = 0; }

    // The next piece alone, converted: Esvaziar, Acrescentar, Convertido.
    std::string_view Converter(std::string_view pedaco);

  private:
    void Garante(std::size_t mais);  // room for `mais` more bytes after those held

    FormaSaida forma_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacidade_ = 0;
    std::size_t usado_ = 0;
    bool crNoFim_ = false;  // the last piece ended with a CR, already written as CR LF
};

// A whole quiz as it is written for Moodle: FormaSaida::Quiz (UTF-8, no BOM, CR LF line ends).
std::string QuizParaSaida(std::string_view texto);

}  // namespace quizarno::cp1252
