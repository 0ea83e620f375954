// "Inserir imagem…": pictures read into the editor, shown as labels, embedded when the question is added.
#include "editor/imagens.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "apoio.h"
#include "cp1252/saida.h"
#include "editor/adicionar.h"
#include "quiz/verificacao.h"

namespace quizarno::editor {
namespace {

using comum::Imagem;

using teste::W;

// Joins a fixture's name to the test data folder, whose path comes in as the macro
// QUIZARNO_TEST_DATA. A name without a file still gives a path, which the refusal test uses for
// its absent picture.
std::string Figura(const char* nome) {
    return std::string(QUIZARNO_TEST_DATA) + "/imagens/" + nome;
}

// Reads in binary so that the bytes compare exactly with those the editor or the quiz holds. A
// file that cannot be opened gives an empty string, not a failure.
std::string Ler(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string Temporario(const std::string& nome, const std::string& bytes) {
    return teste::ArquivoDoTeste(nome, bytes);
}

// A text holding nothing but the mark of picture i, counted from 0 in the order of insertion.
Texto Marca(std::size_t i) {
    Texto t;
    comum::AcrescentaMarca(t, i);
    return t;
}

TEST(InserirImagem, TakesThePicturesMoodleShowsNamedUniquely) {
    Editor e;
    const ImagemInserida a = InserirImagem(e, Figura("triangulo.png"));
    // The index is an optional: an empty one never equals 0u, so a refused picture fails here and
    // its message is printed.
    ASSERT_EQ(a.indice, 0u) << a.erro;
    const ImagemInserida b = InserirImagem(e, Figura("selo.svg"));
    ASSERT_EQ(b.indice, 1u) << b.erro;
    // The same file again is a second picture of its own name.
    const ImagemInserida c = InserirImagem(e, Figura("triangulo.png"));
    ASSERT_EQ(c.indice, 2u) << c.erro;
    ASSERT_EQ(e.imagens.size(), 3u);
    // The first picture keeps its file name. The third comes from the same file, finds that name
    // taken and becomes "triangulo-2.png", so a label can still tell the two apart.
    EXPECT_EQ(e.imagens[0].nome, "triangulo.png");
    EXPECT_EQ(e.imagens[0].bytes, Ler(Figura("triangulo.png")));
    EXPECT_EQ(e.imagens[0].tipo, "png");
    EXPECT_EQ(e.imagens[1].nome, "selo.svg");
    EXPECT_EQ(e.imagens[1].largura, 40);
    EXPECT_EQ(e.imagens[1].altura, 30);
    EXPECT_EQ(e.imagens[2].nome, "triangulo-2.png");
}

TEST(InserirImagem, RefusesWhatIsNotAPictureMoodleShows) {
    Editor e;
    // The extension says PNG but the content is plain text: the refusal has to come from the
    // bytes, not from the name.
    const std::string texto = Temporario("nao-imagem.png", "apenas texto");
    const ImagemInserida r = InserirImagem(e, texto);
    EXPECT_FALSE(r.indice);
    // The message names the file without its folder, hence the cut after the last '/'. W brings
    // the UTF-8 literal to the encoding of the editor's texts.
    EXPECT_EQ(r.erro, W("O arquivo \"" + texto.substr(texto.find_last_of('/') + 1) +
                        "\" não é uma imagem PNG, JPEG, GIF, SVG ou WebP."));
    // An SVG that cannot be read as XML: nothing of it could be checked, so it is not taken.
    const ImagemInserida svg =
        InserirImagem(e, Temporario("quebrado.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><g></svg>"));
    EXPECT_FALSE(svg.indice);
    // The message goes back to UTF-8 before the search, because the literal searched for is UTF-8
    // and holds accented letters.
    EXPECT_NE(cp1252::ParaUtf8(svg.erro).find("é um SVG que não pode ser lido"), std::string::npos)
        << cp1252::ParaUtf8(svg.erro);
    const ImagemInserida ausente = InserirImagem(e, Figura("nao-existe.png"));
    EXPECT_FALSE(ausente.indice);
    EXPECT_NE(ausente.erro.find("nao-existe.png"), Texto::npos);
    // Three refusals in a row, and none has left a picture behind in the editor.
    EXPECT_TRUE(e.imagens.empty());
}

TEST(RotulosDeImagem, MarksAndLabelsTurnIntoEachOther) {
    Editor e;
    // The insertion order fixes the marks used below: triangulo.png is picture 0 and listras.gif
    // is picture 1.
    ASSERT_TRUE(InserirImagem(e, Figura("triangulo.png")).indice);
    ASSERT_TRUE(InserirImagem(e, Figura("listras.gif")).indice);
    struct Caso {
        const char* nome;
        Texto mostrado;  // as the box shows it
        Texto marcado;   // as the editor's state holds it
    };
    const Caso casos[] = {
        {"one label", "veja [imagem: triangulo.png] aqui", "veja " + Marca(0) + " aqui"},
        {"two, side by side", "[imagem: listras.gif][imagem: triangulo.png]", Marca(1) + Marca(0)},
        {"no label", "[imagem] e [imagem: ]", "[imagem] e [imagem: ]"},
    };
    // Each case runs both ways. The second, for example, turns the label of listras.gif into mark
    // 1 and that of triangulo.png into mark 0, and the marks give the same labels back.
    for (const Caso& c : casos) {
        EXPECT_EQ(RotulosParaMarcas(e, c.mostrado), c.marcado) << c.nome;
        EXPECT_EQ(MarcasParaRotulos(e, c.marcado), c.mostrado) << c.nome;
    }
    // A label changed by hand, or naming no picture of the editor, stays plain text.
    for (const char* texto : {"[imagem: triangulo.pn]", "[imagem: triangulo.png", "[imagem: outra.png]",
                              "[Imagem: triangulo.png]", "[imagem: [imagem: x]"})
        EXPECT_EQ(RotulosParaMarcas(e, texto), texto) << texto;
}

// Follows two pictures from label to mark, from mark to the question block and from there through
// the quiz verifier, which has to find each file in the field that shows it.
TEST(InserirImagem, TheAddedQuestionCarriesItsPicturesInTextAndFeedback) {
    Editor e;
    ASSERT_TRUE(InserirImagem(e, Figura("triangulo.png")).indice);
    ASSERT_TRUE(InserirImagem(e, Figura("grafico.jpg")).indice);
    e.numero = "1";
    e.disciplina = "Teste";
    e.texto = RotulosParaMarcas(e, "Observe [imagem: triangulo.png]:\r\nI - azul; II - verde.");
    // The literal is split after \xE1 because a hexadecimal escape takes all the hex digits that
    // follow: the "f" of the word would otherwise join the escape.
    e.feedback = RotulosParaMarcas(e,
                                   "O gr\xE1"
                                   "fico [imagem: grafico.jpg] confirma.");
    e.alternativas = "a) azul\r\nb) verde\r\nc) roxo\r\nd) preto";
    e.gabarito = 0;
    DialogosGravados d;
    const std::optional<Texto> bloco = AdicionarQuestao(e, d);
    ASSERT_TRUE(bloco);
    // A mark belongs to the editor's state alone; one that reached the block would end up as stray
    // text in the quiz.
    EXPECT_EQ(bloco->find(comum::kMarcaImagem), Texto::npos);
    EXPECT_NE(bloco->find(
                  "Observe <img src=\"@@PLUGINFILE@@/triangulo.png\" width=\"24\" height=\"16\" alt=\"\">:"),
              Texto::npos);
    // The verifier reads a whole quiz in its output form, so the block is wrapped in the quiz
    // element and converted first.
    const Texto quiz = "<quiz>\r\n" + *bloco + "</quiz>\r\n";
    const quiz::Quiz verificado =
        quiz::Verificar(cp1252::ConversorSaida(cp1252::FormaSaida::Quiz).Converter(quiz));
    EXPECT_TRUE(verificado.aceito) << cp1252::ParaUtf8(quiz::ResumoDaVerificacao(verificado));
    ASSERT_EQ(verificado.questoes.size(), 1u);
    const quiz::Questao& q = verificado.questoes[0];
    // One file in each field: the statement has the triangle and the general feedback the chart,
    // though both pictures sit in the same editor list.
    ASSERT_EQ(q.enunciado.arquivos.size(), 1u);
    EXPECT_EQ(q.enunciado.arquivos[0].nome, "triangulo.png");
    EXPECT_EQ(q.enunciado.arquivos[0].bytes, Ler(Figura("triangulo.png")));
    ASSERT_EQ(q.feedbackGeral.arquivos.size(), 1u);
    EXPECT_EQ(q.feedbackGeral.arquivos[0].nome, "grafico.jpg");
    EXPECT_TRUE(q.achados.empty());
}

}  // namespace
}  // namespace quizarno::editor
