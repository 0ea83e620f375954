/*
 * Turns a parsed MathML formula into TeX. Conversor walks the element tree recursively: No chooses
 * the TeX for one element by its name, Sequencia joins the results of a row, and the helpers for
 * scripts, fences, tables and accents call back into No for their children. Several choices are
 * made on TeX already produced, such as whether a base is a large operator or a single token.
 * Names of unknown elements gather in estranhos_ during the walk and leave together with the TeX.
 */
#include "leitura/mathml.h"

#include <algorithm>
#include <string_view>

#include "leitura/tex_simbolos.h"

namespace quizarno::leitura {
namespace {

bool Letra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Aparado(std::string_view t) {
    const std::size_t i = t.find_first_not_of(" \t\r\n");
    if (i == std::string_view::npos)
        return {};
    return std::string(t.substr(i, t.find_last_not_of(" \t\r\n") - i + 1));
}

// The command of a mathvariant ("" for italic, null for none that TeX has).
std::string_view ComandoDeVariante(std::string_view v) {
    if (v == "normal")
        return "\\mathrm";
    if (v == "italic")
        return {};
    if (v == "bold")
        return "\\mathbf";
    if (v == "bold-italic")
        return "\\boldsymbol";
    if (v == "double-struck")
        return "\\mathbb";
    // The bold forms of script, fraktur and sans-serif share the command of the plain form, so
    // only the alphabet survives, not the weight.
    if (v == "script" || v == "bold-script")
        return "\\mathcal";
    if (v == "fraktur" || v == "bold-fraktur")
        return "\\mathfrak";
    if (v == "sans-serif" || v == "bold-sans-serif" || v == "sans-serif-italic" ||
        v == "sans-serif-bold-italic")
        return "\\mathsf";
    if (v == "monospace")
        return "\\mathtt";
    // An unknown value ends up like italic: ComVariante sees an empty command and writes the
    // characters without a wrapper.
    return {};
}

// A closing square bracket also counts as an opener, and Fechado takes an opening one as a closer,
// so a reversed interval such as ]0, 1[ gets stretched fences. What these two accept must have a
// non-empty DelimitadorTex, because Sequencia writes that result straight after \left or \right.
bool Aberto(std::string_view c) {
    return c == "(" || c == "[" || c == "{" || c == "|" || c == "\u2016" || c == "\u27E8" || c == "\u2329" ||
           c == "\u230A" || c == "\u2308" || c == "]";
}
bool Fechado(std::string_view c) {
    return c == ")" || c == "]" || c == "}" || c == "|" || c == "\u2016" || c == "\u27E9" || c == "\u232A" ||
           c == "\u230B" || c == "\u2309" || c == "[";
}

std::string DelimitadorTex(std::string_view c) {
    // TeX's invisible delimiter: \left and \right must come in pairs, so a side without a fence
    // still needs something written.
    if (c.empty())
        return ".";
    if (c == "{")
        return "\\{";
    if (c == "}")
        return "\\}";
    if (c == "\u2016")
        return "\\|";
    if (c == "\u27E8" || c == "\u2329")
        return "\\langle";
    if (c == "\u27E9" || c == "\u232A")
        return "\\rangle";
    if (c == "\u230A")
        return "\\lfloor";
    if (c == "\u230B")
        return "\\rfloor";
    if (c == "\u2308")
        return "\\lceil";
    if (c == "\u2309")
        return "\\rceil";
    if (c == "(" || c == ")" || c == "[" || c == "]" || c == "|" || c == "/")
        return std::string(c);
    return {};  // not a delimiter TeX stretches
}

// The names compared whole must stay so: as a prefix, \inf would also match \infty. The prefix
// tests let \big cover \bigcup and its relatives.
bool OperadorGrande(std::string_view t) {
    return t.starts_with("\\sum") || t.starts_with("\\prod") || t.starts_with("\\int") ||
           t.starts_with("\\iint") || t.starts_with("\\iiint") || t.starts_with("\\oint") ||
           t.starts_with("\\coprod") || t.starts_with("\\big") || t == "\\lim" || t == "\\max" ||
           t == "\\min" || t == "\\sup" || t == "\\inf" || t == "\\liminf" || t == "\\limsup";
}

// Tells whether TeX would take t as one unit when a script or an accent is applied to it: a single
// character, a command made of letters, or one braced group with or without a command before it.
bool UmToken(const std::string& t) {
    if (t.empty())
        return false;
    if (CodigosDe(t).size() == 1)
        return true;
    if (t[0] == '\\') {
        std::size_t i = 1;
        while (i < t.size() && Letra(t[i]))
            ++i;
        if (i == t.size())
            return true;
    }
    if ((t[0] == '{' || t[0] == '\\') && t.back() == '}') {
        int nivel = 0;
        const std::size_t de = t.find('{');
        for (std::size_t j = de; j < t.size(); ++j) {
            // The depth reaching zero before the end means a second group or more text follows:
            // \frac{a}{b} fails after its first closing brace and so gets braces of its own in
            // Grupo.
            nivel += t[j] == '{' ? 1 : t[j] == '}' ? -1 : 0;
            if (nivel == 0 && j + 1 < t.size())
                return false;
        }
        // Only letters may stand between the backslash and the first brace. \sqrt{x} passes;
        // \sqrt[3]{x} does not, since its bracket at index 5 comes before the brace at index 8.
        return t[0] == '{' ||
               t.find_first_not_of("\\abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") == de;
    }
    return false;
}

// Without the braces a script after x+1 would attach to the 1 alone. Empty text becomes {}, which
// gives the script an empty base instead of whatever was written before it.
std::string Grupo(const std::string& t) {
    return UmToken(t) ? t : "{" + t + "}";
}

class Conversor {
  public:
    TexDaFormula Converter(const ElementoXml& raiz) {
        TexDaFormula r;
        r.tex = Sequencia(raiz.filhos);
        // Must come after Sequencia, which fills the list as it walks the tree.
        r.estranhos = std::move(estranhos_);
        return r;
    }

  private:
    static const std::string* Atributo(const ElementoXml& e, std::string_view nome) {
        return e.Atributo(nome);
    }

    std::vector<const ElementoXml*> Filhos(const ElementoXml& e) {
        std::vector<const ElementoXml*> r;
        for (const ElementoXml& f : e.filhos)
            r.push_back(&f);
        return r;
    }

    // Appends t, with a space between when r ends in a command made of letters and t starts with a
    // letter: \alpha followed by x would otherwise read as the command \alphax. After \alpha_{i}
    // no space is added, since the text after the last backslash is not letters alone.
    std::string Junta(std::string r, const std::string& t) {
        if (!r.empty() && !t.empty() && Letra(t[0])) {
            const std::size_t barra = r.rfind('\\');
            if (barra != std::string::npos && barra + 1 < r.size() &&
                r.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", barra + 1) ==
                    std::string::npos)
                r += ' ';
        }
        return r + t;
    }

    std::string Sequencia(const std::vector<ElementoXml>& filhos) {
        std::vector<const ElementoXml*> v;
        for (const ElementoXml& f : filhos)
            v.push_back(&f);
        return Sequencia(v);
    }

    // An mrow's children: a stretchy fence at each end becomes \left … \right.
    std::string Sequencia(const std::vector<const ElementoXml*>& filhos) {
        // Annotations go before the two ends are examined; one left at the end of the row would
        // hide the closing fence.
        std::vector<const ElementoXml*> v;
        for (const ElementoXml* f : filhos)
            if (f->nome != "annotation" && f->nome != "annotation-xml")
                v.push_back(f);
        std::size_t de = 0, ate = v.size();
        std::string abre, fecha;
        // Both ends must qualify, because a \left without its \right is an error in TeX. The
        // fences then leave the loop below, so a row of (, x and ) gives \left( x \right).
        if (v.size() >= 2 && Cerca(*v.front()) && Cerca(*v.back())) {
            const std::string a = Aparado(v.front()->texto), f = Aparado(v.back()->texto);
            if (Aberto(a) && Fechado(f)) {
                abre = "\\left" + DelimitadorTex(a);
                fecha = " \\right" + DelimitadorTex(f);
                de = 1;
                ate = v.size() - 1;
            }
        }
        std::string r = abre;
        if (!abre.empty())
            r += ' ';
        for (std::size_t i = de; i < ate; ++i)
            r = Junta(std::move(r), No(*v[i]));
        return r + fecha;
    }

    // The element must say fence="true" itself; an operator without the attribute is written as an
    // ordinary character, and stretchy="false" also keeps it at its normal size.
    static bool Cerca(const ElementoXml& e) {
        if (e.nome != "mo")
            return false;
        const std::string* esticavel = e.Atributo("stretchy");
        const std::string* cerca = e.Atributo("fence");
        return (cerca && *cerca == "true") && !(esticavel && *esticavel == "false");
    }

    // The TeX of the k-th child, counted from 0, with annotations taking up no position. A child
    // that is not there gives empty text, so a fraction or script with too few children still
    // yields balanced braces.
    std::string Argumento(const ElementoXml& e, std::size_t k) {
        std::size_t n = 0;
        for (const ElementoXml& f : e.filhos) {
            if (f.nome == "annotation" || f.nome == "annotation-xml")
                continue;
            if (n++ == k)
                return No(f);
        }
        return {};
    }
    // Gives the element itself where the caller must look at its name or raw text. Null when there
    // are fewer children, which the callers test.
    const ElementoXml* Filho(const ElementoXml& e, std::size_t k) {
        std::size_t n = 0;
        for (const ElementoXml& f : e.filhos)
            if (n++ == k)
                return &f;
        return nullptr;
    }

    // The first attribute that answers wins: mathvariant, then fontstyle, then fontweight. Thus
    // fontstyle="normal" with fontweight="bold" gives normal.
    std::string Variante(const ElementoXml& e) {
        if (const std::string* v = e.Atributo("mathvariant"))
            return *v;
        if (const std::string* v = e.Atributo("fontstyle"); v && (*v == "normal" || *v == "italic"))
            return *v;
        if (const std::string* v = e.Atributo("fontweight"); v && *v == "bold")
            return "bold";
        return {};
    }

    std::string Identificador(const ElementoXml& e) {
        const std::string t = Aparado(e.texto);
        std::string variante = Variante(e);
        // Counted in code points, not bytes: a Greek letter takes two bytes in UTF-8 but is still
        // one letter and keeps the default italic.
        const std::u32string cs = CodigosDe(t);
        if (variante.empty() && cs.size() > 1) {
            // Several letters are upright by default: a function's name, or a word.
            if (std::all_of(t.begin(), t.end(), Letra)) {
                if (const std::string f = ComandoDeFuncao(t); !f.empty())
                    return f;
            }
            // A word that has no function command is set upright as a whole, so abc becomes
            // \mathrm{abc} and does not look like a product of three variables.
            variante = "normal";
        }
        return ComVariante(t, variante);
    }

    std::string ComVariante(const std::string& t, std::string_view variante) {
        const std::string_view comando = ComandoDeVariante(variante);
        std::string r;
        if (comando.empty()) {
            AcrescentaTexDeTexto(r, t);
            return r;
        }
        std::string segmento;
        auto fecha = [&] {
            if (!segmento.empty())
                r += std::string(comando) + "{" + segmento + "}";
            segmento.clear();
        };
        for (const char32_t c : CodigosDe(t)) {
            // Accented Latin letters join a run only under \mathrm. The multiplication and
            // division signs, 0xD7 and 0xF7, lie inside that range but are operators, so they are
            // left out.
            const bool letra = (c < 0x80 && (Letra(static_cast<char>(c)) || (c >= U'0' && c <= U'9'))) ||
                               (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7 && comando == "\\mathrm");
            if (letra) {
                AcrescentaUtf8(segmento, c);
                continue;
            }
            fecha();
            if (c == U' ') {
                r += "\\ ";
                continue;
            }
            // A Greek letter set upright or bold keeps its style where TeX has one.
            std::string s;
            // Built in a string of its own so that the test below sees this character's TeX alone,
            // not what r already holds.
            AcrescentaTexDe(s, c);
            if ((comando == "\\mathbf" || comando == "\\boldsymbol") && s.starts_with("\\"))
                r += "\\boldsymbol{" + s + "}";
            else
                r += s;
        }
        fecha();
        return r;
    }

    // Recursion goes through here. The result is a TeX fragment without outer braces, so a caller
    // that needs a single unit adds them or calls Grupo.
    std::string No(const ElementoXml& e) {
        const std::string_view n = e.nome;
        // Containers that add nothing to the TeX. An empty none gives empty text, which
        // Multiscritos reads as a script position left blank.
        if (n == "math" || n == "mrow" || n == "mstyle" || n == "mpadded" || n == "semantics" ||
            n == "merror" || n == "none")
            return Sequencia(Filhos(e));
        if (n == "annotation" || n == "annotation-xml" || n == "mprescripts")
            return {};
        // Only the first child is converted; the others are alternatives or messages tied to the
        // action, not part of one formula.
        if (n == "maction") {
            const ElementoXml* f = Filho(e, 0);
            return f ? No(*f) : std::string();
        }
        if (n == "mi")
            return Identificador(e);
        if (n == "mn") {
            std::string r;
            const std::string v = Variante(e);
            // Digits are already upright in TeX math, so the normal variant needs no command.
            return v.empty() || v == "normal" ? (AcrescentaTexDeTexto(r, Aparado(e.texto)), r)
                                              : ComVariante(Aparado(e.texto), v);
        }
        if (n == "mo") {
            std::string r;
            const std::string t = Aparado(e.texto);
            const std::u32string cs = CodigosDe(t);
            // The test for empty text matters: all_of is true for an empty range, and an empty
            // operator would come out as \mathrm{}.
            if (!t.empty() && std::all_of(t.begin(), t.end(), Letra)) {
                // An operator made of letters is upright: a function's name, or a letter such as a "d".
                const std::string f = cs.size() > 1 ? ComandoDeFuncao(t) : std::string();
                return !f.empty() ? f : cs.size() > 1 ? "\\operatorname{" + t + "}" : "\\mathrm{" + t + "}";
            }
            AcrescentaTexDeTexto(r, t);
            return r;
        }
        if (n == "mtext" || n == "ms") {
            // Not trimmed, since blanks at the ends of the text separate it from the symbols
            // around it. Text made of blanks alone becomes one TeX space.
            const std::string t = e.texto;
            if (Aparado(t).empty())
                return t.empty() ? std::string() : "\\ ";
            std::string r = "\\text{";
            AcrescentaTextoEmTex(r, t);
            return r + "}";
        }
        if (n == "mspace")
            return "\\ ";
        if (n == "mphantom")
            return "\\phantom{" + Sequencia(Filhos(e)) + "}";
        if (n == "mfrac") {
            const std::string* espessura = e.Atributo("linethickness");
            const std::string num = Argumento(e, 0), den = Argumento(e, 1);
            // A fraction without a bar, as in a binomial coefficient: \genfrac with empty
            // delimiters and a rule of 0pt. The fences, if there are some, come from the row
            // around it.
            if (espessura && (*espessura == "0" || espessura->starts_with("0px") ||
                              espessura->starts_with("0pt") || *espessura == "0em"))
                return "\\genfrac{}{}{0pt}{}{" + num + "}{" + den + "}";
            // Drawn on one line, so each side is grouped to keep it together: x+1 over 2 gives
            // {x+1}/2.
            if (const std::string* b = e.Atributo("bevelled"); b && *b == "true")
                return Grupo(num) + "/" + Grupo(den);
            return "\\frac{" + num + "}{" + den + "}";
        }
        if (n == "msqrt")
            return "\\sqrt{" + Sequencia(Filhos(e)) + "}";
        // MathML puts the base first and the index second, and TeX the other way round: x with
        // index 3 gives \sqrt[3]{x}.
        if (n == "mroot")
            return "\\sqrt[" + Argumento(e, 1) + "]{" + Argumento(e, 0) + "}";
        if (n == "msub")
            return Grupo(Argumento(e, 0)) + "_{" + Argumento(e, 1) + "}";
        if (n == "msup")
            return Grupo(Argumento(e, 0)) + "^{" + Argumento(e, 1) + "}";
        if (n == "msubsup")
            return Grupo(Argumento(e, 0)) + "_{" + Argumento(e, 1) + "}^{" + Argumento(e, 2) + "}";
        if (n == "munder" || n == "mover" || n == "munderover")
            return Sobre(e);
        if (n == "mfenced")
            return Cercado(e);
        if (n == "mtable")
            return Tabela(e, "matrix");
        // The attribute may list several notations, but the first test that matches decides alone:
        // "top bottom" gives only \overline. With a notation that none of the tests knows, the
        // content is kept without decoration.
        if (n == "menclose") {
            const std::string* notacao = e.Atributo("notation");
            const std::string dentro = Sequencia(Filhos(e));
            if (!notacao || notacao->find("box") != std::string::npos ||
                notacao->find("roundedbox") != std::string::npos)
                return "\\boxed{" + dentro + "}";
            if (notacao->find("updiagonalstrike") != std::string::npos)
                return "\\cancel{" + dentro + "}";
            if (notacao->find("horizontalstrike") != std::string::npos)
                return "\\sout{" + dentro + "}";
            if (notacao->find("top") != std::string::npos)
                return "\\overline{" + dentro + "}";
            if (notacao->find("bottom") != std::string::npos)
                return "\\underline{" + dentro + "}";
            return dentro;
        }
        if (n == "mmultiscripts")
            return Multiscritos(e);
        // The name is recorded for each occurrence, repeats included, and the text of the whole
        // subtree is kept as plain characters, so the content is not lost though its structure is.
        estranhos_.emplace_back(e.nome);
        std::string texto;
        TodoOTexto(e, texto);
        std::string r;
        AcrescentaTexDeTexto(r, Aparado(texto));
        return r;
    }

    static void TodoOTexto(const ElementoXml& e, std::string& texto) {
        texto += e.texto;
        for (const ElementoXml& f : e.filhos)
            TodoOTexto(f, texto);
    }

    // Under- and overscripts: a large operator takes them as limits; an accent sits on its base; anything
    // else is set under or over.
    std::string Sobre(const ElementoXml& e) {
        const std::string base = Argumento(e, 0);
        const bool sob = e.nome != "mover", sobre = e.nome != "munder";
        const std::string abaixo = sob ? Argumento(e, 1) : std::string();
        const std::string acima = sobre ? Argumento(e, e.nome == "munderover" ? 2 : 1) : std::string();
        // The operator takes its limits through _ and ^: a sum with i=1 below and n above gives
        // \sum_{i=1}^{n}.
        if (OperadorGrande(base)) {
            std::string r = base;
            // TeX sets the limits of an integral at its side by default; \limits puts them below
            // and above, as the element asks.
            if (base.starts_with("\\int") || base.starts_with("\\iint") || base.starts_with("\\oint"))
                r += "\\limits";
            if (sob)
                r += "_{" + abaixo + "}";
            if (sobre)
                r += "^{" + acima + "}";
            return r;
        }
        std::string r = base;
        if (sobre) {
            const ElementoXml* marca = Filho(e, e.nome == "munderover" ? 2 : 1);
            const std::u32string c = marca ? CodigosDe(Aparado(marca->texto)) : std::u32string();
            // A non-empty acento implies that marca exists and c holds exactly one character,
            // which is what makes reading c[0] valid in the tests below.
            const std::string_view acento =
                c.size() == 1 && marca->filhos.empty() ? ComandoDeAcento(c[0]) : "";
            // The order of these tests matters. A right arrow over several tokens must stretch, so
            // AB gets \overrightarrow{AB}; over a single token it goes on to the general accent
            // case.
            if (!acento.empty() && c[0] == 0x2192 && !UmToken(base))
                r = "\\overrightarrow{" + r + "}";
            else if (!acento.empty() && (c[0] == 0xAF || c[0] == 0x203E || c[0] == 0x305 || c[0] == 0x304))
                r = (UmToken(base) ? "\\bar{" : "\\overline{") + r + "}";
            else if (!acento.empty() && c[0] != 0x2190 && c[0] != 0x2194)
                r = std::string(acento) + (UmToken(base) || acento == "\\vec" ? "{" : "{") + r + "}";
            else if (c.size() == 1 && (c[0] == 0x23DE || c[0] == 0xFE37))
                r = "\\overbrace{" + r + "}";
            else
                r = "\\overset{" + acima + "}{" + r + "}";
        }
        if (sob) {
            const ElementoXml* marca = Filho(e, 1);
            const std::u32string c = marca ? CodigosDe(Aparado(marca->texto)) : std::u32string();
            if (c.size() == 1 && marca->filhos.empty() && (c[0] == 0x332 || c[0] == 0x5F || c[0] == 0xAF))
                r = "\\underline{" + r + "}";
            else if (c.size() == 1 && (c[0] == 0x23DF || c[0] == 0xFE38))
                r = "\\underbrace{" + r + "}";
            else
                r = "\\underset{" + abaixo + "}{" + r + "}";
        }
        return r;
    }

    std::string Cercado(const ElementoXml& e) {
        const std::string* a = e.Atributo("open");
        const std::string* f = e.Atributo("close");
        const std::string* s = e.Atributo("separators");
        // An absent attribute means a parenthesis, but one present and empty means no fence:
        // open="{" with close="" gives \left\{ and \right. around the content.
        const std::string abre = a ? Aparado(*a) : "(", fecha = f ? Aparado(*f) : ")";
        std::u32string separadores = s ? CodigosDe(*s) : U",";
        separadores.erase(std::remove(separadores.begin(), separadores.end(), U' '), separadores.end());
        const std::string da = DelimitadorTex(abre), df = DelimitadorTex(fecha);
        // Both sides stretch or neither does, since \left and \right must pair. If one side is not
        // a delimiter TeX stretches, the two are written as ordinary characters.
        const bool estica = !da.empty() && !df.empty();
        std::string r;
        if (estica)
            r = "\\left" + da + " ";
        else
            AcrescentaTexDeTexto(r, abre);
        std::size_t k = 0;
        for (const ElementoXml& filho : e.filhos) {
            // The last separator repeats when there are too few: ";," with four children gives
            // a;b,c,d. The test for empty is needed because size() - 1 would wrap around and the
            // index would run past the end.
            if (k > 0 && !separadores.empty())
                AcrescentaTexDe(r, separadores[std::min(k - 1, separadores.size() - 1)]);
            r = Junta(std::move(r), No(filho));
            ++k;
        }
        if (estica)
            return r + " \\right" + df;
        AcrescentaTexDeTexto(r, fecha);
        return r;
    }

    // The matrix environment draws no brackets; those come from the fences of the row that holds
    // the table. Separators are written before the second and later rows and cells, so none trails
    // at the end.
    std::string Tabela(const ElementoXml& e, std::string_view tipo) {
        std::string r = "\\begin{" + std::string(tipo) + "} ";
        bool primeira = true;
        for (const ElementoXml& linha : e.filhos) {
            if (linha.nome != "mtr" && linha.nome != "mlabeledtr")
                continue;
            if (!primeira)
                r += " \\\\ ";
            primeira = false;
            bool primeiraCelula = true;
            for (const ElementoXml& celula : linha.filhos) {
                if (celula.nome != "mtd")
                    continue;
                if (!primeiraCelula)
                    r += " & ";
                primeiraCelula = false;
                r += Sequencia(Filhos(celula));
            }
        }
        return r + " \\end{" + std::string(tipo) + "}";
    }

    // The children are the base, then pairs of subscript and superscript; pairs after mprescripts
    // go to the left of the base. Base X with the pair a, b and the prescript pair c, d gives
    // {}_{c}^{d}X_{a}^{b}.
    std::string Multiscritos(const ElementoXml& e) {
        std::vector<const ElementoXml*> v;
        for (const ElementoXml& f : e.filhos)
            v.push_back(&f);
        if (v.empty())
            return {};
        const std::string base = No(*v[0]);
        std::string pos, pre;
        bool prescritos = false;
        for (std::size_t i = 1; i < v.size();) {
            if (v[i]->nome == "mprescripts") {
                prescritos = true;
                ++i;
                continue;
            }
            const std::string sub = No(*v[i]), sup = i + 1 < v.size() ? No(*v[i + 1]) : std::string();
            i += 2;
            std::string& destino = prescritos ? pre : pos;
            // An empty group carries each pair. It keeps left scripts off whatever precedes the
            // formula part, and spares TeX a double subscript when several pairs follow one
            // another.
            destino += "{}";
            if (!sub.empty())
                destino += "_{" + sub + "}";
            if (!sup.empty())
                destino += "^{" + sup + "}";
        }
        // The first pair on the right loses its empty group so that it sits directly on the base.
        if (pos.starts_with("{}"))
            pos = pos.substr(2);
        return pre + Grupo(base) + pos;
    }

    std::vector<std::string> estranhos_;
};

}  // namespace

// A new Conversor for each formula, so unknown names from one do not reach the next.
TexDaFormula MathmlParaTex(const ElementoXml& formula) {
    return Conversor().Converter(formula);
}

}  // namespace quizarno::leitura
