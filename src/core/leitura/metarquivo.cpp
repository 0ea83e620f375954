/*
 * Recognises a metafile by its first bytes, sends it to the EMF or the WMF library, and keeps the
 * SVG only if it holds some drawing element. The WMF output is also patched so that a browser
 * accepts it as a picture. Failures at any stage come back as an absent value, and without the
 * libraries the function is a stub that gives nothing.
 */
#include "leitura/metarquivo.h"

// The page's build has neither library: there a metafile is not drawn.
#if QUIZARNO_METARQUIVOS
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace quizarno::leitura {
#if QUIZARNO_METARQUIVOS
namespace {

// An EMF opens with a record of type 1 in little-endian order and has its signature at offset 40;
// the size test comes first so that the indexing stays in range.
bool Emf(std::string_view b) {
    return b.size() >= 44 && b[0] == 1 && b[1] == 0 && b[2] == 0 && b[3] == 0 && b.substr(40, 4) == " EMF";
}

std::optional<std::string> DeEmf(std::string_view bytes) {
    generatorOptions opcoes{};
    opcoes.nameSpace = nullptr;
    opcoes.verbose = false;
    opcoes.emfplus = true;
    opcoes.svgDelimiter = true;
    // The library takes a mutable buffer, so it gets a copy and the caller's bytes stay untouched.
    std::vector<char> copia(bytes.begin(), bytes.end());
    char* saida = nullptr;
    std::size_t tamanho = 0;
    const int ok = emf2svg(copia.data(), copia.size(), &saida, &tamanho, &opcoes);
    // Takes ownership before the result is tested, so a buffer left by a failed call is freed too.
    const std::unique_ptr<char, decltype(&std::free)> guarda(saida, &std::free);
    if (!ok || !saida || tamanho == 0)
        return std::nullopt;
    return std::string(saida, tamanho);
}

std::optional<std::string> DeWmf(std::string_view bytes) {
    wmfAPI* api = nullptr;
    wmfAPI_Options opcoes{};
    opcoes.function = wmf_svg_function;
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG,
                       &opcoes) != wmf_E_None)
        return std::nullopt;
    const std::unique_ptr<wmfAPI, void (*)(wmfAPI*)> guarda(api, [](wmfAPI* a) { wmf_api_destroy(a); });
    // Must outlive the scan and the playback below, which read the metafile from this memory.
    std::vector<unsigned char> copia(bytes.begin(), bytes.end());
    if (wmf_mem_open(api, copia.data(), static_cast<long>(copia.size())) != wmf_E_None)
        return std::nullopt;
    wmfD_Rect caixa;
    // The scan finds the bounding box, which the display size and the playback both need.
    if (wmf_scan(api, 0, &caixa) != wmf_E_None)
        return std::nullopt;
    unsigned int largura = 0, altura = 0;
    if (wmf_display_size(api, &largura, &altura, 96, 96) != wmf_E_None || largura == 0 || altura == 0)
        return std::nullopt;
    // The device reads these fields while playing, so they are set before wmf_play.
    wmf_svg_t* svg = WMF_SVG_GetData(api);
    svg->out = wmf_stream_create(api, nullptr);
    svg->Description = const_cast<char*>("Quizarno");
    svg->bbox = caixa;
    svg->width = largura;
    svg->height = altura;
    // The result is tested only after the stream is closed, so the stream is destroyed on failure
    // as well.
    const wmf_error_t tocado = wmf_play(api, 0, &caixa);
    char* saida = nullptr;
    unsigned long tamanho = 0;
    // The stream's buffer belongs to the library, which frees it with everything else it allocated.
    wmf_stream_destroy(api, svg->out, &saida, &tamanho);
    if (tocado != wmf_E_None || !saida || tamanho == 0)
        return std::nullopt;
    // The device writes an SVG of 2000 with a document type and without the namespace, which a browser
    // needs to show it as a picture.
    std::string r(saida, tamanho);
    if (const std::size_t d = r.find("<!DOCTYPE"); d != std::string::npos) {
        if (const std::size_t fim = r.find('>', d); fim != std::string::npos)
            r.erase(d, fim + 1 - d);
    }
    const std::size_t raiz = r.find("<svg");
    if (raiz == std::string::npos)
        return std::nullopt;
    // Only the root's opening tag is searched, since a namespace further down would not serve the
    // root; 4 is the length of "<svg".
    if (r.substr(raiz, r.find('>', raiz) - raiz).find("xmlns=") == std::string::npos)
        r.insert(raiz + 4, " xmlns=\"http://www.w3.org/2000/svg\"");
    return r;
}

// Whether the drawing shows something: a metafile of records the library skips gives an empty one.
bool Desenha(const std::string& svg) {
    for (const std::string_view e :
         {"<rect", "<path", "<polygon", "<polyline", "<line", "<ellipse", "<circle", "<text", "<image"})
        if (svg.find(e) != std::string::npos)
            return true;
    return false;
}

std::optional<std::string> Desenhado(std::optional<std::string> svg) {
    if (svg && !Desenha(*svg))
        return std::nullopt;
    return svg;
}

}  // namespace

std::optional<std::string> MetarquivoParaSvg(std::string_view bytes) {
    if (Emf(bytes))
        return Desenhado(DeEmf(bytes));
    // The placeable header's key, compared as unsigned because a plain char may be negative from
    // 0x80 up.
    const bool colocavel = bytes.size() >= 4 && static_cast<unsigned char>(bytes[0]) == 0xD7 &&
                           static_cast<unsigned char>(bytes[1]) == 0xCD &&
                           static_cast<unsigned char>(bytes[2]) == 0xC6 &&
                           static_cast<unsigned char>(bytes[3]) == 0x9A;
    // Without that header, a WMF starts with type 1 or 2 and a header size of 9 words, the 18
    // bytes required here.
    const bool semCabeca =
        bytes.size() >= 18 && (bytes[0] == 1 || bytes[0] == 2) && bytes[1] == 0 && bytes[2] == 9;
    if (colocavel || semCabeca)
        return Desenhado(DeWmf(bytes));
    return std::nullopt;
}
#else
std::optional<std::string> MetarquivoParaSvg(std::string_view) {
    return std::nullopt;
}
#endif

}  // namespace quizarno::leitura
