#include "leitura/imagens_html.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "cp1252/conversao.h"
#include "leitura/colecao_imagens.h"
#include "leitura/medidas.h"

namespace quizarno::leitura {

using comum::Achados;
using comum::AcrescentaMarca;
using comum::Gravidade;
using comum::Imagem;
using comum::Imagens;
namespace {

namespace fs = std::filesystem;

struct Tag {
    std::size_t fim = 0;  // just past its ">"
    std::optional<std::string> src;
    leitura::Tamanho tamanho;
};

// The attributes of the tag that begins at `inicio` ("<img"); absent when the tag has no end.
std::optional<Tag> LerTag(std::string_view t, std::size_t inicio) {
    Tag tag;
    std::size_t i = inicio + 4;
    while (i < t.size()) {
        while (i < t.size() && cp1252::EhBranco(t[i]))
            ++i;
        if (i >= t.size())
            break;
        if (t[i] == '>') {
            tag.fim = i + 1;
            return tag;
        }
        if (t[i] == '/') {
            ++i;
            continue;
        }
        const std::size_t n0 = i;
        while (i < t.size() && !cp1252::EhBranco(t[i]) && t[i] != '=' && t[i] != '>' && t[i] != '/')
            ++i;
        const std::string nome = cp1252::MaiusculasAscii(t.substr(n0, i - n0));
        while (i < t.size() && cp1252::EhBranco(t[i]))
            ++i;
        std::string valor;
        if (i < t.size() && t[i] == '=') {
            ++i;
            while (i < t.size() && cp1252::EhBranco(t[i]))
                ++i;
            if (i < t.size() && (t[i] == '"' || t[i] == '\'')) {
                const std::size_t fim = t.find(t[i], i + 1);
                if (fim == std::string_view::npos)
                    return std::nullopt;
                valor = std::string(t.substr(i + 1, fim - i - 1));
                i = fim + 1;
            } else {
                const std::size_t v0 = i;
                while (i < t.size() && !cp1252::EhBranco(t[i]) && t[i] != '>')
                    ++i;
                valor = std::string(t.substr(v0, i - v0));
            }
        }
        if (nome == "SRC")
            tag.src = valor;
        else if (nome == "WIDTH")
            tag.tamanho.largura = leitura::PixelsDeComprimento(valor);
        else if (nome == "HEIGHT")
            tag.tamanho.altura = leitura::PixelsDeComprimento(valor);
    }
    return std::nullopt;
}

// The URL's scheme, lower-cased ("http", "data", "file"): two letters or more, so that "C:" stays a
// Windows drive; empty when the src has none.
std::string Esquema(std::string_view src) {
    std::size_t i = 0;
    while (i < src.size() && (std::isalnum(static_cast<unsigned char>(src[i])) || src[i] == '+' ||
                              src[i] == '-' || src[i] == '.'))
        ++i;
    if (i < 2 || i >= src.size() || src[i] != ':' || !std::isalpha(static_cast<unsigned char>(src[0])))
        return {};
    std::string r(src.substr(0, i));
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// A src that points at a file of this computer or of another one on the network (file:…, //host/…,
// \\host\…): a student's browser cannot reach it, so it is a picture outside the bank's folder.
bool ArquivoDeFora(std::string_view src) {
    return Esquema(src) == "file" || src.starts_with("//") || src.starts_with("\\\\");
}

// A URL of the web (http:, data:, …) is the author's to keep: left as written, never fetched.
bool EhUrl(std::string_view src) {
    return !Esquema(src).empty() && !ArquivoDeFora(src);
}

// The src as a relative path from the bank's folder: entities and percent escapes decoded, Windows
// separators turned, "." and ".." steps taken as a browser takes them ("sub/../a.png" is "a.png"); absent
// when it is absolute or climbs out of the folder.
std::optional<fs::path> CaminhoRelativo(std::string src) {
    cp1252::SubstituiTodos(src, "&amp;", "&");
    // A percent escape stands for a byte of the path's UTF-8, as a browser takes it.
    src = cp1252::ParaUtf8(src);
    std::string d;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        if (src[i] == '%' && i + 2 < src.size() && hex(src[i + 1]) && hex(src[i + 2])) {
            d += static_cast<char>(std::stoi(src.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            d += src[i];
        }
    }
    std::replace(d.begin(), d.end(), '\\', '/');
    d = d.substr(0, d.find_first_of("?#"));
    if (d.empty() || d.starts_with("/") || (d.size() > 1 && d[1] == ':'))
        return std::nullopt;
    const fs::path p = fs::path(d).lexically_normal();
    if (p.empty() || p == "." || *p.begin() == "..")
        return std::nullopt;
    return p;
}

leitura::FiguraLida Figura(const std::string& src, const Tag& tag, const fs::path& pasta,
                           std::uint64_t limite, const leitura::ColecaoImagens& colecao) {
    leitura::FiguraLida f;
    f.nome = cp1252::ParaUtf8(src);
    f.original = src;
    f.exibido = tag.tamanho;
    const std::optional<fs::path> relativo = ArquivoDeFora(src) ? std::nullopt : CaminhoRelativo(src);
    if (!relativo) {
        f.falta = leitura::Falta::ForaDaPasta;
        return f;
    }
    std::error_code ec;
    const fs::path raiz = fs::canonical(pasta, ec);
    const fs::path real = ec ? fs::path() : fs::canonical(raiz / *relativo, ec);
    if (ec || !fs::is_regular_file(real, ec)) {
        f.falta = leitura::Falta::NaoEncontrada;
        return f;
    }
    // The real path, links followed, must still lie inside the bank's folder.
    const auto [r, p] = std::mismatch(raiz.begin(), raiz.end(), real.begin(), real.end());
    if (r != raiz.end()) {
        f.falta = leitura::Falta::ForaDaPasta;
        return f;
    }
    // A file the bank shows again is read once.
    f.chave = real.string();
    if (colecao.Conhecida(f.chave))
        return f;
    if (fs::file_size(real, ec) > limite || ec) {
        f.chave.clear();
        f.falta = leitura::Falta::GrandeDemais;
        return f;
    }
    std::ifstream in(real, std::ios::binary);
    if (!in.is_open()) {
        f.chave.clear();
        f.falta = leitura::Falta::NaoEncontrada;
        return f;
    }
    f.bytes = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return f;
}

}  // namespace

void SubstituirImagensHtml(Texto& texto, const fs::path& pasta, Imagens& imagens, Achados& achados,
                           std::uint64_t limite) {
    if (cp1252::BuscaSemCaixa(texto, "<img") == std::string::npos)
        return;
    leitura::ColecaoImagens colecao(std::move(imagens));
    Texto r;
    r.reserve(texto.size());
    std::size_t linha = 1, contado = 0, i = 0;
    for (std::size_t p = cp1252::BuscaSemCaixa(texto, "<img"); p != std::string::npos;
         p = cp1252::BuscaSemCaixa(texto, "<img", i)) {
        const char depois = p + 4 < texto.size() ? texto[p + 4] : '\0';
        const std::optional<Tag> tag =
            cp1252::EhBranco(depois) || depois == '/' || depois == '>' ? LerTag(texto, p) : std::nullopt;
        if (!tag || !tag->src || EhUrl(*tag->src)) {
            r.append(texto, i, p + 4 - i);
            i = p + 4;
            continue;
        }
        r.append(texto, i, p - i);
        linha += static_cast<std::size_t>(std::count(texto.begin() + static_cast<std::ptrdiff_t>(contado),
                                                     texto.begin() + static_cast<std::ptrdiff_t>(p), '\n'));
        contado = p;
        const leitura::ColecaoImagens::Posta posta =
            colecao.Acrescentar(Figura(*tag->src, *tag, pasta, limite, colecao));
        Imagem& imagem = colecao.Lista()[posta.indice];
        if (imagem.linha == 0)
            imagem.linha = linha;
        if (!posta.motivo.empty())
            achados.push_back({linha, {}, Gravidade::Erro, posta.motivo});
        if (!posta.aviso.empty())
            achados.push_back({linha, {}, Gravidade::Aviso, posta.aviso});
        AcrescentaMarca(r, posta.indice);
        i = tag->fim;
    }
    r.append(texto, i);
    texto = std::move(r);
    imagens = std::move(colecao.Lista());
}

}  // namespace quizarno::leitura
