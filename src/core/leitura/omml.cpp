/*
 * Converts a Word math formula, given as an XML tree, into TeX. Conversor walks the tree
 * recursively: No picks a conversion by element name, Sequencia joins the children's results, and
 * Texto turns the characters of a run into TeX. Structures build their output from the finished
 * strings of their arguments, so the helpers at the top look at TeX text to decide where braces or
 * spaces are needed. Two counters tell Texto whether it is inside a function name or an equation
 * array, and the names of unknown elements are gathered and returned beside the TeX.
 */
#include "leitura/omml.h"

#include <algorithm>
#include <string_view>

#include "cp1252/utf8.h"
#include "leitura/tex_simbolos.h"

namespace quizarno::leitura {
namespace {

constexpr std::string_view kEspacoM = "http://schemas.openxmlformats.org/officeDocument/2006/math";
constexpr std::string_view kEspacoMStrict = "http://purl.oclc.org/ooxml/officeDocument/math";
constexpr std::string_view kEspacoW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view kEspacoWStrict = "http://purl.oclc.org/ooxml/wordprocessingml/main";

// Documents use either the transitional or the strict namespace, and both have to match here or
// the formula comes out empty.
bool EmM(const ElementoXml& e) {
    return e.espaco == kEspacoM || e.espaco == kEspacoMStrict;
}
bool EmW(const ElementoXml& e) {
    return e.espaco == kEspacoW || e.espaco == kEspacoWStrict;
}

// ASCII letters alone, the ones that can continue a TeX command name; the bytes of a UTF-8
// sequence do not count.
bool Letra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether `t` reads as one token when a script follows it: one character, one command, or one group.
bool UmToken(std::string_view t) {
    // Empty text is not a token, so Grupo turns it into "{}" and a script still has a base to
    // attach to.
    if (t.empty())
        return false;
    // One character: its first reaches the end.
    if (cp1252::LerUtf8(t, 0).bytes >= t.size())
        return true;
    if (t[0] == '\\') {
        std::size_t i = 1;
        while (i < t.size() && Letra(t[i]))
            ++i;
        // A backslash before a non-letter is a command of exactly two characters, such as "\{".
        if (i == 1)
            return t.size() == 2;
        if (i == t.size())
            return true;
        // A command and its one braced argument ("\mathbb{R}").
        if (t[i] == '{' && t.back() == '}') {
            // The brace after the command has to close at the very end. In "\frac{a}{b}" the depth
            // returns to zero after "a", so it is not one token.
            int nivel = 0;
            for (std::size_t j = i; j < t.size(); ++j) {
                nivel += t[j] == '{' ? 1 : t[j] == '}' ? -1 : 0;
                if (nivel == 0 && j + 1 < t.size())
                    return false;
            }
            return true;
        }
        return false;
    }
    if (t.front() == '{' && t.back() == '}') {
        // The first brace has to match the last one: "{a}{b}" begins and ends with braces but is
        // two groups.
        int nivel = 0;
        for (std::size_t j = 0; j < t.size(); ++j) {
            nivel += t[j] == '{' ? 1 : t[j] == '}' ? -1 : 0;
            if (nivel == 0 && j + 1 < t.size())
                return false;
        }
        return true;
    }
    return false;
}

// A script binds to the single token before it, so "ab" becomes "{ab}" before "_{2}" is added,
// while "x" stays bare.
std::string Grupo(const std::string& t) {
    return UmToken(t) ? t : "{" + t + "}";
}

// A command written before `t`: a space between them when `t` begins with a letter.
std::string Junta(std::string_view comando, const std::string& t) {
    std::string r(comando);
    if (!t.empty() && (Letra(t[0]) || static_cast<unsigned char>(t[0]) >= 0x80))
        r += ' ';
    return r + t;
}

// The delimiter `c` after \left or \right, or empty when TeX cannot stretch it.
std::string Delimitador(std::u32string_view c) {
    // "." is TeX's null delimiter: it prints nothing but still pairs with the other side.
    if (c.empty())
        return ".";
    if (c.size() != 1)
        return {};
    switch (c[0]) {
        case U'(':
        case U')':
        case U'[':
        case U']':
        case U'|':
        case U'/':
        case U'<':
        case U'>':
            return std::string(1, static_cast<char>(c[0]));
        case U'{':
            return "\\{";
        case U'}':
            return "\\}";
        case U'\\':
            return "\\backslash";
        case 0x2016:
        case 0x2225:
            return "\\|";
        case 0x2223:
            return "\\vert";
        case 0x27E8:
        case 0x2329:
        case 0x3008:
            return "\\langle";
        case 0x27E9:
        case 0x232A:
        case 0x3009:
            return "\\rangle";
        case 0x2308:
            return "\\lceil";
        case 0x2309:
            return "\\rceil";
        case 0x230A:
            return "\\lfloor";
        case 0x230B:
            return "\\rfloor";
        case 0x2191:
            return "\\uparrow";
        case 0x2193:
            return "\\downarrow";
        case 0x2195:
            return "\\updownarrow";
        case 0x21D1:
            return "\\Uparrow";
        case 0x21D3:
            return "\\Downarrow";
        default:
            return {};
    }
}

// The big operator of an n-ary's character.
std::string Operador(char32_t c) {
    switch (c) {
        case 0x222A:
            return "\\bigcup";
        case 0x2229:
            return "\\bigcap";
        case 0x2228:
            return "\\bigvee";
        case 0x2227:
            return "\\bigwedge";
        case 0x2295:
            return "\\bigoplus";
        case 0x2297:
            return "\\bigotimes";
        case 0x2299:
            return "\\bigodot";
        case 0x228E:
            return "\\biguplus";
        case 0x2294:
            return "\\bigsqcup";
        // Any other character, the integrals and the sum among them, goes through the general
        // symbol conversion.
        default: {
            std::string t;
            AcrescentaTexDe(t, c);
            return t;
        }
    }
}

bool Combinante(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x20D0 && c <= 0x20FF);
}

// These signs carry their limits beside them by default in TeX, which Nario needs to know before
// it overrides the placement.
bool Integral(char32_t c) {
    return (c >= 0x222B && c <= 0x2233) || c == 0x2A0C;
}

// Holds the state of one conversion. Converter moves the list of unknown names out at the end, so
// an instance serves a single formula.
class Conversor {
  public:
    TexDaFormula Converter(const ElementoXml& raiz) {
        TexDaFormula r;
        r.tex = Sequencia(raiz);
        r.estranhos = std::move(estranhos_);
        return r;
    }

  private:
    // The value of the property `nome` in the properties element `pr` (its m:val), or null.
    static const std::string* Propriedade(const ElementoXml* pr, std::string_view nome) {
        if (!pr)
            return nullptr;
        const ElementoXml* p = pr->Filho(nome);
        return p ? p->Atributo("val") : nullptr;
    }
    // An on/off property: present without a value, or "1", "on", "true".
    static bool Ligada(const ElementoXml* pr, std::string_view nome) {
        if (!pr || !pr->Filho(nome))
            return false;
        // The element alone means on. With a value, anything but the three accepted words, "0" for
        // instance, means off.
        const std::string* v = Propriedade(pr, nome);
        return !v || *v == "1" || *v == "on" || *v == "true";
    }
    // The default stands in when the property or its value is absent. A value that is present but
    // empty is kept as no character, which Delimitadores needs to tell an invisible bracket from
    // an unstated one.
    static std::u32string Caractere(const ElementoXml* pr, std::string_view nome,
                                    std::u32string_view padrao) {
        const std::string* v = Propriedade(pr, nome);
        return v ? CodigosDe(*v) : std::u32string(padrao);
    }

    // A missing argument reads as empty text, so the structure around it is still written, with
    // empty braces.
    std::string Argumento(const ElementoXml& e, std::string_view nome) {
        const ElementoXml* a = e.Filho(nome);
        return a ? Sequencia(*a) : std::string();
    }

    // The children in order; properties, control properties and what is not math are left out.
    std::string Sequencia(const ElementoXml& e) {
        std::string r;
        for (const ElementoXml& f : e.filhos) {
            std::string t = No(f);
            if (t.empty())
                continue;
            // Two pieces that would join into another command ("\alpha" then "x") keep apart.
            if (!r.empty() && Letra(t[0])) {
                // Looks at what follows the last backslash: if it is letters up to the end, the
                // command is still open. "\alpha" then "x" gives "\alpha x", while "\alpha_{1}"
                // then "x" needs no space.
                const std::size_t barra = r.rfind('\\');
                if (barra != std::string::npos && barra + 1 < r.size() &&
                    r.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", barra + 1) ==
                        std::string::npos)
                    r += ' ';
            }
            r += t;
        }
        return r;
    }

    // Returns the TeX of one element, or empty text for one that shows nothing. Word's own
    // containers are passed through, and its other elements, deletions included, are dropped.
    std::string No(const ElementoXml& e) {
        if (EmW(e)) {
            // Tracked changes inside the formula read as accepted.
            if (e.nome == "ins" || e.nome == "moveTo" || e.nome == "r" || e.nome == "sdt" ||
                e.nome == "sdtContent" || e.nome == "smartTag" || e.nome == "hyperlink")
                return Sequencia(e);
            if (e.nome == "t")
                return Texto(e.texto, {});
            return {};
        }
        if (!EmM(e))
            return {};
        const std::string_view n = e.nome;
        // Property elements are read by the structure that owns them; converting them here would
        // put them in the formula as content.
        if (n.ends_with("Pr") || n == "ctrlPr")
            return {};
        if (n == "r")
            return Run(e);
        if (n == "oMath" || n == "e" || n == "num" || n == "den" || n == "sub" || n == "sup" || n == "deg" ||
            n == "lim" || n == "fName" || n == "oMathPara")
            return Sequencia(e);
        if (n == "f")
            return Fracao(e);
        if (n == "sSub")
            return Grupo(Argumento(e, "e")) + "_{" + Argumento(e, "sub") + "}";
        if (n == "sSup")
            return Grupo(Argumento(e, "e")) + "^{" + Argumento(e, "sup") + "}";
        if (n == "sSubSup")
            return Grupo(Argumento(e, "e")) + "_{" + Argumento(e, "sub") + "}^{" + Argumento(e, "sup") + "}";
        // The scripts hang on an empty group placed before the base, since TeX scripts otherwise
        // follow what they belong to.
        if (n == "sPre")
            return "{}_{" + Argumento(e, "sub") + "}^{" + Argumento(e, "sup") + "}" +
                   Grupo(Argumento(e, "e"));
        if (n == "rad")
            return Radical(e);
        if (n == "nary")
            return Nario(e);
        if (n == "d")
            return Delimitadores(e);
        if (n == "func")
            return Funcao(e);
        if (n == "acc")
            return Acento(e);
        if (n == "bar") {
            // Without a position the bar goes below.
            const std::string* pos = Propriedade(e.Filho("barPr"), "pos");
            return (pos && *pos == "top" ? "\\overline{" : "\\underline{") + Argumento(e, "e") + "}";
        }
        if (n == "groupChr")
            return CaractereDeGrupo(e);
        if (n == "limLow")
            return LimiteAbaixo(e);
        if (n == "limUpp")
            return "\\overset{" + Argumento(e, "lim") + "}{" + Argumento(e, "e") + "}";
        if (n == "m")
            return Matriz(e, "matrix");
        if (n == "eqArr")
            return Arranjo(e, "aligned");
        if (n == "box")
            return Argumento(e, "e");
        if (n == "borderBox")
            return "\\boxed{" + Argumento(e, "e") + "}";
        // The content is hidden only by an explicit off value; hidden content still takes up its
        // space through \phantom.
        if (n == "phant") {
            const ElementoXml* pr = e.Filho("phantPr");
            const std::string* mostra = Propriedade(pr, "show");
            const bool oculta = mostra && (*mostra == "0" || *mostra == "off" || *mostra == "false");
            return oculta ? "\\phantom{" + Argumento(e, "e") + "}" : Argumento(e, "e");
        }
        if (n == "t")
            return Texto(e.texto, {});
        // Not known: its text stays.
        estranhos_.push_back("m:" + std::string(e.nome));
        std::string texto;
        TodoOTexto(e, texto);
        std::string r;
        AcrescentaTexDeTexto(r, texto);
        return r;
    }

    // Matches "t" by local name in any namespace and appends to `texto`, parents before children.
    static void TodoOTexto(const ElementoXml& e, std::string& texto) {
        if (e.nome == "t")
            texto += e.texto;
        for (const ElementoXml& f : e.filhos)
            TodoOTexto(f, texto);
    }

    struct Estilo {
        bool normal = false;   // m:nor: text, not math
        std::string_view sty;  // m:sty: p, b, i, bi
        std::string_view scr;  // m:scr: roman, script, fraktur, double-struck, sans-serif, monospace
    };

    std::string Run(const ElementoXml& r) {
        Estilo estilo;
        // Estilo holds views into these two strings, so they have to live until Texto returns.
        std::string tipoSty, tipoScr;
        // A run may also carry Word's own rPr under the same local name; the namespace check keeps
        // it from being read as math properties.
        if (const ElementoXml* pr = r.Filho("rPr"); pr && EmM(*pr)) {
            estilo.normal = Ligada(pr, "nor");
            if (const std::string* v = Propriedade(pr, "sty"))
                tipoSty = *v;
            if (const std::string* v = Propriedade(pr, "scr"))
                tipoScr = *v;
        }
        estilo.sty = tipoSty;
        estilo.scr = tipoScr;
        // The pieces are joined before conversion, so that Texto sees accents and decimal commas
        // that sit across two text elements.
        std::string texto;
        for (const ElementoXml& f : r.filhos) {
            if (f.nome == "t" && (EmM(f) || EmW(f)))
                texto += f.texto;
            else if (EmW(f) && (f.nome == "ins" || f.nome == "moveTo"))
                TodoOTexto(f, texto);
        }
        return Texto(texto, estilo);
    }

    // Tries the cases in a fixed order: plain text, then a function name, then the style's
    // command, and last the characters one by one. The first two return at once, so a style does
    // not apply to them.
    std::string Texto(std::string_view texto, const Estilo& estilo) {
        std::string r;
        if (texto.empty())
            return r;
        if (estilo.normal) {
            r += "\\text{";
            AcrescentaTextoEmTex(r, texto);
            return r + "}";
        }
        // Inside a function name, trailing spaces are dropped and a word of letters becomes its
        // own command, or "\operatorname{...}" when it has none. Text with other characters goes
        // on to the usual conversion.
        if (nomeDeFuncao_ > 0) {
            std::string letras(texto);
            while (!letras.empty() && letras.back() == ' ')
                letras.pop_back();
            if (!letras.empty() && std::all_of(letras.begin(), letras.end(), Letra)) {
                const std::string f = ComandoDeFuncao(letras);
                return f.empty() ? "\\operatorname{" + letras + "}" : f;
            }
        }
        // A script with a command here wins over the weight: double-struck and bold together give
        // \mathbb alone. Any other script falls through to `sty`, and no match leaves the letters
        // bare.
        std::string_view comando;
        if (estilo.scr == "double-struck")
            comando = "\\mathbb";
        else if (estilo.scr == "script")
            comando = "\\mathcal";
        else if (estilo.scr == "fraktur")
            comando = "\\mathfrak";
        else if (estilo.scr == "sans-serif")
            comando = "\\mathsf";
        else if (estilo.scr == "monospace")
            comando = "\\mathtt";
        else if (estilo.sty == "b")
            comando = "\\mathbf";
        else if (estilo.sty == "bi")
            comando = "\\boldsymbol";
        else if (estilo.sty == "p") {
            std::string letras(texto);
            // An upright word that names a function becomes its command even outside a function
            // element; a single letter stays a plain \mathrm.
            if (std::all_of(letras.begin(), letras.end(), Letra) && letras.size() > 1) {
                if (const std::string f = ComandoDeFuncao(letras); !f.empty())
                    return f;
            }
            comando = "\\mathrm";
        }
        // The characters by their codes; ASCII, the bytes themselves.
        const bool ascii = std::none_of(texto.begin(), texto.end(), [](char c) { return c & 0x80; });
        const std::u32string codigos = ascii ? std::u32string() : CodigosDe(texto);
        const std::size_t total = ascii ? texto.size() : codigos.size();
        auto cs = [&](std::size_t i) -> char32_t {
            return ascii ? static_cast<unsigned char>(texto[i]) : codigos[i];
        };
        // Consecutive styled letters share one command, "\mathbf{ab}" and not
        // "\mathbf{a}\mathbf{b}". Whatever writes to `r` directly has to call `fecha` first, or
        // the waiting letters would come out after it.
        std::string segmento;  // letters waiting for the style's command
        std::size_t espacos = 0;
        auto fecha = [&] {
            if (segmento.empty())
                return;
            r += std::string(comando) + "{" + segmento + "}";
            segmento.clear();
        };
        for (std::size_t i = 0; i < total; ++i) {
            const char32_t c = cs(i);
            if (c == U' ') {
                // A space Word shows stays one (TeX would space math by itself and drop it).
                fecha();
                if (espacos++ == 0)
                    r += "\\ ";
                continue;
            }
            espacos = 0;
            // A combining mark after a character is an accent over it; alone, the accent over nothing.
            if (i + 1 < total && Combinante(cs(i + 1)) && !ComandoDeAcento(cs(i + 1)).empty()) {
                fecha();
                std::string base;
                AcrescentaTexDe(base, c);
                r += std::string(ComandoDeAcento(cs(i + 1))) + "{" + base + "}";
                ++i;
                continue;
            }
            // A lone mark without an accent command is dropped.
            if (Combinante(c)) {
                fecha();
                const std::string_view acento = ComandoDeAcento(c);
                if (!acento.empty())
                    r += std::string(acento) + "{}";
                continue;
            }
            // In an equation array an ampersand marks the alignment point; elsewhere it is an
            // ordinary character for the symbol conversion.
            if (c == U'&' && emArranjo_ > 0) {
                fecha();
                r += " & ";
                continue;
            }
            // The Latin letters with diacritics, leaving out the multiplication and division signs
            // that sit among them. They join the waiting letters only under \mathrm. Digits join
            // under the other commands: bold "x2" gives "\mathbf{x2}", upright "x2" gives
            // "\mathrm{x}2", as TeX sets digits upright by itself.
            const bool latina = c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
            const bool letra = (c < 0x80 && (Letra(static_cast<char>(c)) ||
                                             (comando != "\\mathrm" && c >= U'0' && c <= U'9'))) ||
                               (latina && comando == "\\mathrm");
            if (!comando.empty() && letra) {
                AcrescentaUtf8(segmento, c);
                continue;
            }
            fecha();
            // A comma between two digits is braced, since TeX would put a space after it as
            // punctuation: "3,14" becomes "3{,}14". The neighbours are looked up in this text
            // alone.
            if (c == U',' && i > 0 && i + 1 < total && cs(i - 1) >= U'0' && cs(i - 1) <= U'9' &&
                cs(i + 1) >= U'0' && cs(i + 1) <= U'9') {
                r += "{,}";
                continue;
            }
            AcrescentaTexDe(r, c);
        }
        fecha();
        return r;
    }

    std::string Fracao(const ElementoXml& e) {
        const std::string* tipo = Propriedade(e.Filho("fPr"), "type");
        const std::string num = Argumento(e, "num"), den = Argumento(e, "den");
        // A linear fraction groups each side that is more than one token: "a+b" over "c" gives
        // "{a+b}/c".
        if (tipo && *tipo == "lin")
            return Grupo(num) + "/" + Grupo(den);
        // A rule of zero thickness stacks the two parts without a line. Types not named here
        // become an ordinary \frac.
        if (tipo && *tipo == "noBar")
            return "\\genfrac{}{}{0pt}{}{" + num + "}{" + den + "}";
        return "\\frac{" + num + "}{" + den + "}";
    }

    std::string Radical(const ElementoXml& e) {
        const std::string grau = Argumento(e, "deg");
        const std::string base = Argumento(e, "e");
        // An empty degree is treated like a hidden one, so no empty brackets are written after
        // \sqrt.
        if (Ligada(e.Filho("radPr"), "degHide") || grau.empty())
            return "\\sqrt{" + base + "}";
        return "\\sqrt[" + grau + "]{" + base + "}";
    }

    std::string Nario(const ElementoXml& e) {
        const ElementoXml* pr = e.Filho("naryPr");
        // Without a character the operator is an integral. A character given as empty leaves out
        // the operator but keeps its limits.
        const std::u32string c = Caractere(pr, "chr", U"\u222B");
        std::string r = c.empty() ? std::string() : Operador(c[0]);
        const std::string* local = Propriedade(pr, "limLoc");
        // The placement is written only where it departs from the operator's usual one: \limits
        // for an integral with limits above and below, \nolimits for a sum with limits beside it.
        if (!c.empty() && local) {
            if (*local == "undOvr" && Integral(c[0]))
                r += "\\limits";
            else if (*local == "subSup" && !Integral(c[0]))
                r += "\\nolimits";
        }
        // A limit needs both an element and no hide flag, as a hidden limit can still be present
        // in the tree.
        if (!Ligada(pr, "subHide") && e.Filho("sub"))
            r += "_{" + Argumento(e, "sub") + "}";
        if (!Ligada(pr, "supHide") && e.Filho("sup"))
            r += "^{" + Argumento(e, "sup") + "}";
        const std::string base = Argumento(e, "e");
        return r.empty() ? base : Junta(r, base);
    }

    std::string Delimitadores(const ElementoXml& e) {
        const ElementoXml* pr = e.Filho("dPr");
        const std::u32string abre = Caractere(pr, "begChr", U"("), fecha = Caractere(pr, "endChr", U")"),
                             separa = Caractere(pr, "sepChr", U"|");
        std::vector<const ElementoXml*> partes;
        for (const ElementoXml& f : e.filhos)
            if (EmM(f) && f.nome == "e")
                partes.push_back(&f);
        // A matrix alone between brackets is a matrix of that kind; an equation array after a lone brace,
        // cases.
        if (partes.size() == 1) {
            const ElementoXml* unico = nullptr;
            int conteudo = 0;
            // Property elements do not count as content, so a matrix that comes with its control
            // properties is still found to be alone.
            for (const ElementoXml& f : partes[0]->filhos)
                if (EmM(f) && !f.nome.ends_with("Pr")) {
                    unico = &f;
                    ++conteudo;
                }
            if (conteudo == 1 && unico->nome == "m") {
                // The joined pair picks the environment, which draws the brackets itself: "(" and
                // ")" give pmatrix. A pair without an environment falls through to \left and
                // \right around a plain matrix.
                const std::u32string par = abre + fecha;
                const char* tipo = par == U"()"                                         ? "pmatrix"
                                   : par == U"[]"                                       ? "bmatrix"
                                   : par == U"{}"                                       ? "Bmatrix"
                                   : par == U"||"                                       ? "vmatrix"
                                   : (par == U"\u2016\u2016" || par == U"\u2225\u2225") ? "Vmatrix"
                                                                                        : nullptr;
                if (tipo)
                    return Matriz(*unico, tipo);
            }
            if (conteudo == 1 && unico->nome == "eqArr" && abre == U"{" && fecha.empty())
                return Arranjo(*unico, "cases");
        }
        std::string r;
        const std::string dAbre = Delimitador(abre), dFecha = Delimitador(fecha);
        // \left and \right have to come in pairs, so if either side cannot stretch, both are
        // written as plain characters.
        const bool estica = !dAbre.empty() && !dFecha.empty();
        if (estica) {
            r += "\\left" + dAbre;
        } else {
            for (const char32_t c : abre)
                AcrescentaTexDe(r, c);
        }
        for (std::size_t i = 0; i < partes.size(); ++i) {
            if (i > 0) {
                const std::string ds = separa.size() == 1 ? Delimitador(separa) : std::string();
                // \middle is valid only between \left and \right, hence the test of `estica`;
                // otherwise the separator is written character by character.
                if (estica && !ds.empty() && ds != ".") {
                    r += " \\middle" + ds + " ";
                } else {
                    for (const char32_t c : separa)
                        AcrescentaTexDe(r, c);
                }
            }
            const std::string t = Sequencia(*partes[i]);
            // Keeps a delimiter command from running into the next piece: "\left\langle" then "x"
            // would read as one longer command. The space is left out after a closing brace when
            // no letter follows.
            if (!r.empty() && !t.empty() && r.back() != ' ' && (Letra(t[0]) || r.back() != '}'))
                r += ' ';
            r += t;
        }
        if (estica) {
            r += " \\right" + dFecha;
        } else {
            for (const char32_t c : fecha)
                AcrescentaTexDe(r, c);
        }
        return r;
    }

    std::string Funcao(const ElementoXml& e) {
        std::string nome;
        if (const ElementoXml* n = e.Filho("fName")) {
            // Raised only while the name is read, so letters in the argument stay variables. It is
            // a counter because a name can contain another function.
            ++nomeDeFuncao_;
            nome = Sequencia(*n);
            --nomeDeFuncao_;
        }
        return Junta(nome, Argumento(e, "e"));
    }

    std::string Acento(const ElementoXml& e) {
        const std::u32string c = Caractere(e.Filho("accPr"), "chr", U"\u0302");
        const std::string base = Argumento(e, "e");
        if (c.size() == 1) {
            if (const std::string_view cmd = ComandoDeAcento(c[0]); !cmd.empty()) {
                // A long bar or arrow over more than one letter stretches over all of them.
                if (!UmToken(base) && cmd == "\\bar")
                    return "\\overline{" + base + "}";
                if (!UmToken(base) && cmd == "\\hat")
                    return "\\widehat{" + base + "}";
                if (!UmToken(base) && cmd == "\\tilde")
                    return "\\widetilde{" + base + "}";
                if (!UmToken(base) && cmd == "\\vec")
                    return "\\overrightarrow{" + base + "}";
                return std::string(cmd) + "{" + base + "}";
            }
        }
        // A mark without an accent command is set above the base as a symbol of its own.
        std::string marca;
        for (const char32_t k : c)
            AcrescentaTexDe(marca, k);
        return "\\overset{" + marca + "}{" + base + "}";
    }

    std::string CaractereDeGrupo(const ElementoXml& e) {
        const ElementoXml* pr = e.Filho("groupChrPr");
        const std::u32string c = Caractere(pr, "chr", U"\u23DF");
        const std::string* pos = Propriedade(pr, "pos");
        // Without a position the character goes below. The braces and brackets further down ignore
        // this, as the character itself tells its side.
        const bool acima = pos ? *pos == "top" : false;
        const std::string base = Argumento(e, "e");
        if (c.size() == 1) {
            const char32_t k = c[0];
            if (k == 0x23DF || k == 0xFE38)
                return "\\underbrace{" + base + "}";
            if (k == 0x23DE || k == 0xFE37)
                return "\\overbrace{" + base + "}";
            if (k == 0x2192)
                return (acima ? "\\overrightarrow{" : "\\underrightarrow{") + base + "}";
            if (k == 0x2190)
                return (acima ? "\\overleftarrow{" : "\\underleftarrow{") + base + "}";
            if (k == 0x2194)
                return (acima ? "\\overleftrightarrow{" : "\\underleftrightarrow{") + base + "}";
            if (k == 0x332 || k == 0x305)
                return (acima ? "\\overline{" : "\\underline{") + base + "}";
            if (k == 0x23B4)
                return "\\overbracket{" + base + "}";
            if (k == 0x23B5)
                return "\\underbracket{" + base + "}";
        }
        std::string marca;
        for (const char32_t k : c)
            AcrescentaTexDe(marca, k);
        return (acima ? "\\overset{" : "\\underset{") + marca + "}{" + base + "}";
    }

    std::string LimiteAbaixo(const ElementoXml& e) {
        std::string base = Argumento(e, "e");
        const std::string lim = Argumento(e, "lim");
        // "lim", "max" and their kin written as their operators take the limit below them.
        if (base.starts_with("\\mathrm{") && base.ends_with("}")) {
            if (const std::string f = ComandoDeFuncao(base.substr(8, base.size() - 9)); !f.empty())
                base = f;
        } else if (std::all_of(base.begin(), base.end(), Letra) && base.size() > 1) {
            if (const std::string f = ComandoDeFuncao(base); !f.empty())
                base = f;
        }
        if (base.starts_with("\\") && base.find_first_of("{ ") == std::string::npos &&
            (base == "\\lim" || base == "\\max" || base == "\\min" || base == "\\sup" || base == "\\inf" ||
             base == "\\liminf" || base == "\\limsup" || base == "\\det" || base == "\\gcd" ||
             base == "\\Pr"))
            return base + "_{" + lim + "}";
        // A limit under a brace is its label, which TeX takes as a subscript.
        if (base.starts_with("\\underbrace{"))
            return base + "_{" + lim + "}";
        return "\\underset{" + lim + "}{" + base + "}";
    }

    std::string Linhas(const ElementoXml& e, std::string_view linha, bool celulas) {
        std::string r;
        bool primeira = true;
        for (const ElementoXml& l : e.filhos) {
            if (!EmM(l) || l.nome != linha)
                continue;
            if (!primeira)
                r += " \\\\ ";
            primeira = false;
            if (!celulas) {
                r += Sequencia(l);
                continue;
            }
            bool primeiraCelula = true;
            for (const ElementoXml& c : l.filhos) {
                if (!EmM(c) || c.nome != "e")
                    continue;
                if (!primeiraCelula)
                    r += " & ";
                primeiraCelula = false;
                r += Sequencia(c);
            }
        }
        return r;
    }

    std::string Matriz(const ElementoXml& m, std::string_view tipo) {
        return "\\begin{" + std::string(tipo) + "} " + Linhas(m, "mr", true) + " \\end{" + std::string(tipo) +
               "}";
    }

    std::string Arranjo(const ElementoXml& e, std::string_view tipo) {
        // Has to be raised before the rows are converted, since Texto checks it while reading
        // them. A counter, so that leaving an inner array does not end the outer one.
        ++emArranjo_;
        const std::string linhas = Linhas(e, "e", false);
        --emArranjo_;
        return "\\begin{" + std::string(tipo) + "} " + linhas + " \\end{" + std::string(tipo) + "}";
    }

    // Unknown elements in the order met, with repeats kept.
    std::vector<std::string> estranhos_;
    int nomeDeFuncao_ = 0;
    int emArranjo_ = 0;
};

}  // namespace

TexDaFormula OmmlParaTex(const ElementoXml& formula) {
    // A new converter for each formula, so counters and unknown names do not carry over.
    return Conversor().Converter(formula);
}

}  // namespace quizarno::leitura
