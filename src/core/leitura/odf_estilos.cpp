#include "leitura/odf_estilos.h"

#include "leitura/odf_nomes.h"

namespace quizarno::leitura {
namespace {

constexpr int kMaiorCadeia = 32;  // styles inheriting from styles: a cycle ends here

}  // namespace

void EstilosOdf::Iniciar(const LeitorXml& x) {
    const std::string familia = AtributoOdf(x, EspacoOdf::Style, "family").value_or("");
    Familia* f = familia == "paragraph" ? &paragrafos_ : familia == "text" ? &textos_ : nullptr;
    atual_ = nullptr;
    if (!f)
        return;
    atual_ = &(*f)[AtributoOdf(x, EspacoOdf::Style, "name").value_or("")];
    atual_->pai = AtributoOdf(x, EspacoOdf::Style, "parent-style-name").value_or("");
    atual_->lista = AtributoOdf(x, EspacoOdf::Style, "list-style-name").value_or("");
}

void EstilosOdf::PropriedadesDeTexto(const LeitorXml& x) {
    if (!atual_)
        return;
    // "condition" shows the text unless a condition this reader does not evaluate says otherwise.
    if (const auto display = AtributoOdf(x, EspacoOdf::Text, "display"))
        atual_->oculto = *display == "none";
}

void EstilosOdf::Terminar() {
    atual_ = nullptr;
}

std::string EstilosOdf::ListaDoParagrafo(std::string_view estilo) const {
    for (int passos = 0; passos < kMaiorCadeia; ++passos) {
        const auto e = paragrafos_.find(estilo);
        if (e == paragrafos_.end())
            break;
        if (!e->second.lista.empty())
            return e->second.lista;
        estilo = e->second.pai;
    }
    return {};
}

std::optional<bool> EstilosOdf::Oculto(const Familia& familia, std::string_view estilo) {
    for (int passos = 0; passos < kMaiorCadeia && !estilo.empty(); ++passos) {
        const auto e = familia.find(estilo);
        if (e == familia.end())
            break;
        if (e->second.oculto)
            return e->second.oculto;
        estilo = e->second.pai;
    }
    return std::nullopt;
}

std::optional<bool> EstilosOdf::ParagrafoOculto(std::string_view estilo) const {
    return Oculto(paragrafos_, estilo);
}

std::optional<bool> EstilosOdf::TextoOculto(std::string_view estilo) const {
    return Oculto(textos_, estilo);
}

}  // namespace quizarno::leitura
