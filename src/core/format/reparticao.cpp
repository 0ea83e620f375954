#include "format/reparticao.h"

#include <cstddef>

namespace quizarno::format {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// One piece of markup starting at a "<".
struct Marcacao {
    enum Tipo { Abre, Fecha, Vazia, Outra } tipo = Outra;  // Outra: a comment, CDATA, an instruction
    std::string_view nome;
    std::size_t fim = 0;  // just past its ">"
};

bool EhEspaco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The markup at t[i] == '<'; empty when it does not end or is one this reading refuses (a document type
// declaration and its entities could change what the text means).
std::optional<Marcacao> LerMarcacao(std::string_view t, std::size_t i) {
    const auto ate = [&](std::size_t de, std::string_view fim) -> std::optional<Marcacao> {
        const std::size_t p = t.find(fim, de);
        if (p == npos)
            return std::nullopt;
        return Marcacao{Marcacao::Outra, {}, p + fim.size()};
    };
    const std::string_view resto = t.substr(i);
    if (resto.starts_with("<!--"))
        return ate(i + 4, "-->");
    if (resto.starts_with("<![CDATA["))
        return ate(i + 9, "]]>");
    if (resto.starts_with("<!"))
        return std::nullopt;
    if (resto.starts_with("<?"))
        return ate(i + 2, "?>");
    const bool fecha = resto.starts_with("</");
    std::size_t k = i + (fecha ? 2 : 1);
    const std::size_t inicioNome = k;
    while (k < t.size() && !EhEspaco(t[k]) && t[k] != '/' && t[k] != '>')
        ++k;
    if (k == inicioNome)
        return std::nullopt;
    Marcacao m{fecha ? Marcacao::Fecha : Marcacao::Abre, t.substr(inicioNome, k - inicioNome), 0};
    for (; k < t.size(); ++k) {
        if (t[k] == '"' || t[k] == '\'') {
            k = t.find(t[k], k + 1);
            if (k == npos)
                return std::nullopt;
        } else if (t[k] == '>') {
            if (!fecha && t[k - 1] == '/')
                m.tipo = Marcacao::Vazia;
            m.fim = k + 1;
            return m;
        }
    }
    return std::nullopt;
}

// The next markup from `de` on, with where its "<" stands; empty when there is none or it cannot be read.
struct Achada {
    std::size_t inicio;
    Marcacao m;
};
std::optional<Achada> Proxima(std::string_view t, std::size_t de) {
    const std::size_t j = t.find('<', de);
    if (j == npos)
        return std::nullopt;
    const std::optional<Marcacao> m = LerMarcacao(t, j);
    if (!m)
        return std::nullopt;
    return Achada{j, *m};
}

// Just past the element whose start tag ends at `de` (its content and end tag); npos when it is left open.
std::size_t FimDoElemento(std::string_view t, std::size_t de) {
    for (int profundidade = 1; profundidade > 0;) {
        const std::optional<Achada> a = Proxima(t, de);
        if (!a)
            return npos;
        if (a->m.tipo == Marcacao::Abre)
            ++profundidade;
        else if (a->m.tipo == Marcacao::Fecha)
            --profundidade;
        de = a->m.fim;
    }
    return de;
}

// `i` moved back to the start of its line when only spaces and tabs come before it there.
std::size_t InicioDaLinha(std::string_view t, std::size_t i) {
    std::size_t k = i;
    while (k > 0 && (t[k - 1] == ' ' || t[k - 1] == '\t'))
        --k;
    return k == 0 || t[k - 1] == '\n' || t[k - 1] == '\r' ? k : i;
}

// `i` moved past the spaces and tabs after it and one line break.
std::size_t FimDaLinha(std::string_view t, std::size_t i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    if (i < t.size() && t[i] == '\r')
        ++i;
    if (i < t.size() && t[i] == '\n')
        ++i;
    return i;
}

}  // namespace

std::optional<QuizRepartido> RepartirQuiz(std::string_view t) {
    // The root element, after the declaration, comments and instructions.
    std::size_t i = 0;
    for (;;) {
        const std::optional<Achada> a = Proxima(t, i);
        if (!a)
            return std::nullopt;
        i = a->m.fim;
        if (a->m.tipo == Marcacao::Outra)
            continue;
        if (a->m.tipo != Marcacao::Abre || a->m.nome != "quiz")
            return std::nullopt;
        break;
    }
    QuizRepartido r;
    std::size_t fimAnterior = npos;  // of the last question piece
    for (;;) {
        const std::optional<Achada> a = Proxima(t, i);
        if (!a)
            return std::nullopt;
        const Marcacao& m = a->m;
        if (m.tipo == Marcacao::Outra) {
            i = m.fim;
            continue;
        }
        if (m.tipo == Marcacao::Fecha)
            break;  // the root's end tag
        const std::size_t fimElemento = m.tipo == Marcacao::Vazia ? m.fim : FimDoElemento(t, m.fim);
        if (fimElemento == npos)
            return std::nullopt;
        i = fimElemento;
        if (m.nome != "question")
            continue;  // goes with the next question
        if (fimAnterior == npos) {
            fimAnterior = InicioDaLinha(t, a->inicio);
            r.abertura = t.substr(0, fimAnterior);
        }
        const std::size_t fim = FimDaLinha(t, fimElemento);
        r.questoes.push_back(t.substr(fimAnterior, fim - fimAnterior));
        fimAnterior = i = fim;
    }
    if (r.questoes.empty())
        return std::nullopt;
    r.fechamento = t.substr(fimAnterior);
    return r;
}

}  // namespace quizarno::format
