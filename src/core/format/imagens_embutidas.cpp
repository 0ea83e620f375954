#include "format/imagens_embutidas.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

#include "leitura/base64.h"

namespace quizarno::format {
namespace {

constexpr std::string_view kAbreTexto = "<text>";
constexpr std::string_view kFechaTexto = "</text>";
constexpr std::string_view kAbreCdata = "<![CDATA[";
constexpr std::string_view kFechaCdata = "]]>";

// A list in the order of first appearance, each index once (a question may hold many pictures).
class ListaUnica {
  public:
    void Acrescenta(std::size_t indice) {
        if (vistos_.insert(indice).second)
            lista_.push_back(indice);
    }
    const std::vector<std::size_t>& Lista() const { return lista_; }
    void Limpa() {
        vistos_.clear();
        lista_.clear();
    }

  private:
    std::unordered_set<std::size_t> vistos_;
    std::vector<std::size_t> lista_;
};

void AcrescentaImg(Texto& r, const comum::Imagem& imagem) {
    r += "<img src=\"@@PLUGINFILE@@/";
    r += imagem.nome;
    r += '"';
    if (imagem.largura > 0 && imagem.altura > 0) {
        r += " width=\"" + std::to_string(imagem.largura) + "\" height=\"" + std::to_string(imagem.altura) +
             '"';
    }
    r += " alt=\"\">";
}

// What is left out must not join the text around it into a "]]>" that would end the section early: the
// section is split there, as the filling splits a "]]>" of the text.
void SeparaCdata(Texto& r, std::string_view resto) {
    if ((r.ends_with("]]") && resto.starts_with(">")) || (r.ends_with("]") && resto.starts_with("]>")))
        r += "]]><![CDATA[";
}

class Embutidor {
  public:
    explicit Embutidor(const comum::Imagens& imagens) : imagens_(imagens) {}

    // Copies `trecho` to `r`; each mark becomes an <img> (in HTML) or nothing (elsewhere).
    void Copia(Texto& r, std::string_view trecho, bool html) {
        std::size_t i = 0;
        while (i < trecho.size()) {
            const std::size_t marca = trecho.find(comum::kMarcaImagem, i);
            r.append(trecho.substr(i, marca == std::string_view::npos ? std::string_view::npos : marca - i));
            if (marca == std::string_view::npos)
                return;
            std::size_t indice = 0;
            const std::size_t n = comum::MarcaEm(trecho, marca, imagens_.size(), indice);
            i = marca + (n > 0 ? n : 1);
            if (n > 0 && html && !imagens_[indice].bytes.empty()) {
                AcrescentaImg(r, imagens_[indice]);
                doCampo_.Acrescenta(indice);
                continue;
            }
            if (n > 0 && imagens_[indice].bytes.empty())
                deixadas_.Acrescenta(indice);
            if (html)
                SeparaCdata(r, trecho.substr(i));
        }
    }

    // The files of the field just closed, then a fresh list for the next one.
    void FechaCampo(Texto& r) {
        for (const std::size_t indice : doCampo_.Lista()) {
            const comum::Imagem& imagem = imagens_[indice];
            r += "<file name=\"";
            r += imagem.nome;
            r += "\" path=\"/\" encoding=\"base64\">";
            r += leitura::ParaBase64(imagem.bytes);
            r += "</file>";
            embutidas_.Acrescenta(indice);
        }
        doCampo_.Limpa();
    }

    ImagensDaQuestao Resultado() const { return {embutidas_.Lista(), deixadas_.Lista()}; }

  private:
    const comum::Imagens& imagens_;
    ListaUnica doCampo_, embutidas_, deixadas_;
};

}  // namespace

ImagensDaQuestao EmbutirImagens(Texto& bloco, const comum::Imagens& imagens) {
    if (bloco.find(comum::kMarcaImagem) == Texto::npos)
        return {};
    Embutidor embutidor(imagens);
    const std::string_view b = bloco;
    Texto r;
    r.reserve(bloco.size());
    std::size_t i = 0;
    while (i < b.size()) {
        const std::size_t abre = b.find(kAbreTexto, i);
        if (abre == std::string_view::npos) {
            embutidor.Copia(r, b.substr(i), false);
            break;
        }
        embutidor.Copia(r, b.substr(i, abre + kAbreTexto.size() - i), false);
        i = abre + kAbreTexto.size();
        // The field's content: CDATA sections (a "]]>" of the text splits it into two) and plain text.
        while (i < b.size()) {
            if (b.substr(i).starts_with(kAbreCdata)) {
                std::size_t fim = b.find(kFechaCdata, i + kAbreCdata.size());
                fim = fim == std::string_view::npos ? b.size() : fim + kFechaCdata.size();
                r += kAbreCdata;
                embutidor.Copia(r, b.substr(i + kAbreCdata.size(), fim - i - kAbreCdata.size()), true);
                i = fim;
            } else if (b.substr(i).starts_with(kFechaTexto)) {
                r += kFechaTexto;
                i += kFechaTexto.size();
                embutidor.FechaCampo(r);
                break;
            } else {
                const std::size_t proximo = std::min(b.find('<', i + 1), b.size());
                embutidor.Copia(r, b.substr(i, proximo - i), false);
                i = proximo;
            }
        }
    }
    bloco = std::move(r);
    return embutidor.Resultado();
}

}  // namespace quizarno::format
