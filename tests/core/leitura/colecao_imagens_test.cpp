#include "leitura/colecao_imagens.h"

#include <gtest/gtest.h>

#include <string>

#include "cp1252/conversao.h"

namespace quizarno::leitura {
namespace {

// A PNG of 24 × 16 pixels padded to `tamanho` bytes (the padding tells pictures apart).
std::string Png(std::size_t tamanho, char enchimento = 'x') {
    std::string png("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x18\0\0\0\x10", 24);
    png.resize(tamanho, enchimento);
    return png;
}

FiguraLida Figura(std::string chave, std::string bytes, Tamanho exibido = {}) {
    FiguraLida f;
    f.chave = std::move(chave);
    f.nome = "media/logo.png";
    f.bytes = std::move(bytes);
    f.exibido = exibido;
    return f;
}

// The same picture drawn again is one picture of the bank, counted once against the total: a logo in
// each of thousands of questions is no reason to refuse a bank. At another size it is a picture of its
// own made of the bytes already held, which the reader does not read again.
TEST(ColecaoImagens, TheSamePictureDrawnAgainIsOne) {
    ColecaoImagens c(1000, 2500);
    EXPECT_FALSE(c.Conhecida("media/logo.png"));
    EXPECT_EQ(c.Acrescentar(Figura("media/logo.png", Png(1000))).indice, 0u);
    EXPECT_TRUE(c.Conhecida("media/logo.png"));
    for (int i = 0; i < 3000; ++i) {
        FiguraLida outra = Figura("media/logo.png", {});
        outra.bytes.reset();  // not read again
        const ColecaoImagens::Posta p = c.Acrescentar(std::move(outra));
        EXPECT_EQ(p.indice, 0u);
        EXPECT_TRUE(p.motivo.empty());
    }
    FiguraLida menor = Figura("media/logo.png", {}, {12, 0});
    menor.bytes.reset();
    EXPECT_EQ(c.Acrescentar(std::move(menor)).indice, 1u);
    // Bytes that stand in the text each time they are drawn (RTF, flat ODF) are one picture by their
    // content; other bytes are another picture, even under a source already met.
    const std::string a = Png(1000, 'a');
    EXPECT_EQ(c.Acrescentar(Figura(ColecaoImagens::ChaveDosBytes(a), a)).indice, 2u);
    EXPECT_EQ(c.Acrescentar(Figura(ColecaoImagens::ChaveDosBytes(a), a)).indice, 2u);
    EXPECT_EQ(c.Acrescentar(Figura("media/logo.png", Png(10, 'b'))).indice, 3u);
    ASSERT_EQ(c.Lista().size(), 4u);
    EXPECT_EQ(c.Lista()[0].bytes, Png(1000));
    EXPECT_EQ(c.Lista()[1].bytes, Png(1000));
    EXPECT_EQ(c.Lista()[1].largura, 12);
    EXPECT_EQ(c.Lista()[1].altura, 8);
    EXPECT_EQ(c.Lista()[1].nome, "logo-2.png");
    EXPECT_EQ(c.Lista()[1].original, "logo.png");  // named in messages as the picture it is
    for (const comum::Imagem& i : c.Lista())
        EXPECT_FALSE(i.bytes.empty()) << i.nome;
}

// Past its own limit, or past what the bank's pictures may hold together, a picture stays out with an
// error named as the author named it; the pictures before it stay.
TEST(ColecaoImagens, PicturesPastTheLimitsStayOut) {
    ColecaoImagens c(1000, 2500);
    FiguraLida grande = Figura("", Png(1001));
    grande.original = cp1252::DeUtf8("Gráfico 1.png");
    const ColecaoImagens::Posta p0 = c.Acrescentar(std::move(grande));
    EXPECT_EQ(
        cp1252::ParaUtf8(p0.motivo),
        "A imagem \"Gráfico 1.png\" é grande demais para um questionário e não vai para ele; reduza-a e "
        "insira-a de novo.");
    EXPECT_TRUE(c.Acrescentar(Figura("", Png(1000, '1'))).motivo.empty());
    EXPECT_TRUE(c.Acrescentar(Figura("", Png(1000, '2'))).motivo.empty());
    const ColecaoImagens::Posta p3 = c.Acrescentar(Figura("", Png(501, '3')));
    EXPECT_TRUE(cp1252::ParaUtf8(p3.motivo).starts_with("A imagem \"logo-4.png\" passaria o total de "))
        << cp1252::ParaUtf8(p3.motivo);
    EXPECT_TRUE(c.Acrescentar(Figura("", Png(500, '4'))).motivo.empty());
    const bool comBytes[] = {false, true, true, false, true};
    ASSERT_EQ(c.Lista().size(), std::size(comBytes));
    for (std::size_t i = 0; i < std::size(comBytes); ++i)
        EXPECT_EQ(!c.Lista()[i].bytes.empty(), comBytes[i]) << i;
}

// An SVG is embedded only once it can do no harm where Moodle serves it: what was taken out is a warning
// the first time the picture is met; one that cannot be read is an error and stays out.
TEST(ColecaoImagens, AnSvgIsEmbeddedOnlyMadeSafe) {
    ColecaoImagens c;
    const std::string perigoso =
        R"s(<svg xmlns="http://www.w3.org/2000/svg" onload="alert(1)" width="4" height="2"><rect/></svg>)s";
    FiguraLida f = Figura("media/selo.svg", perigoso);
    f.nome = "media/selo.svg";
    const ColecaoImagens::Posta p = c.Acrescentar(std::move(f));
    EXPECT_TRUE(p.motivo.empty());
    EXPECT_TRUE(cp1252::ParaUtf8(p.aviso).starts_with("A imagem \"selo.svg\" tinha scripts"));
    EXPECT_EQ(c.Lista()[0].bytes,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect></rect></svg>)");
    EXPECT_EQ(c.Lista()[0].tipo, "svg");
    EXPECT_EQ(c.Lista()[0].largura, 4);
    FiguraLida de_novo = Figura("media/selo.svg", {});
    de_novo.bytes.reset();
    EXPECT_TRUE(c.Acrescentar(std::move(de_novo)).aviso.empty());

    FiguraLida ilegivel = Figura("media/x.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><g></svg>)");
    ilegivel.nome = "media/x.svg";
    const ColecaoImagens::Posta q = c.Acrescentar(std::move(ilegivel));
    EXPECT_TRUE(cp1252::ParaUtf8(q.motivo).starts_with("A imagem \"x.svg\" é um SVG que não pode ser lido"));
    EXPECT_TRUE(c.Lista()[q.indice].bytes.empty());
}

}  // namespace
}  // namespace quizarno::leitura
