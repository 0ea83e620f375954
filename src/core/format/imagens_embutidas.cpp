#include "format/imagens_embutidas.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

#include "comum/formula.h"
#include "cp1252/conversao.h"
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
        // A question holds a few: they are looked for in the list itself until there are many.
        if (lista_.size() < kPoucos) {
            if (std::find(lista_.begin(), lista_.end(), indice) == lista_.end())
                lista_.push_back(indice);
            return;
        }
        if (vistos_.empty())
            vistos_.insert(lista_.begin(), lista_.end());
        if (vistos_.insert(indice).second)
            lista_.push_back(indice);
    }
    const std::vector<std::size_t>& Lista() const { return lista_; }
    void Limpa() {
        vistos_.clear();
        lista_.clear();
    }

  private:
    static constexpr std::size_t kPoucos = 16;
    std::unordered_set<std::size_t> vistos_;  // once the list has kPoucos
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

// A formula as Moodle's filters find it: "\( … \)" or "\[ … \]". Inside the field's HTML, "&", "<" and ">"
// are written as references (the filters read the text the browser shows); a character Windows-1252
// lacks stays a reference "&#N;", which the output writes as the character.
void AcrescentaFormula(Texto& r, const comum::Formula& f) {
    r += f.exibida ? "\\[" : "\\(";
    // Most TeX is ASCII, the same bytes in Windows-1252: written straight into the field.
    const bool ascii = std::none_of(f.tex.begin(), f.tex.end(), [](char c) { return c & 0x80; });
    std::string tex;
    Texto& destino = ascii ? r : tex;
    if (!ascii)
        tex.reserve(f.tex.size() + 8);
    const std::string_view t = f.tex;
    for (std::size_t i = 0; i < t.size();) {
        std::size_t j = i;
        while (j < t.size() && t[j] != '&' && t[j] != '<' && t[j] != '>')
            ++j;
        destino.append(t, i, j - i);
        if (j == t.size())
            break;
        destino += t[j] == '&' ? "&amp;" : t[j] == '<' ? "&lt;" : "&gt;";
        i = j + 1;
    }
    if (!ascii)
        r += cp1252::DeUtf8(tex);
    r += f.exibida ? "\\]" : "\\)";
}

void AcrescentaTag(Texto& r, std::size_t numero) {
    r += numero % 2 == 1 ? "</" : "<";
    r += comum::kTagsFormatacao[numero / 2];
    r += '>';
}

class Embutidor {
  public:
    Embutidor(const comum::Imagens& imagens, const comum::Formulas& formulas)
        : imagens_(imagens), formulas_(formulas) {}

    // Copies `trecho` to `r`; in HTML each picture's mark becomes an <img>, a formula's its TeX, a
    // formatting mark its tag; elsewhere a mark leaves nothing.
    void Copia(Texto& r, std::string_view trecho, bool html) {
        std::size_t i = 0;
        while (i < trecho.size()) {
            const std::size_t marca = comum::ProximoDelimitador(trecho, i);
            r.append(trecho.substr(i, marca - i));
            if (marca == trecho.size())
                return;
            auto m = comum::MarcaEm(trecho, marca);
            // A mark that names nothing is the text's own: only its delimiter goes.
            if (m && m->numero >= (m->tipo == comum::TipoMarca::Imagem    ? imagens_.size()
                                   : m->tipo == comum::TipoMarca::Formula ? formulas_.size()
                                                                          : 2 * comum::kFormatacoes))
                m.reset();
            i = marca + (m ? m->tamanho : 1);
            if (m && m->tipo == comum::TipoMarca::Imagem) {
                const std::size_t indice = m->numero;
                if (html && !imagens_[indice].bytes.empty()) {
                    AcrescentaImg(r, imagens_[indice]);
                    doCampo_.Acrescenta(indice);
                    continue;
                }
                if (imagens_[indice].bytes.empty())
                    deixadas_.Acrescenta(indice);
            } else if (html && m && m->tipo == comum::TipoMarca::Formula) {
                AcrescentaFormula(r, formulas_[m->numero]);
                escritas_.Acrescenta(m->numero);
                continue;
            } else if (html && m && m->tipo == comum::TipoMarca::Formatacao) {
                AcrescentaTag(r, m->numero);
                continue;
            }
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

    ImagensDaQuestao Resultado() const { return {embutidas_.Lista(), deixadas_.Lista(), escritas_.Lista()}; }

  private:
    const comum::Imagens& imagens_;
    const comum::Formulas& formulas_;
    ListaUnica doCampo_, embutidas_, deixadas_, escritas_;
};

}  // namespace

ImagensDaQuestao EmbutirImagens(Texto& bloco, const comum::Imagens& imagens,
                                const comum::Formulas& formulas) {
    if (comum::ProximoDelimitador(bloco) == bloco.size())
        return {};
    Embutidor embutidor(imagens, formulas);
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
