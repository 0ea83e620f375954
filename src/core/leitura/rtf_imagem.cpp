/*
 * Turns the picture groups of an RTF text into pictures of a collection, leaving a mark in the
 * output text where each one stood. Each group is parsed for its kind, size and data, and the
 * place of its mark is remembered along with any message about it. Once the whole text is read, a
 * closing step hands over the pictures, gives each its line number and reports the messages. It
 * also removes mark characters that came from the source text itself. The recorded places are
 * offsets into the output, so text before a mark must not shift until that step has run.
 */
#include "leitura/rtf_imagem.h"

#include <algorithm>
#include <string>

#include "cp1252/percentuais.h"
#include "leitura/rtf_caracteres.h"

namespace quizarno::leitura {

using comum::Achados;
using comum::AcrescentaMarca;
using comum::Gravidade;
using comum::Imagens;
using comum::kMarcaImagem;
namespace {

using cp1252::ValorHex;
using rtf::Letra;

// Twips (1/1440 inch) scaled by a percentage, as pixels at 96 per inch.
int Pixels(long twips, long escala) {
    // 1440 twips over 96 pixels is 15 twips a pixel: 1440 twips at 50% give 48 pixels.
    const double px = static_cast<double>(twips) * static_cast<double>(escala) / 100.0 / 15.0;
    // Zero stands for a size that is absent, negative or absurdly large; the bound also keeps the
    // conversion to int in range.
    return px > 0 && px < 1e6 ? static_cast<int>(px + 0.5) : 0;
}

}  // namespace

// Starts just after the \pict word and returns the index of the brace that closes the group, left
// unread so that the caller closes the group itself. If the text ends first, it returns the text's
// size.
std::size_t FigurasRtf::Ler(std::string_view rtf, std::size_t i, Texto& saida) {
    // Past the size a picture may have its data is read through, not kept.
    constexpr std::size_t kPorImagem = leitura::ColecaoImagens::kPorImagem;
    std::string dados;
    bool grande = false;
    std::string_view extensao;  // of its kind, for a picture whose bytes are not kept
    int meio = -1;              // a hexadecimal digit waiting for its pair
    long largura = 0, altura = 0, escalaX = 100, escalaY = 100;
    int profundidade = 0;  // inside groups of the picture's properties ({\*\picprop …}), skipped
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (c == '{') {
            ++profundidade;
            ++i;
        } else if (c == '}') {
            // This brace closes the picture's own group, not one nested in it.
            if (profundidade == 0)
                break;
            --profundidade;
            ++i;
        } else if (c == '\\') {
            ++i;
            if (i < rtf.size() && !Letra(rtf[i])) {
                ++i;  // a control symbol: nothing of the picture
                continue;
            }
            const std::size_t inicio = i;
            while (i < rtf.size() && Letra(rtf[i]))
                ++i;
            const std::string_view palavra = rtf.substr(inicio, i - inicio);
            const bool negativo = i < rtf.size() && rtf[i] == '-';
            if (negativo)
                ++i;
            long n = 0;
            while (i < rtf.size() && rtf[i] >= '0' && rtf[i] <= '9')
                n = std::min(n * 10 + (rtf[i++] - '0'), 1'000'000'000L);
            if (negativo)
                n = -n;
            // Exactly one space belongs to the word. After \bin the data begins right here, so a
            // second space would already be picture data.
            if (i < rtf.size() && rtf[i] == ' ')
                ++i;
            // Words of nested groups are read past but not obeyed, so they cannot change the
            // picture's kind or size.
            if (profundidade > 0)
                continue;
            if (palavra == "bin" && n > 0) {  // n raw bytes of picture data
                // A count larger than what is left is cut to the end of the text.
                const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(n), rtf.size() - i);
                if (dados.size() + k > kPorImagem)
                    grande = true;
                else
                    dados.append(rtf.substr(i, k));
                // The bytes are stepped over even when not kept; otherwise a brace among them
                // would be taken for the end of a group.
                i += k;
            } else if (palavra == "pngblip") {
                extensao = ".png";
            } else if (palavra == "jpegblip") {
                extensao = ".jpg";
            } else if (palavra == "emfblip") {
                extensao = ".emf";
            } else if (palavra == "wmetafile") {
                extensao = ".wmf";
            } else if (palavra == "picwgoal") {
                largura = n;
            } else if (palavra == "pichgoal") {
                altura = n;
            } else if (palavra == "picscalex") {
                escalaX = n;
            } else if (palavra == "picscaley") {
                escalaY = n;
            }
        } else {
            ++i;
            // Characters that are not hexadecimal digits, such as line breaks, are passed over
            // without losing a waiting digit: "4", a line break and "D" still give the byte 0x4D.
            const int h = ValorHex(c);
            if (profundidade > 0 || h < 0)
                continue;
            if (meio < 0) {
                meio = h;
            } else {
                if (dados.size() < kPorImagem)
                    dados += static_cast<char>(meio * 16 + h);
                else
                    grande = true;
                meio = -1;
            }
        }
    }
    leitura::FiguraLida figura;
    figura.nome = "imagem" + std::string(extensao);
    if (grande) {
        figura.falta = leitura::Falta::GrandeDemais;
    } else {
        // The same picture drawn again (a logo in every question) is one picture of the bank.
        figura.chave = leitura::ColecaoImagens::ChaveDosBytes(dados);
        figura.bytes = std::move(dados);
    }
    figura.exibido = {Pixels(largura, escalaX), Pixels(altura, escalaY)};
    leitura::ColecaoImagens::Posta posta = colecao_.Acrescentar(std::move(figura));
    // The size is taken before the mark is appended, so the recorded place is the mark's first
    // byte.
    lugares_.push_back({saida.size(), posta.indice, std::move(posta.motivo), std::move(posta.aviso)});
    AcrescentaMarca(saida, posta.indice);
    return i;
}

// Attaches the message to the picture read last, replacing a warning it already had; with no
// picture yet it does nothing.
void FigurasRtf::Aviso(Texto mensagem) {
    if (!lugares_.empty())
        lugares_.back().aviso = std::move(mensagem);
}

// Meant to be called once, with the same text the marks were written to, since it moves the
// pictures and messages out.
void FigurasRtf::Concluir(Texto& texto, Imagens& imagens, Achados& achados) {
    imagens = std::move(colecao_.Lista());
    std::size_t linha = 1, visto = 0;
    for (Lugar& l : lugares_) {  // in the order of the text
        // Only the stretch since the previous mark is counted, so the text is scanned once: with 2
        // line ends before the first mark and 3 more before the second, the lines are 3 and 6.
        linha += static_cast<std::size_t>(std::count(texto.begin() + static_cast<std::ptrdiff_t>(visto),
                                                     texto.begin() + static_cast<std::ptrdiff_t>(l.posicao),
                                                     '\n'));
        visto = l.posicao;
        // A picture drawn several times keeps the line of its first appearance.
        if (imagens[l.imagem].linha == 0)
            imagens[l.imagem].linha = linha;
        if (!l.motivo.empty())
            achados.push_back({linha, {}, Gravidade::Erro, std::move(l.motivo)});
        if (!l.aviso.empty())
            achados.push_back({linha, {}, Gravidade::Aviso, std::move(l.aviso)});
    }
    if (texto.find(kMarcaImagem) == std::string::npos)
        return;
    Texto r;
    r.reserve(texto.size());
    auto lugar = lugares_.begin();
    // Copies the text, keeping marks only at the recorded places; a mark character anywhere else
    // came from the source and is dropped, so it cannot pass for a picture. The result is built
    // apart because the places refer to the text as it was.
    for (std::size_t i = 0; i < texto.size();) {
        if (lugar != lugares_.end() && i == lugar->posicao) {
            // A mark runs from its first character to the next mark character, that one included.
            const std::size_t fim = texto.find(kMarcaImagem, i + 1) + 1;
            r.append(texto, i, fim - i);
            i = fim;
            ++lugar;
        } else if (texto[i] == kMarcaImagem) {
            ++i;
        } else {
            r += texto[i++];
        }
    }
    texto = std::move(r);
}

}  // namespace quizarno::leitura
