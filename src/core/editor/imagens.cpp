/*
 * Adds picture files to the editor's list and translates box text between stored marks and the
 * labels an author can edit. Insertion vets the file before touching the list. Both translations
 * depend on that list: a mark's index leads to the stored name shown in the label, and the way
 * back looks the name up again.
 */
#include "editor/imagens.h"

#include <filesystem>

#include "arquivo/leitura.h"
#include "comum/imagem.h"
#include "cp1252/conversao.h"
#include "leitura/colecao_imagens.h"
#include "leitura/limites.h"
#include "leitura/mensagens.h"

namespace quizarno::editor {
namespace {

constexpr std::string_view kAbreRotulo = "[imagem: ";
constexpr char kFechaRotulo = ']';

// Any other character, such as a space, ends the name when a label is read back, so that label
// stays plain text.
bool CaractereDeNome(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

}  // namespace

ImagemInserida InserirImagem(Editor& e, const std::string& caminho) {
    const std::string nome = std::filesystem::path(caminho).filename().string();
    arquivo::Lido lido = arquivo::LerBytes(caminho);
    if (!lido.bytes)
        return {std::nullopt, cp1252::DeUtf8(lido.erro)};
    if (lido.bytes->size() > leitura::LimitesPacote{}.porEntrada)
        return {std::nullopt, leitura::Mensagem(leitura::kImagemGrande, {nome})};
    if (!leitura::Incorporavel(leitura::FormatoPorConteudo(*lido.bytes))) {
        Texto r(kImagemNaoSuportada);
        r.replace(r.find("%s"), 2, cp1252::DeUtf8(nome));
        return {std::nullopt, r};
    }
    // The list is moved out here and must be moved back before any return, or the editor would
    // lose its pictures.
    leitura::ColecaoImagens colecao(std::move(e.imagens));
    leitura::FiguraLida figura;
    figura.nome = nome;
    figura.bytes = std::move(*lido.bytes);
    const leitura::ColecaoImagens::Posta posta = colecao.Acrescentar(std::move(figura));
    e.imagens = std::move(colecao.Lista());
    // A picture the quiz cannot hold (an SVG that cannot be read) is not inserted: the author is told why.
    if (!posta.motivo.empty()) {
        // The refused picture sits last, so removing it shifts no index held by a mark.
        e.imagens.pop_back();
        return {std::nullopt, posta.motivo};
    }
    return {posta.indice, {}};
}

Texto RotuloDaImagem(const Editor& e, std::size_t indice) {
    Texto r(kAbreRotulo);
    r += e.imagens.at(indice).nome;
    r += kFechaRotulo;
    return r;
}

Texto MarcasParaRotulos(const Editor& e, std::string_view texto) {
    Texto r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t indice = 0;
        // Zero means no mark starts here, and the character is copied as it is.
        if (const std::size_t n = comum::MarcaEm(texto, i, e.imagens.size(), indice); n > 0) {
            r += RotuloDaImagem(e, indice);
            i += n;
        } else {
            r += texto[i++];
        }
    }
    return r;
}

Texto RotulosParaMarcas(const Editor& e, std::string_view texto) {
    Texto r;
    r.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        const std::size_t abre = texto.find(kAbreRotulo, i);
        if (abre == std::string_view::npos)
            break;
        std::size_t fim = abre + kAbreRotulo.size();
        while (fim < texto.size() && CaractereDeNome(texto[fim]))
            ++fim;
        r.append(texto, i, abre - i);
        i = abre;
        // Only the bracket is copied, so the search can still find a label that starts inside the
        // rejected stretch, as in "[imagem: [imagem: a.png]".
        if (fim >= texto.size() || texto[fim] != kFechaRotulo) {
            r += texto[i++];
            continue;
        }
        const std::string_view nome =
            texto.substr(abre + kAbreRotulo.size(), fim - abre - kAbreRotulo.size());
        // The list's size stands for not found; among equal names the first wins.
        std::size_t achada = e.imagens.size();
        for (std::size_t k = 0; k < e.imagens.size() && achada == e.imagens.size(); ++k)
            if (e.imagens[k].nome == nome)
                achada = k;
        if (achada == e.imagens.size()) {
            r += texto[i++];
            continue;
        }
        comum::AcrescentaMarca(r, achada);
        // For "x [imagem: a.png]", abre is 2 and fim is 16, so reading resumes at 17.
        i = fim + 1;
    }
    r.append(texto, i);
    return r;
}

}  // namespace quizarno::editor
