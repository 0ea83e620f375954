/*
 * Checks how an imported quiz is saved under the user's choices: whole or without the questions
 * that stop Moodle, in one file or split under a size limit. A bank is imported, its quiz text is
 * converted and verified, and the plan is made from the divided quiz, the verifier's findings and
 * the target path. Written files are verified again, so the expectations rest on what a reader
 * would find on disk. Question indices count from 0, so question 02 of the bank is index 1.
 */
#include "format/plano_gravacao.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cp1252/saida.h"
#include "importacao/execucao.h"
#include "quiz/verificacao.h"

namespace quizarno::format {
namespace {

namespace fs = std::filesystem;

std::string Ler(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Gives an empty folder of its own to a test. Leftovers are removed first, because the tests count
// files and look for old parts.
std::string Pasta(const std::string& nome) {
    const std::string p = testing::TempDir() + "quizarno_plano_" + std::to_string(::getpid()) + "_" + nome;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// A "Texto Question" bank of four questions: 01 and 04 sound, 02 without an answer at 100% (its key
// names no alternative), 03 with a single alternative, where Moodle's import stops.
constexpr std::string_view kBanco =
    "01 - Um?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa A\r\nReferência : x\r\nKORVENA\r\n"
    "02 - Dois?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa E\r\nReferência : x\r\nKORVENA\r\n"
    "03 - Três?\r\na) 1\r\nResposta Certa A\r\nReferência : x\r\nKORVENA\r\n"
    "04 - Quatro?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa B\r\nReferência : x\r\nKORVENA\r\n";

struct Quiz {
    // Owns the imported text, from which the plan takes its questions.
    importacao::ResultadoImportacao resultado;
    // What the verifier found in that same text, so that its question indices match those of the
    // import.
    quiz::Quiz verificado;
};

// Imports the bank from memory and verifies the converted bytes, the form a saved file has, rather
// than the internal text.
Quiz Importado() {
    importacao::PedidoImportacao pedido;
    pedido.banco = importacao::Banco::DosBytes(std::string(kBanco), "banco.txt");
    pedido.ajustes.layout = importacao::TipoLayout::Texto;
    Quiz q{importacao::Importar(pedido), {}};
    q.verificado = quiz::Verificar(cp1252::QuizParaSaida(q.resultado.quiz.texto));
    return q;
}

// The question numbers a file written by the plan holds, in order ("01,04").
std::string Numeros(const std::string& caminho) {
    // Verifies the file as it is on disk, so a part that was written badly shows up as missing
    // numbers.
    const quiz::Quiz q = quiz::Verificar(Ler(caminho));
    std::string r;
    for (const quiz::Questao& questao : q.questoes) {
        // The number is the second word of the name. In "Questão 01 - X" the first space is at
        // byte 8, since ã takes two bytes; the number starts at 9 and ends before the space at 11.
        const std::size_t de = questao.nome.find(' ') + 1;
        r += (r.empty() ? "" : ",") + questao.nome.substr(de, questao.nome.find(' ', de) - de);
    }
    return r;
}

TEST(PlanoDeGravacao, TellsWhatStopsMoodleAndWhatLeavingOutRemoves) {
    const Quiz q = Importado();
    const PlanoDeGravacao plano(q.resultado.quiz.Repartido(), q.verificado, "quiz.xml");
    // Index 1 is question 02, whose key E names none of its four alternatives.
    EXPECT_EQ(plano.SemResposta(), std::vector<std::size_t>{1});
    // Index 2 is question 03, with its single alternative. Counting it also shows that it is not
    // listed twice.
    EXPECT_EQ(std::count(plano.QueParam().begin(), plano.QueParam().end(), 2u), 1);
    // The questions left out join both kinds of fault in the order of the quiz, and two of the
    // four remain.
    EXPECT_EQ(plano.DeixadasDeFora(), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(plano.Questoes(true), 2u);
    // The size told before saving has to equal the bytes of the converted quiz, not those of the
    // internal text.
    EXPECT_EQ(plano.Tamanho(false), cp1252::QuizParaSaida(q.resultado.quiz.texto).size());
    EXPECT_LT(plano.Tamanho(true), plano.Tamanho(false));
}

// The choices a front can make, each giving these files with these questions.
struct Caso {
    const char* nome;
    // In order: leave out the questions that stop Moodle, split into parts, and the largest size
    // of a part in bytes.
    EscolhasGravacao escolhas;
    int antigas;                      // parts quiz-1.xml … quiz-N.xml present from an earlier save
    std::vector<std::string> partes;  // "quiz.xml:01,02,03,04"
    // Old parts past the end of the new split, which the save has to delete and report.
    std::vector<std::string> removidas;
};

// A split numbers its files even when one is enough, as in "left out and split". Over five old
// parts, a split into two rewrites the first two and removes 3 to 5, which would otherwise look
// like part of the new quiz.
TEST(PlanoDeGravacao, EachChoiceWritesItsFiles) {
    const Quiz q = Importado();
    std::size_t maior = 0;
    // The largest converted question sets the limit, so that any two fit whichever they are.
    for (std::size_t i = 0; i < 4; ++i)
        maior = std::max(maior, cp1252::QuizParaSaida(q.resultado.quiz.Questao(i)).size());
    // "<quiz>", "</quiz>" and any two questions, never three (the questions differ by a few bytes).
    const std::size_t limite = 8 + 9 + 2 * maior;
    // The 8 and 9 in the limits are the quiz tags, each with its line break. With room for one
    // largest question instead of two, 01 and 04 go to separate parts.
    const Caso casos[] = {
        {"as it is", {false, false, limite}, 0, {"quiz.xml:01,02,03,04"}, {}},
        {"left out", {true, false, limite}, 0, {"quiz.xml:01,04"}, {}},
        {"split", {false, true, limite}, 0, {"quiz-1.xml:01,02", "quiz-2.xml:03,04"}, {}},
        {"left out and split", {true, true, limite}, 0, {"quiz-1.xml:01,04"}, {}},
        {"left out and split under a smaller limit",
         {true, true, 8 + 9 + maior},
         0,
         {"quiz-1.xml:01", "quiz-2.xml:04"},
         {}},
        {"split over an earlier, longer split",
         {false, true, limite},
         5,
         {"quiz-1.xml:01,02", "quiz-2.xml:03,04"},
         {"quiz-3.xml", "quiz-4.xml", "quiz-5.xml"}},
        {"one file beside earlier parts, which stay",
         {false, false, limite},
         2,
         {"quiz.xml:01,02,03,04"},
         {}},
    };
    for (const Caso& c : casos) {
        // The folder is made anew for each case, or the files of one choice would count as earlier
        // parts of the next.
        const std::string pasta = Pasta("escolhas");
        for (int n = 1; n <= c.antigas; ++n)
            std::ofstream(pasta + "/quiz-" + std::to_string(n) + ".xml") << "antiga";
        const PlanoDeGravacao plano(q.resultado.quiz.Repartido(), q.verificado, pasta + "/quiz.xml");
        const GravacaoFeita feita = plano.Gravar(c.escolhas);
        // The message is read only when the assertion fails, that is, when there is one to read.
        ASSERT_FALSE(feita.falha) << c.nome << ": " << *feita.falha;
        std::vector<std::string> partes;
        for (const ParteGravada& p : feita.partes)
            partes.push_back(fs::path(p.caminho).filename().string() + ":" + Numeros(p.caminho));
        EXPECT_EQ(partes, c.partes) << c.nome;
        std::vector<std::string> removidas;
        for (const std::string& r : feita.removidas) {
            removidas.push_back(fs::path(r).filename().string());
            // Being reported as removed is not enough: the file must be gone from the folder.
            EXPECT_FALSE(fs::exists(r)) << c.nome;
        }
        EXPECT_EQ(removidas, c.removidas) << c.nome;
        // What "leave out" writes, Moodle imports whole, part by part.
        if (c.escolhas.deixarDeFora)
            for (const ParteGravada& p : feita.partes)
                EXPECT_TRUE(quiz::Verificar(Ler(p.caminho)).aceito) << c.nome << " " << p.caminho;
        fs::remove_all(pasta);
    }
}

// A question whose text is longer than Moodle's XML library reads makes Moodle refuse the whole file:
// the plan names it among those that stop Moodle, and "leave out" (with a split, part by part) writes
// files Moodle takes whole; the question with a single alternative goes too.
TEST(PlanoDeGravacao, LeavingOutTakesATextTooLongForMoodle) {
    // Adds questions 05 and 06 to the bank, at indices 4 and 5. The last one is sound, to show
    // that questions after the long one are still saved.
    std::string banco(kBanco);
    banco += "05 - " + std::string(10'100'000, 'y') +
             "\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa A\r\nReferência : x\r\nKORVENA\r\n";
    banco +=
        "06 - Seis?\r\na) 1\r\nb) 2\r\nc) 3\r\nd) 4\r\nResposta Certa C\r\nReferência : x\r\nKORVENA\r\n";
    importacao::PedidoImportacao pedido;
    pedido.banco = importacao::Banco::DosBytes(banco, "banco.txt");
    pedido.ajustes.layout = importacao::TipoLayout::Texto;
    const importacao::ResultadoImportacao r = importacao::Importar(pedido);
    const quiz::Quiz verificado = quiz::Verificar(cp1252::QuizParaSaida(r.quiz.texto));
    // One text that is too long is enough for the whole file to be refused, so the plan has to
    // find the question behind it.
    EXPECT_FALSE(verificado.aceito);
    const std::string pasta = Pasta("longo");
    const PlanoDeGravacao plano(r.quiz.Repartido(), verificado, pasta + "/quiz.xml");
    EXPECT_EQ(std::count(plano.QueParam().begin(), plano.QueParam().end(), 4u), 1);
    // Left out are 02 without a full answer, 03 with one alternative and 05 with the long text,
    // which leaves 01, 04 and 06.
    EXPECT_EQ(plano.DeixadasDeFora(), (std::vector<std::size_t>{1, 2, 4}));
    for (const bool dividir : {false, true}) {
        // The limit leaves 2000 bytes for questions, room for one of them but not for two, so the
        // split gives three parts.
        const GravacaoFeita feita = plano.Gravar({true, dividir, 8 + 9 + 2000});
        ASSERT_FALSE(feita.falha) << *feita.falha;
        std::string numeros;
        for (const ParteGravada& p : feita.partes) {
            EXPECT_TRUE(quiz::Verificar(Ler(p.caminho)).aceito) << p.caminho;
            numeros += (numeros.empty() ? "" : "|") + Numeros(p.caminho);
        }
        EXPECT_EQ(numeros, dividir ? "01|04|06" : "01,04,06");
    }
    fs::remove_all(pasta);
}

// A part that cannot be written leaves every file as it was, the earlier parts included.
TEST(PlanoDeGravacao, FailedSplitLeavesEveryPartAsItWas) {
    const Quiz q = Importado();
    const std::string pasta = Pasta("falha");
    for (int n = 1; n <= 3; ++n)
        std::ofstream(pasta + "/quiz-" + std::to_string(n) + ".xml") << "antiga";
    // A neighbour whose name merely begins like a part; the count at the end expects it to be
    // still there.
    fs::create_directory(pasta + "/quiz-2.xml.d");
    // The old file has to go first, since a folder cannot be created under a name that a file
    // holds.
    fs::remove(pasta + "/quiz-2.xml");
    fs::create_directory(pasta + "/quiz-2.xml");  // a folder where the second part goes
    const PlanoDeGravacao plano(q.resultado.quiz.Repartido(), q.verificado, pasta + "/quiz.xml");
    // Beyond the quiz tags there is room for one byte, so no two questions share a part and the
    // split has to reach quiz-2.xml, where the folder stands in the way.
    const GravacaoFeita feita = plano.Gravar({false, true, 8 + 9 + 1});
    ASSERT_TRUE(feita.falha);
    // The first part could have been written before the second failed, so its old content shows
    // that nothing is replaced until all parts are ready.
    EXPECT_EQ(Ler(pasta + "/quiz-1.xml"), "antiga");
    EXPECT_EQ(Ler(pasta + "/quiz-3.xml"), "antiga");
    std::size_t arquivos = 0;
    for (const auto& e : fs::directory_iterator(pasta)) {
        EXPECT_FALSE(e.path().filename().string().starts_with(".quiz"))
            << "temporary file left: " << e.path();
        ++arquivos;
    }
    // The four entries are quiz-1.xml, quiz-3.xml and the folders quiz-2.xml and quiz-2.xml.d:
    // nothing was added and nothing lost.
    EXPECT_EQ(arquivos, 4u);
    fs::remove_all(pasta);
}

// The bank itself, under any path to it, is never a target.
TEST(PlanoDeGravacao, NeverWritesOverTheBank) {
    const Quiz q = Importado();
    const std::string pasta = Pasta("origem");
    const std::string banco = pasta + "/banco.xml";
    std::ofstream(banco) << kBanco;
    fs::create_symlink(banco, pasta + "/atalho.xml");
    // The same file by its own path, by a path with "/./" and through a symbolic link. Comparing
    // the paths as text would catch only the first.
    for (const std::string destino : {banco, pasta + "/./banco.xml", pasta + "/atalho.xml"}) {
        const PlanoDeGravacao plano(q.resultado.quiz.Repartido(), q.verificado, destino);
        // The bank's path goes in as the second argument, and that is how the plan can tell its
        // target from the source.
        const GravacaoFeita feita = plano.Gravar({}, banco);
        ASSERT_TRUE(feita.falha) << destino;
        EXPECT_NE(feita.falha->find("próprio banco"), std::string::npos) << *feita.falha;
        EXPECT_EQ(Ler(banco), kBanco);
    }
    // The function returns a refusal, so false means the target may be written. The other file
    // does not exist yet, which must not count as being the bank.
    EXPECT_FALSE(NaoEhAOrigem(pasta + "/outro.xml", banco));
    fs::remove_all(pasta);
}

TEST(PlanoDeGravacao, PartNamesNumberBeforeTheExtension) {
    // The number goes before the extension and after the folder; a name without an extension gets
    // it at the end.
    EXPECT_EQ(PlanoDeGravacao::NomeDaParte("dir/quiz.xml", 2), "dir/quiz-2.xml");
    EXPECT_EQ(PlanoDeGravacao::NomeDaParte("quiz", 10), "quiz-10");
}

}  // namespace
}  // namespace quizarno::format
