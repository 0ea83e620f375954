/*
 * Checks that a quiz written to disk piece by piece has the same bytes as the whole text converted
 * in memory by QuizParaSaida. One test streams an import through the writer, another saves a text
 * far too long for a single piece, and the last one writes to a device that fails. The calls under
 * test return a failure or nothing, so a false result means success.
 */
#include "format/escrita.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "importacao/execucao.h"
#include "importacao/layouts.h"

namespace quizarno::format {
namespace {

namespace fs = std::filesystem;

std::string Ler(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The process id keeps test processes running at the same time from writing over each other's
// files.
fs::path Temporario(const std::string& nome) {
    return fs::temp_directory_path() / ("quizarno-escrita-" + std::to_string(::getpid()) + "-" + nome);
}

// An import written to a file as it runs gives the bytes of the whole quiz converted at once.
TEST(EscritorQuiz, QuizWrittenAsItIsMadeEqualsTheWholeQuizConverted) {
    for (const importacao::DefinicaoLayout& layout : importacao::kLayouts) {
        const std::string banco =
            std::string(QUIZARNO_TEST_DATA) + "/importar/" + std::string(layout.palavra) + "_exemplo.txt";
        importacao::PedidoImportacao pedido;
        pedido.banco = importacao::Banco::DoArquivo(banco);
        pedido.ajustes.layout = layout.tipo;
        // Holds an accented Windows-1252 byte and a numeric reference, the two things the
        // conversion changes: \xED becomes C3 AD, and &#916; becomes CE 94.
        pedido.ajustes.disciplina = std::make_shared<importacao::DisciplinaAtual>("F\xEDsica &#916;");
        const fs::path destino = Temporario(std::string(layout.palavra) + ".xml");
        arquivo::Gravacao gravacao;
        ASSERT_FALSE(gravacao.Abrir(destino.string()));
        EscritorQuiz escritor(gravacao);
        // The request keeps a bare pointer, so the writer has to live until the import has
        // returned.
        pedido.destino = &escritor;
        importacao::Importar(pedido);
        // The file is read only after the writer has finished without a failure; before that it
        // need not be complete.
        ASSERT_FALSE(escritor.Concluir());

        // Without a destination the second import gathers the quiz in its result, which gives the
        // text to compare with.
        pedido.destino = nullptr;
        const importacao::ResultadoImportacao outra = importacao::Importar(pedido);
        EXPECT_EQ(Ler(destino), cp1252::QuizParaSaida(outra.quiz.texto)) << layout.palavra;
        EXPECT_NE(Ler(destino).find("F\xC3\xADsica \xCE\x94 </text>"), std::string::npos);
        fs::remove(destino);
    }
}

// A text longer than the writer's parts: lines, a reference on each, a lone LF, and one line longer
// than a part, full of references.
TEST(GravarQuiz, LongTextIsWrittenWithTheBytesOfTheWholeConverted) {
    std::string texto;
    // Each line has 21 bytes plus the digits of its number, about 1.5 MB in all, so that piece
    // boundaries fall at many different places in a line.
    for (int i = 0; i < 60000; ++i)
        texto += "Quest\xE3o " + std::to_string(i) + " &#916; \x93x\x94\r\n";
    texto += "\n";
    // 1.8 MB without a line break. A piece cannot end at a line here, and one that cut a six-byte
    // reference in two would change the output.
    for (int i = 0; i < 300000; ++i)
        texto += "&#960;";
    texto += "\r\n";
    const fs::path destino = Temporario("longo.xml");
    ASSERT_FALSE(GravarQuiz(destino.string(), texto));
    EXPECT_EQ(Ler(destino), cp1252::QuizParaSaida(texto));
    // In the Windows-1252 form nothing is converted: references and bytes come out as they went
    // in. This also writes over the file of the previous save.
    ASSERT_FALSE(GravarQuiz(destino.string(), texto, cp1252::FormaSaida::Cp1252));
    EXPECT_EQ(Ler(destino), texto);
    fs::remove(destino);
}

// On Linux /dev/full can be opened but refuses written bytes as a full disk would, so the failure
// comes after the opening. The message has to name the path.
TEST(GravarQuiz, DeviceThatRefusesTheBytesIsTold) {
    const auto falha = GravarQuiz("/dev/full", "<quiz>\r\n</quiz>\r\n");
    ASSERT_TRUE(falha);
    EXPECT_NE(falha->find("/dev/full"), std::string::npos);
}

}  // namespace
}  // namespace quizarno::format
