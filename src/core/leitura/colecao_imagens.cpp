/*
 * Builds the bank's picture list: each figure a reader hands over becomes an entry with a unique
 * name, a type, a size and either its bytes or a reason for having none. Acrescentar first looks
 * the source up, and a known one leads back to an existing entry or, through DaFonte, to a copy at
 * another size. A new one has its format told from its bytes, metafiles turned into SVG, SVG
 * cleaned and the limits applied. Both ways end in Guardar, which keeps pictures, reasons and
 * lookup tables in step, so an index, once given, stays valid as a mark's number.
 */
#include "leitura/colecao_imagens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "cp1252/conversao.h"
#include "cp1252/utf8.h"
#include "leitura/mensagens.h"
#include "leitura/metarquivo.h"
#include "leitura/svg_seguro.h"

namespace quizarno::leitura {
namespace {

// Tests ranges by hand, so the result does not depend on the locale as isalnum's would.
bool CaractereDeNome(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// The letters U+00C0 to U+00FF without their accents ('_' where there is no letter): "gráfico" is named
// "grafico".
constexpr std::string_view kSemAcento = "AAAAAAACEEEEIIII_NOOOOO_OUUUUY__aaaaaaaceeeeiiii_nooooo_ouuuuy_y";

// A name of [A-Za-z0-9._-] only, from a UTF-8 one (a byte that is not UTF-8 counts as one character).
std::string SoCaracteresDeNome(std::string_view nome) {
    std::string r;
    // The cut counts bytes and may split a character; the broken piece then becomes '_' like other
    // unreadable bytes.
    nome = nome.substr(0, 240);
    for (std::size_t i = 0; i < nome.size();) {
        const cp1252::CaractereUtf8 c = cp1252::LerUtf8(nome, i);
        i += c.bytes;
        if (c.valido && c.codigo < 0x80 && CaractereDeNome(static_cast<char>(c.codigo)))
            r += static_cast<char>(c.codigo);
        else if (c.valido && c.codigo >= 0xC0 && c.codigo <= 0xFF)
            r += kSemAcento[c.codigo - 0xC0];
        else
            r += '_';
    }
    return r;
}

std::string Minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return s;
}

// The last component of a path or part name.
std::string_view Base(std::string_view nome) {
    // Both separators count, since a name may come from a Windows path or from a package part.
    const std::size_t barra = nome.find_last_of("/\\");
    return barra == std::string_view::npos ? nome : nome.substr(barra + 1);
}

// The picture's own size made to fit the one side the document gives, keeping its proportions.
Tamanho Exibido(Tamanho exibido, Tamanho proprio) {
    // With both sides given, the document's size wins even if it distorts the picture. With one, a
    // picture of 800 x 600 shown 400 wide gets 600 * 400 / 800 = 300 of height. If its own size is
    // unknown, one side alone cannot be completed and the result is zero.
    if (exibido.largura > 0 && exibido.altura > 0)
        return exibido;
    if (proprio.largura <= 0 || proprio.altura <= 0)
        return exibido.largura > 0 || exibido.altura > 0 ? Tamanho{} : proprio;
    if (exibido.largura > 0)
        return {exibido.largura,
                static_cast<int>(std::lround(double(proprio.altura) * exibido.largura / proprio.largura))};
    if (exibido.altura > 0)
        return {static_cast<int>(std::lround(double(proprio.largura) * exibido.altura / proprio.altura)),
                exibido.altura};
    return proprio;
}

// Key of porTamanho_, such as "k#400x0". It holds the size asked for, before Exibido completes it,
// so that the same request finds the same entry.
std::string ComTamanho(const std::string& chave, Tamanho t) {
    return chave + "#" + std::to_string(t.largura) + "x" + std::to_string(t.altura);
}

}  // namespace

ColecaoImagens::ColecaoImagens(comum::Imagens existentes) : imagens_(std::move(existentes)) {
    // motivos_ runs parallel to imagens_ and must have an entry for each picture. The sources of
    // these earlier pictures are unknown, so a figure met later never matches one of them.
    motivos_.resize(imagens_.size());
    for (const comum::Imagem& i : imagens_) {
        nomes_.insert(Minusculas(i.nome));
        guardados_ += i.bytes.size();
    }
}

std::string ColecaoImagens::NomeUnico(std::string_view nome, std::string_view extensao) {
    std::string_view base = Base(nome);
    // A dot in first place starts no extension, so ".png" keeps its text as the root.
    if (const std::size_t ponto = base.rfind('.'); ponto != std::string_view::npos && ponto > 0)
        base = base.substr(0, ponto);
    std::string raiz = SoCaracteresDeNome(base).substr(0, 60);
    // A root of dots and underscores alone says nothing, as when no character of the name could be
    // kept.
    if (raiz.empty() || raiz.find_first_not_of("._") == std::string::npos)
        raiz = "imagem";
    std::string candidato = raiz + std::string(extensao);
    // Numbering resumes where the last name of this root stopped: a document with thousands of
    // pictures all called "imagem" never tries the taken numbers again.
    std::size_t& n = proximo_[Minusculas(candidato)];
    // The insertion both tests and reserves the name, ignoring case. Three pictures called "mapa"
    // in PNG become "mapa.png", "mapa-2.png" and "mapa-3.png", as max(0, 1) + 1 starts the
    // numbering at 2.
    while (!nomes_.insert(Minusculas(candidato)).second)
        candidato = raiz + "-" + std::to_string(n = std::max<std::size_t>(n, 1) + 1) + std::string(extensao);
    return candidato;
}

ColecaoImagens::Posta ColecaoImagens::Acrescentar(FiguraLida figura) {
    if (!figura.chave.empty()) {
        if (const auto p = porChave_.find(figura.chave); p != porChave_.end()) {
            // A reader that saw the source was known may pass no bytes; the key alone then
            // decides. With bytes, they must equal the ones held.
            if (!figura.bytes || imagens_[p->second].bytes == *figura.bytes) {
                if (const auto t = porTamanho_.find(ComTamanho(figura.chave, figura.exibido));
                    t != porTamanho_.end())
                    return {t->second, motivos_[t->second], {}};
                return DaFonte(p->second, figura);
            }
            // With the key emptied, Guardar records no source for the new picture, and the key
            // goes on naming the first one.
            figura.chave.clear();  // other bytes under a name already met: another picture
        }
    }
    comum::Imagem imagem;
    imagem.original = std::move(figura.original);
    Texto motivo, aviso;
    // A picture of exactly the limit still enters. Dropping the bytes here sends a larger one down
    // the path of missing pictures, with its own reason.
    if (figura.bytes && figura.bytes->size() > porImagem_) {
        figura.bytes.reset();
        figura.falta = Falta::GrandeDemais;
    }
    if (figura.bytes) {
        FormatoImagem formato = FormatoPorConteudo(*figura.bytes);
        // A browser shows no WMF or EMF: they go as the SVG drawn from them.
        if (formato == FormatoImagem::Wmf || formato == FormatoImagem::Emf) {
            // When the drawing fails, the format stays WMF or EMF. This must come before the
            // naming, as extension and type follow the final format.
            if (auto svg = MetarquivoParaSvg(*figura.bytes)) {
                figura.bytes = std::move(svg);
                formato = FormatoImagem::Svg;
            }
        }
        imagem.nome = NomeUnico(figura.nome, Extensao(formato));
        imagem.tipo = std::string(NomeDoFormato(formato));
        // Measured while the bytes are still here, so even a picture that is then refused has its
        // size in the list.
        const Tamanho t = Exibido(figura.exibido, TamanhoProprio(*figura.bytes, formato));
        imagem.largura = t.largura;
        imagem.altura = t.altura;
        const std::string mostrado = cp1252::ParaUtf8(comum::NomeMostrado(imagem));
        if (Incorporavel(formato)) {
            if (formato == FormatoImagem::Svg) {
                // SVG drawn from a metafile passes here too. The cleaned bytes replace the
                // original ones before the total is checked, so it is their size that counts.
                SvgSeguro svg = TornarSvgSeguro(*figura.bytes);
                if (!svg.bytes)
                    motivo = Mensagem(kImagemSvgIlegivel, {mostrado});
                else if (svg.alterado)
                    aviso = Mensagem(kImagemSvgLimpa, {mostrado});
                if (svg.bytes)
                    figura.bytes = std::move(svg.bytes);
            }
            // A refused picture adds nothing to guardados_, so a smaller one met later may still
            // fit.
            if (motivo.empty() && guardados_ + figura.bytes->size() > total_) {
                motivo = Mensagem(kImagensDemais, {mostrado, std::to_string(total_ >> 20)});
            } else if (motivo.empty()) {
                guardados_ += figura.bytes->size();
                imagem.bytes = std::move(*figura.bytes);
            }
        } else if (formato == FormatoImagem::Desconhecido) {
            motivo = Mensagem(kImagemDesconhecida, {mostrado});
        } else {
            std::string sigla(NomeDoFormato(formato));
            for (char& c : sigla)
                c = cp1252::MaiusculaAscii(c);
            motivo = Mensagem(kImagemFormato, {mostrado, sigla});
        }
    } else {
        // Named as the document names it, extension kept, so the author recognises it.
        std::string_view base = Base(figura.nome);
        const std::size_t ponto = base.rfind('.');
        // At most six characters, dot included: "fotos/mapa.tiff" gives ".tiff".
        const std::string extensao =
            ponto != std::string_view::npos && ponto > 0 ? SoCaracteresDeNome(base.substr(ponto, 6)) : "";
        imagem.nome = NomeUnico(figura.nome, extensao);
        imagem.largura = figura.exibido.largura;
        imagem.altura = figura.exibido.altura;
        const std::string_view modelo = figura.falta == Falta::Vinculada      ? kImagemVinculada
                                        : figura.falta == Falta::ForaDaPasta  ? kImagemForaDaPasta
                                        : figura.falta == Falta::GrandeDemais ? kImagemGrande
                                                                              : kImagemAusente;
        motivo = Mensagem(modelo, {cp1252::ParaUtf8(comum::NomeMostrado(imagem))});
    }
    // The aviso is added after storing and kept nowhere, so a repeated picture brings back its
    // motivo but no aviso.
    Posta posta = Guardar(std::move(imagem), std::move(motivo), figura.chave, figura.exibido);
    posta.aviso = std::move(aviso);
    return posta;
}

// Length and hash may coincide for different pictures; Acrescentar compares the bytes themselves
// before it takes two as one. The hash is not fit to be stored, as it may change between runs.
std::string ColecaoImagens::ChaveDosBytes(std::string_view bytes) {
    return "bytes:" + std::to_string(bytes.size()) + ":" +
           std::to_string(std::hash<std::string_view>{}(bytes));
}

// The picture of a source already held, at another size: the same bytes under a name of its own, called
// in the messages as the first one is.
ColecaoImagens::Posta ColecaoImagens::DaFonte(std::size_t primeira, const FiguraLida& figura) {
    // A copy, not a reference: Guardar appends to imagens_, which may move its elements.
    // guardados_ stays as it is, so the total counts these bytes once.
    comum::Imagem imagem = imagens_[primeira];
    imagem.original = comum::NomeMostrado(imagens_[primeira]);
    const std::string_view base = Base(imagem.nome);
    const std::size_t ponto = base.rfind('.');
    imagem.nome = NomeUnico(imagem.nome, ponto != std::string_view::npos ? base.substr(ponto) : "");
    // An entry that was refused holds no bytes to measure, so the size asked for stands as it is.
    const Tamanho t =
        imagem.bytes.empty()
            ? figura.exibido
            : Exibido(figura.exibido, TamanhoProprio(imagem.bytes, FormatoPorConteudo(imagem.bytes)));
    imagem.largura = t.largura;
    imagem.altura = t.altura;
    imagem.linha = 0;
    return Guardar(std::move(imagem), motivos_[primeira], figura.chave, figura.exibido);
}

ColecaoImagens::Posta ColecaoImagens::Guardar(comum::Imagem imagem, Texto motivo, const std::string& chave,
                                              Tamanho pedido) {
    // Taken before the append, when the list's length is the new entry's index.
    const std::size_t indice = imagens_.size();
    imagens_.push_back(std::move(imagem));
    motivos_.push_back(motivo);
    if (!chave.empty()) {
        // emplace leaves an existing key alone, so a source keeps pointing at its first picture
        // when DaFonte adds further sizes.
        porChave_.emplace(chave, indice);
        porTamanho_.emplace(ComTamanho(chave, pedido), indice);
    }
    return {indice, std::move(motivo), {}};
}

}  // namespace quizarno::leitura
