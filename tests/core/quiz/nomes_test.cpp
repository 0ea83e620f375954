/*
 * Checks how names, folders and image references in question text are brought to the form Moodle
 * stores, and how an image's type is told from its bytes. Files and references meet in one key,
 * the cleaned folder followed by the cleaned name: a file is keyed from its folder and name, a
 * reference from the URL in the HTML after decoding. Both have to be cleaned alike, or an image
 * that is present would not be found.
 */
#include <gtest/gtest.h>

#include "quiz/nomes_moodle.h"
#include "quiz/referencias.h"
#include "quiz/tipo_imagem.h"

namespace quizarno::quiz {
namespace {

// The removed characters leave no blank or substitute behind, so two different names can become
// the same one. A slash is dropped here like the others, because a name is not split into folders.
// "." and ".." become empty, while accented letters stay.
TEST(NomesMoodle, FileNamesLoseWhatMoodleRemoves) {
    EXPECT_EQ(LimparNomeDeArquivo("figura 1.png"), "figura 1.png");
    EXPECT_EQ(LimparNomeDeArquivo("a&b<c>\"d`e|f'g:h\\i/j.png"), "abcdefghij.png");
    EXPECT_EQ(LimparNomeDeArquivo("a\tb\x7F.png"), "ab.png");
    EXPECT_EQ(LimparNomeDeArquivo("."), "");
    EXPECT_EQ(LimparNomeDeArquivo(".."), "");
    EXPECT_EQ(LimparNomeDeArquivo("ação.png"), "ação.png");
}

// Backslashes become slashes before the split, then empty parts and "." parts fall away, so
// "//a//b/" is "/a/b/". Slashes at the ends are kept where they were but not added: "img" stays
// "img".
TEST(NomesMoodle, FoldersAreCleanedPartByPart) {
    EXPECT_EQ(LimparCaminho("/"), "/");
    EXPECT_EQ(LimparCaminho("/img/"), "/img/");
    EXPECT_EQ(LimparCaminho("\\img\\"), "/img/");
    EXPECT_EQ(LimparCaminho("//a//b/"), "/a/b/");
    EXPECT_EQ(LimparCaminho("/./a/././b"), "/a/b");
    EXPECT_EQ(LimparCaminho("img"), "img");
    EXPECT_EQ(LimparCaminho(""), "");
    EXPECT_EQ(LimparCaminho("/a:b/"), "/ab/");
}

// A "<" followed by a blank opens no tag and stays, and a ">" inside a quoted attribute does not
// end one. The 300 letters are cut to 251 plus three dots, 254 in all, while a name of exactly 255
// is left whole.
TEST(NomesMoodle, QuestionNamesLoseTagsAndAreCutAt255) {
    EXPECT_EQ(NomeArmazenado("  <b>Questão</b> 1 "), "Questão 1");
    EXPECT_EQ(NomeArmazenado("a < b"), "a < b");
    EXPECT_EQ(NomeArmazenado("x<!-- nota -->y"), "xy");
    EXPECT_EQ(NomeArmazenado("<a title=\"1>2\">t</a>"), "t");
    const std::string longo(300, 'a');
    EXPECT_EQ(NomeArmazenado(longo), std::string(251, 'a') + "...");
    const std::string limite(255, 'x');
    EXPECT_EQ(NomeArmazenado(limite), limite);
}

TEST(Referencias, PluginfileUrlsEndWhereTheBrowserEndsThem) {
    struct Caso {
        const char* html;
        std::vector<std::string> chaves;
    };
    // A blank ends an unquoted value but not a quoted one, and "?" or "#" ends the path. "%20" is
    // decoded while "+" stays a plus. "&amp;" first becomes "&", which the cleaning of names then
    // removes, hence "/ab.png".
    const Caso casos[] = {
        {"<img src=\"@@PLUGINFILE@@/a.png\">", {"/a.png"}},
        {"<img src='@@PLUGINFILE@@/a b.png'>", {"/a b.png"}},
        {"<img src=@@PLUGINFILE@@/a.png alt=x>", {"/a.png"}},
        {"<img src=\"@@PLUGINFILE@@/a.png?time=1#x\">", {"/a.png"}},
        {"<img src=\"@@PLUGINFILE@@/a%20b.png\">", {"/a b.png"}},
        {"<img src=\"@@PLUGINFILE@@/a+b.png\">", {"/a+b.png"}},
        {"<img src=\"@@PLUGINFILE@@/a&amp;b.png\">", {"/ab.png"}},
        {"<img src=\"@@PLUGINFILE@@/sub/a.png\">", {"/sub/a.png"}},
        {"<img src=\"@@PLUGINFILE@@/a.png\"><img src=\"@@PLUGINFILE@@/b.gif\">", {"/a.png", "/b.gif"}},
        {"texto sem imagem", {}},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> chaves;
        for (const Referencia& r : ReferenciasPluginfile(c.html))
            chaves.push_back(r.chave);
        EXPECT_EQ(chaves, c.chaves) << c.html;
    }
}

TEST(Referencias, FilesAreKeyedByCleanedFolderAndName) {
    EXPECT_EQ(ChaveDeArquivo("/", "a.png"), "/a.png");
    EXPECT_EQ(ChaveDeArquivo("/img/", "a&b.png"), "/img/ab.png");
}

TEST(Referencias, EntitiesDecodedAreTheCommonOnes) {
    EXPECT_EQ(DecodificarEntidades("a&amp;b&lt;&#233;&#xE9;&nbsp;&foo;"), "a&b<éé\xC2\xA0&foo;");
}

TEST(TipoImagem, KnownByTheirFirstBytes) {
    struct Caso {
        std::string bytes;
        TipoImagem tipo;
    };
    // Samples with zero bytes are given a length, since a plain literal would stop at the first
    // zero. The EMF mark is looked for past the start: 4 + 36 bytes put it at offset 40. An SVG
    // may have a declaration, comments and a doctype before its root, in either case, but the
    // root's name must end there, so "<svgx>" is not one.
    const Caso casos[] = {
        {"\x89PNG\r\n\x1A\n....", TipoImagem::Png},
        {"\xFF\xD8\xFF\xE0", TipoImagem::Jpeg},
        {"GIF89a..", TipoImagem::Gif},
        {std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), TipoImagem::WebP},
        {std::string("BM") + std::string(12, '\0') + std::string("\x28\0\0\0", 4), TipoImagem::Bmp},
        {"<?xml version=\"1.0\"?>\n<!-- x -->\n<!DOCTYPE svg>\n<svg xmlns=\"\">", TipoImagem::Svg},
        {"<SVG>", TipoImagem::Svg},
        {"\xD7\xCD\xC6\x9A\0\0", TipoImagem::Wmf},
        {std::string("\x01\0\x09\0\0\x03", 6), TipoImagem::Wmf},
        {std::string("\x01\0\0\0", 4) + std::string(36, '\0') + " EMF", TipoImagem::Emf},
        {std::string("II\x2A\0", 4), TipoImagem::Tiff},
        {"%PDF-1.4", TipoImagem::Desconhecido},
        {"<svgx>", TipoImagem::Desconhecido},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TipoPorConteudo(c.bytes), c.tipo) << c.bytes;
    EXPECT_TRUE(NavegadorMostra(TipoImagem::Svg));
    EXPECT_FALSE(NavegadorMostra(TipoImagem::Wmf));
    EXPECT_FALSE(NavegadorMostra(TipoImagem::Desconhecido));
}

}  // namespace
}  // namespace quizarno::quiz
