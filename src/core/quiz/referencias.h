#pragma once
// The files a field's HTML asks for with "@@PLUGINFILE@@/…", found as the browser and Moodle's
// pluginfile.php find them. UTF-8 in and out.
#include <string>
#include <string_view>
#include <vector>

namespace quizarno::quiz {

inline constexpr std::string_view kPluginfile = "@@PLUGINFILE@@/";

struct Referencia {
    std::size_t inicio = 0;  // offset of "@@PLUGINFILE@@/" in the text
    std::size_t fim = 0;     // offset just past the reference as written (where the URL ends)
    std::string escrita;     // "@@PLUGINFILE@@/…" as written
    std::string chave;       // the folder and name looked up, cleaned as Moodle cleans them ("/a.png")
};

// Each reference: the URL ends at its attribute's quote (with no quote: at a blank, "<" or ">"); "?…" and
// "#…" dropped, HTML character references decoded, blanks trimmed, %XX decoded, then cleaned as a folder.
std::vector<Referencia> ReferenciasPluginfile(std::string_view html);

// The folder and name an "@@PLUGINFILE@@/" URL asks for (the part after that prefix, as written):
// "?…" and "#…" dropped, HTML character references decoded, blanks trimmed, %XX decoded, then cleaned.
std::string ChaveDeUrl(std::string_view url);

// The key under which a <file> is stored: its folder and name, each cleaned as Moodle cleans them.
std::string ChaveDeArquivo(std::string_view caminho, std::string_view nome);

// HTML character references decoded: numeric ones and &amp; &lt; &gt; &quot; &apos; &nbsp;. Others stay.
std::string DecodificarEntidades(std::string_view texto);

}  // namespace quizarno::quiz
