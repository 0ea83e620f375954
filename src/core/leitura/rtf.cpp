#include "leitura/rtf.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cp1252/conversao.h"
#include "cp1252/percentuais.h"
#include "leitura/formatacao_lida.h"
#include "leitura/mensagens.h"
#include "leitura/rtf_caracteres.h"
#include "leitura/rtf_imagem.h"

namespace quizarno::leitura {
namespace {

using cp1252::AcrescentaCodigo;

// Destinations whose text is not displayed.
constexpr std::array<std::string_view, 30> kIgnorados = {
    "fonttbl",
    "colortbl",
    "stylesheet",
    "info",
    "pict",
    "header",
    "headerl",
    "headerr",
    "headerf",
    "footer",
    "footerl",
    "footerr",
    "footerf",
    "fldinst",
    "object",
    "listtable",
    "listoverridetable",
    "rsidtbl",
    "generator",
    "xmlnstbl",
    "themedata",
    "colorschememapping",
    "latentstyles",
    "datastore",
    "filetbl",
    "revtbl",
    "pn",
    "bkmkstart",
    "nonshppict",  // the older rendering of the picture just before it
    "shprslt",     // likewise, of a floating picture
};

struct Simbolo {
    std::string_view palavra;
    std::string_view texto;
};

constexpr Simbolo kPalavras[] = {
    {"par", "\r\n"},       {"line", "\r\n"},      {"row", "\r\n"},    {"page", "\r\n"},
    {"sect", "\r\n"},      {"tab", "\t"},         {"cell", "\t"},     {"emdash", "\x97"},
    {"endash", "\x96"},    {"bullet", "\x95"},    {"lquote", "\x91"}, {"rquote", "\x92"},
    {"ldblquote", "\x93"}, {"rdblquote", "\x94"}, {"emspace", " "},   {"enspace", " "},
};

struct Grupo {
    bool ignorar = false;
    Formatacoes formatacao{};  // bold, italic, … as the group's control words set them
    int uc = 1;                // fallback characters after a \uN
    bool figura = false;       // a floating picture's shape (\shpinst): its \pict is read, nothing else
    bool objeto = false;       // an embedded object (\object): only its \result shows
    bool classe = false;       // the object's class name (\objclass), kept
    bool resultado = false;    // inside an object's \result
};

// Word processors nest groups a few dozen levels deep; past this depth groups are only counted.
constexpr std::size_t kProfundidadeMaxima = 256;
// Numeric parameters are read up to this (a \binN's byte count can be as large as the file).
constexpr long long kMaiorNumero = 1'000'000'000'000LL;
// A \uN or \ucN parameter past this is taken as this.
constexpr long long kMaiorUnicode = 10'000'000LL;

using cp1252::ValorHex;
using rtf::Letra;

class Leitor {
  public:
    // With `figuras`, each \pict group becomes a picture and its mark; without, it is skipped.
    explicit Leitor(std::string_view rtf, FigurasRtf* figuras = nullptr) : rtf_(rtf), figuras_(figuras) {}

    Texto Ler() {
        pilha_.push_back({});
        while (i_ < rtf_.size()) {
            const char c = rtf_[i_];
            if (c == '{') {
                ++i_;
                if (pilha_.size() < kProfundidadeMaxima)
                    pilha_.push_back(pilha_.back());
                else
                    ++alemDoLimite_;
                inicioGrupo_ = true;
                continue;
            }
            if (c == '}') {
                ++i_;
                if (alemDoLimite_ > 0)
                    --alemDoLimite_;
                else if (pilha_.size() > 1)
                    pilha_.pop_back();
                inicioGrupo_ = false;
                continue;
            }
            if (c == '\\') {
                Controle();
            } else {
                ++i_;
                if (c != '\r' && c != '\n')
                    Caractere(c);
            }
            inicioGrupo_ = false;
        }
        tags_.Fecha(saida_);
        return std::move(saida_);
    }

  private:
    Grupo& Atual() { return pilha_.back(); }

    void Emite(std::string_view s) {
        if (Atual().ignorar)
            return;
        // Every tag closes where a line ends; text opens what its group's formatting asks for.
        if (figuras_ && s.ends_with("\n"))
            tags_.Fecha(saida_);
        else if (figuras_ && !cp1252::Apara(s).empty())
            tags_.Ajusta(saida_, Atual().formatacao);
        else if (figuras_)
            tags_.AjustaFechando(saida_, Atual().formatacao);
        saida_ += s;
    }

    // A displayed character, or one of a \uN's fallback characters.
    void Caractere(char c) {
        if (pular_ > 0) {
            --pular_;
            return;
        }
        if (Atual().classe)
            classeDoObjeto_ += c;
        if (Atual().ignorar)
            return;
        if (figuras_ && !cp1252::EhBranco(c))
            tags_.Ajusta(saida_, Atual().formatacao);
        else if (figuras_)
            tags_.AjustaFechando(saida_, Atual().formatacao);
        saida_ += c;
    }

    // A surrogate pair gives its one character; a surrogate left unpaired gives U+FFFD, as the text
    // decoder does. A high half is written as U+FFFD at once, and its low half, when it follows with
    // nothing written in between, replaces that U+FFFD by the pair's character.
    void Unicode(long n) {
        constexpr char32_t kSubstituto = 0xFFFD;
        constexpr std::string_view kReferenciaSubstituto = "&#65533;";
        if (n < 0)
            n += 65536;
        const auto u = static_cast<char32_t>(n);
        const bool baixo = u >= 0xDC00 && u <= 0xDFFF;
        if (baixo && alto_ && (Atual().ignorar || saida_.ends_with(kReferenciaSubstituto))) {
            if (!Atual().ignorar) {
                saida_.resize(saida_.size() - kReferenciaSubstituto.size());
                AcrescentaCodigo(saida_, 0x10000 + ((alto_ - 0xD800) << 10) + (u - 0xDC00));
            }
            alto_ = 0;
        } else {
            const bool alto = u >= 0xD800 && u <= 0xDBFF;
            alto_ = alto ? u : 0;
            if (!Atual().ignorar) {
                if (figuras_)
                    tags_.Ajusta(saida_, Atual().formatacao);
                AcrescentaCodigo(saida_, alto || baixo ? kSubstituto : u);
            }
        }
        pular_ = Atual().uc;
    }

    void Controle() {
        ++i_;  // the backslash
        if (i_ >= rtf_.size())
            return;
        const char c = rtf_[i_];
        if (!Letra(c)) {
            ++i_;
            switch (c) {
                case '\'': {
                    const int a = i_ < rtf_.size() ? ValorHex(rtf_[i_]) : -1;
                    const int b = i_ + 1 < rtf_.size() ? ValorHex(rtf_[i_ + 1]) : -1;
                    if (a >= 0 && b >= 0) {
                        i_ += 2;
                        Caractere(static_cast<char>(a * 16 + b));
                    }
                    return;
                }
                case '*':
                    if ((inicioGrupo_ || pilha_.size() > 1) && alemDoLimite_ == 0)
                        Atual().ignorar = true;
                    return;
                case '~':
                    return Caractere('\xA0');
                case '_':
                    return Caractere('-');
                case '-':
                    return;
                case '\r':
                case '\n':
                    pular_ = 0;
                    return Emite("\r\n");
                default:  // \\, \{, \} and any other symbol stand for themselves
                    return Caractere(c);
            }
        }
        const std::size_t inicio = i_;
        while (i_ < rtf_.size() && Letra(rtf_[i_]))
            ++i_;
        const std::string_view palavra = rtf_.substr(inicio, i_ - inicio);
        bool temNumero = false;
        long long numero = 0;
        bool negativo = false;
        if (i_ < rtf_.size() && rtf_[i_] == '-') {
            negativo = true;
            ++i_;
        }
        while (i_ < rtf_.size() && rtf_[i_] >= '0' && rtf_[i_] <= '9') {
            temNumero = true;
            numero = std::min(numero * 10 + (rtf_[i_] - '0'), kMaiorNumero);
            ++i_;
        }
        if (negativo)
            numero = -numero;
        if (i_ < rtf_.size() && rtf_[i_] == ' ')
            ++i_;  // the delimiter belongs to the word
        Palavra(palavra, temNumero, numero);
    }

    void Palavra(std::string_view palavra, bool temNumero, long long numero) {
        if (palavra == "bin") {
            // Its N bytes are data, whatever they hold; the word counts as one fallback character.
            i_ += static_cast<std::size_t>(std::clamp(numero, 0LL, static_cast<long long>(rtf_.size() - i_)));
            if (pular_ > 0)
                --pular_;
            return;
        }
        if (palavra == "u" && temNumero)
            return Unicode(static_cast<long>(std::clamp(numero, -kMaiorUnicode, kMaiorUnicode)));
        if (palavra == "uc" && temNumero) {
            if (alemDoLimite_ == 0)
                Atual().uc = static_cast<int>(std::clamp(numero, 0LL, kMaiorUnicode));
            return;
        }
        if (pular_ > 0) {  // a control word counts as one fallback character
            --pular_;
            return;
        }
        if (figuras_ && (Figura(palavra) || Objeto(palavra)))
            return;
        if (figuras_ && Formatacao(palavra, !temNumero || numero != 0))
            return;
        if (std::find(kIgnorados.begin(), kIgnorados.end(), palavra) != kIgnorados.end()) {
            if (alemDoLimite_ == 0)
                Atual().ignorar = true;
            return;
        }
        for (const Simbolo& s : kPalavras)
            if (s.palavra == palavra)
                return Emite(s.texto);
    }

    // The character formatting words: \b, \i, \ul (and its kinds of line), \strike, \striked1, \super,
    // \sub, each turned off by a 0; \ulnone, \nosupersub and \plain turn off.
    bool Formatacao(std::string_view palavra, bool ligada) {
        using comum::Formatacao;
        Formatacoes& f = Atual().formatacao;
        auto define = [&f](Formatacao qual, bool v) { f[static_cast<std::size_t>(qual)] = v; };
        if (palavra == "b") {
            define(Formatacao::Negrito, ligada);
        } else if (palavra == "i") {
            define(Formatacao::Italico, ligada);
        } else if (palavra == "ulnone") {
            define(Formatacao::Sublinhado, false);
        } else if (palavra == "ul" || (palavra.starts_with("ul") && palavra.size() > 2 && palavra != "ulc")) {
            define(Formatacao::Sublinhado, ligada);
        } else if (palavra == "strike" || palavra == "striked") {
            define(Formatacao::Tachado, ligada);
        } else if (palavra == "super") {
            define(Formatacao::Sobrescrito, ligada);
            define(Formatacao::Subscrito, false);
        } else if (palavra == "sub") {
            define(Formatacao::Subscrito, ligada);
            define(Formatacao::Sobrescrito, false);
        } else if (palavra == "nosupersub") {
            define(Formatacao::Sobrescrito, false);
            define(Formatacao::Subscrito, false);
        } else if (palavra == "plain") {
            f = {};
        } else {
            return false;
        }
        return true;
    }

    // An embedded object ({\object … {\*\objclass NAME} … {\result …}}) shows as its result, usually a
    // picture; a formula editor's object is named in a warning on that picture.
    bool Objeto(std::string_view palavra) {
        if (palavra == "object") {
            Atual().ignorar = true;
            Atual().objeto = true;
            classeDoObjeto_.clear();
        } else if (palavra == "objclass" && pilha_.size() > 1) {
            Atual().ignorar = true;
            Atual().classe = true;
        } else if (palavra == "result" && pilha_.size() > 2 && pilha_[pilha_.size() - 2].objeto &&
                   alemDoLimite_ == 0) {
            Atual().ignorar = pilha_[pilha_.size() - 3].ignorar;
            Atual().objeto = false;
            Atual().resultado = true;
        } else {
            return false;
        }
        return true;
    }

    // The picture destinations: {\*\shppict{\pict …}}, {\pict …}, and a floating picture's
    // {\shp{\*\shpinst … {\sv {\pict …}}}}.
    bool Figura(std::string_view palavra) {
        const bool paiIgnorado = pilha_.size() > 1 && pilha_[pilha_.size() - 2].ignorar;
        if (palavra == "shppict") {
            Atual().ignorar = paiIgnorado;
        } else if (palavra == "shpinst") {
            Atual().ignorar = true;
            Atual().figura = !paiIgnorado;
        } else if (palavra == "pict" && (!Atual().ignorar || Atual().figura)) {
            i_ = figuras_->Ler(rtf_, i_, saida_);
            const std::string classe(cp1252::Apara(classeDoObjeto_));
            if (Atual().resultado && (classe.starts_with("Equation.") || classe.starts_with("MathType")))
                figuras_->Aviso(Mensagem(kFormulaComoImagem, {figuras_->NomeDaUltima(), classe}));
        } else {
            return false;
        }
        return true;
    }

    std::string_view rtf_;
    FigurasRtf* figuras_;
    std::size_t i_ = 0;
    std::vector<Grupo> pilha_;      // at most kProfundidadeMaxima groups
    std::size_t alemDoLimite_ = 0;  // groups open past that depth
    bool inicioGrupo_ = false;
    int pular_ = 0;
    char32_t alto_ = 0;
    TagsAbertas tags_;
    Texto classeDoObjeto_;
    Texto saida_;
};

}  // namespace

bool EhRtf(std::string_view bytes) {
    while (!bytes.empty() && cp1252::EhBranco(bytes.front()))
        bytes.remove_prefix(1);
    return bytes.starts_with("{\\rtf");
}

Texto RtfParaTexto(std::string_view rtf) {
    return Leitor(rtf).Ler();
}

RtfLido LerRtf(std::string_view rtf) {
    FigurasRtf figuras;
    RtfLido r;
    r.texto = Leitor(rtf, &figuras).Ler();
    figuras.Concluir(r.texto, r.imagens, r.achados);
    return r;
}

}  // namespace quizarno::leitura
