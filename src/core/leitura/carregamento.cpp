#include "leitura/carregamento.h"

#include <algorithm>
#include <filesystem>

#include "arquivo/leitura.h"
#include "cp1252/conversao.h"
#include "leitura/codificacao.h"
#include "leitura/documento.h"
#include "leitura/imagens_html.h"
#include "leitura/mensagens.h"
#include "leitura/rtf.h"

namespace quizarno::leitura {

using comum::Achado;
using comum::Gravidade;
using comum::Imagem;
namespace {

std::string Falha(const std::string& caminho, std::string_view causa) {
    return cp1252::DeUtf8("não foi possível ler o arquivo \"" + caminho + "\": ") + std::string(causa);
}

// Keeps the marks that name a picture or a formula of the lists, and the formatting marks, and drops every
// other byte that delimits a mark (none made by a reader), so that the quiz writer meets no mark without
// what it names. With `manter` false every mark goes too, a formula's leaving its TeX as text.
void SanearMarcas(Texto& texto, std::size_t imagens, const comum::Formulas& formulas, bool manter) {
    if (!comum::TemMarca(texto))
        return;
    Texto r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        if (!comum::EhDelimitador(texto[i])) {
            const std::size_t fim = comum::ProximoDelimitador(texto, i + 1);
            r.append(texto, i, fim - i);
            i = fim;
            continue;
        }
        const auto m = comum::MarcaEm(texto, i);
        const bool valida =
            m && (m->tipo == comum::TipoMarca::Imagem    ? m->numero < imagens
                  : m->tipo == comum::TipoMarca::Formula ? m->numero < formulas.size()
                                                         : m->numero < 2 * comum::kFormatacoes);
        if (valida && manter)
            r.append(texto, i, m->tamanho);
        else if (valida && m->tipo == comum::TipoMarca::Formula)
            r += cp1252::DeUtf8((formulas[m->numero].exibida ? "\\[" : "\\(") + formulas[m->numero].tex +
                                (formulas[m->numero].exibida ? "\\]" : "\\)"));
        i += valida ? m->tamanho : 1;  // of a mark that names nothing only the delimiter goes
    }
    texto = std::move(r);
}

bool Parado(const OpcoesCarregamento& opcoes) {
    return opcoes.parar != nullptr && opcoes.parar->load(std::memory_order_relaxed);
}

ArquivoCarregado ArquivoParado() {
    ArquivoCarregado r;
    r.parado = true;
    return r;
}

}  // namespace

ArquivoCarregado CarregarArquivo(const std::string& caminho, bool bytesExatos) {
    OpcoesCarregamento opcoes;
    opcoes.bytesExatos = bytesExatos;
    return CarregarArquivo(caminho, opcoes);
}

ArquivoCarregado CarregarArquivo(const std::string& caminho, const OpcoesCarregamento& opcoes) {
    if (Parado(opcoes))
        return ArquivoParado();
    arquivo::Lido lido = arquivo::LerBytes(caminho, opcoes.parar);
    if (Parado(opcoes))
        return ArquivoParado();
    if (!lido.bytes)
        return {std::nullopt, cp1252::DeUtf8(lido.erro), {}, {}, {}};
    OpcoesCarregamento daPasta = opcoes;
    if (!daPasta.pasta) {
        const std::filesystem::path pasta = std::filesystem::path(caminho).parent_path();
        daPasta.pasta = pasta.empty() ? "." : pasta.string();
    }
    return CarregarBytes(std::move(*lido.bytes), caminho, daPasta);
}

ArquivoCarregado CarregarBytes(std::string bytes, const std::string& caminho,
                               const OpcoesCarregamento& opcoes) {
    if (Parado(opcoes))
        return ArquivoParado();
    ArquivoCarregado r;
    if (leitura::TipoDeDocumento(bytes) != leitura::TipoDocumento::Nenhum) {
        leitura::BancoLido banco = leitura::LerDocumento(bytes, opcoes.limites);
        if (!banco.texto)
            return {std::nullopt, Falha(caminho, banco.causa), {}, {}, {}};
        r = {std::move(banco.texto),
             {},
             std::move(banco.imagens),
             std::move(banco.formulas),
             std::move(banco.achados)};
    } else if (EhRtf(bytes)) {
        RtfLido rtf = LerRtf(bytes);
        r = {std::move(rtf.texto), {}, std::move(rtf.imagens), {}, std::move(rtf.achados)};
    } else {
        // A text file holds no NUL byte in any encoding read here but UTF-16 and UTF-32: such a file is
        // not a bank.
        const auto codificacao = leitura::Detecta(bytes);
        const bool largo =
            codificacao != leitura::Codificacao::Windows1252 && codificacao != leitura::Codificacao::Utf8;
        if (bytes.find('\0') != std::string::npos && (opcoes.bytesExatos || !largo))
            return {std::nullopt,
                    Falha(caminho, cp1252::DeUtf8("o arquivo não é texto (contém bytes nulos)")),
                    {},
                    {},
                    {}};
        // Bytes already in the internal form are taken as they are, without a copy of the whole bank.
        if (opcoes.bytesExatos || codificacao == leitura::Codificacao::Windows1252) {
            r.texto = std::move(bytes);
        } else {
            leitura::TextoDecodificado decodificado = leitura::Decodificar(bytes, codificacao);
            r.texto = std::move(decodificado.texto);
            r.achados = std::move(decodificado.achados);
        }
    }
    if (Parado(opcoes))
        return ArquivoParado();

    SanearMarcas(*r.texto, r.imagens.size(), r.formulas, opcoes.comImagens);
    if (opcoes.comImagens) {
        SubstituirImagensHtml(*r.texto,
                              opcoes.pasta ? std::filesystem::path(*opcoes.pasta) : std::filesystem::path(),
                              r.imagens, r.achados, opcoes.limites.porEntrada);
    } else {
        for (const Imagem& imagem : r.imagens)
            if (!imagem.bytes.empty())
                r.achados.push_back({imagem.linha,
                                     {},
                                     Gravidade::Erro,
                                     leitura::Mensagem(leitura::kImagemDeixada,
                                                       {cp1252::ParaUtf8(comum::NomeMostrado(imagem))})});
    }
    std::stable_sort(r.achados.begin(), r.achados.end(),
                     [](const Achado& a, const Achado& b) { return a.linha < b.linha; });
    return r;
}

}  // namespace quizarno::leitura
