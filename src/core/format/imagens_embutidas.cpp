#include "format/imagens_embutidas.h"

#include <algorithm>
#include <string_view>

#include "leitura/base64.h"

namespace quizarno::format {
namespace {

constexpr std::string_view kAbreTexto = "<text>";
constexpr std::string_view kFechaTexto = "</text>";
constexpr std::string_view kAbreCdata = "<![CDATA[";
constexpr std::string_view kFechaCdata = "]]>";

void AcrescentaUnico(std::vector<std::size_t>& lista, std::size_t indice) {
    if (std::find(lista.begin(), lista.end(), indice) == lista.end())
        lista.push_back(indice);
}

void AcrescentaImg(Texto& r, const import::Imagem& imagem) {
    r += "<img src=\"@@PLUGINFILE@@/";
    r += imagem.nome;
    r += '"';
    if (imagem.largura > 0 && imagem.altura > 0) {
        r += " width=\"" + std::to_string(imagem.largura) + "\" height=\"" + std::to_string(imagem.altura) +
             '"';
    }
    r += " alt=\"\">";
}

class Embutidor {
  public:
    Embutidor(const import::Imagens& imagens, ImagensDaQuestao& met) : imagens_(imagens), met_(met) {}

    // Copies `trecho` to `r`; each mark becomes an <img> (in HTML) or nothing (elsewhere).
    void Copia(Texto& r, std::string_view trecho, bool html) {
        std::size_t i = 0;
        while (i < trecho.size()) {
            const std::size_t marca = trecho.find(import::kMarcaImagem, i);
            r.append(trecho.substr(i, marca == std::string_view::npos ? std::string_view::npos : marca - i));
            if (marca == std::string_view::npos)
                return;
            std::size_t indice = 0;
            const std::size_t n = import::MarcaEm(trecho, marca, imagens_.size(), indice);
            i = marca + (n > 0 ? n : 1);
            if (n == 0)
                continue;
            const import::Imagem& imagem = imagens_[indice];
            if (imagem.bytes.empty()) {
                AcrescentaUnico(met_.deixadas, indice);
            } else if (html) {
                AcrescentaImg(r, imagem);
                AcrescentaUnico(doCampo_, indice);
            }
        }
    }

    // The files of the field just closed, then a fresh list for the next one.
    void FechaCampo(Texto& r) {
        for (const std::size_t indice : doCampo_) {
            const import::Imagem& imagem = imagens_[indice];
            r += "<file name=\"";
            r += imagem.nome;
            r += "\" path=\"/\" encoding=\"base64\">";
            r += leitura::ParaBase64(imagem.bytes);
            r += "</file>";
            AcrescentaUnico(met_.embutidas, indice);
        }
        doCampo_.clear();
    }

  private:
    const import::Imagens& imagens_;
    ImagensDaQuestao& met_;
    std::vector<std::size_t> doCampo_;
};

}  // namespace

ImagensDaQuestao EmbutirImagens(Texto& bloco, const import::Imagens& imagens) {
    ImagensDaQuestao met;
    if (bloco.find(import::kMarcaImagem) == Texto::npos)
        return met;
    Embutidor embutidor(imagens, met);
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
    return met;
}

}  // namespace quizarno::format
