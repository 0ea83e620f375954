#include "quiz/verificacao.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apoio.h"

namespace quizarno::quiz {
namespace {

using comum::Achado;
using comum::Gravidade;
using teste::W;

// The bytes are read unchanged, as the encoding, the line ends and the size are themselves under
// test. A missing file gives an empty string, which Verificar reports as a file without questions.
std::string Fixture(const std::string& nome) {
    std::ifstream f(std::string(QUIZARNO_TEST_DATA) + "/verificar/" + nome, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

Achado Erro(std::size_t linha, const char* questao, const char* mensagem) {
    return Achado{linha, questao, Gravidade::Erro, W(mensagem)};
}
Achado Aviso(std::size_t linha, const char* questao, const char* mensagem) {
    return Achado{linha, questao, Gravidade::Aviso, W(mensagem)};
}

OpcoesVerificacao Opcoes(std::size_t limite, std::string nome) {
    OpcoesVerificacao o;
    o.limiteEnvio = limite;
    o.nomeArquivo = std::move(nome);
    return o;
}
constexpr std::size_t k2M = 2 * 1024 * 1024;

// One flag per question in file order, so comparing the result also checks how many questions were
// found.
std::vector<bool> Importadas(const Quiz& q) {
    std::vector<bool> r;
    for (const Questao& x : q.questoes)
        r.push_back(x.importada);
    return r;
}

// Each fixture breaks one rule once; its findings, the file's verdict and each question's.
struct Caso {
    // Names the fixture to read and is also given as the upload name, so it has to end in .xml.
    const char* arquivo;
    bool aceito;
    // Kept apart from aceito: uma_alternativa.xml is not accepted, yet its first question is
    // imported.
    std::vector<bool> importadas;
    std::vector<Achado> achados;
};

const Caso kCasos[] = {
    {"valido_com_imagem.xml", true, {true, true}, {}},
    {"codificacao.xml",
     false,
     {false, false},
     {Erro(4, "",
           "o arquivo não está em UTF-8 (o byte 0xE3 da coluna 18 não é UTF-8): o Moodle recusa o arquivo "
           "inteiro; "
           "salve-o com a codificação UTF-8")}},
    {"tag_aberta.xml",
     false,
     {false, false},
     {Erro(26, "",
           "XML malformado: o elemento <text> aberto na linha 25 não é fechado antes desta marca de "
           "fechamento; "
           "feche-o com </text>; o Moodle recusa o arquivo e não importa nenhuma questão")}},
    {"sem_nome.xml",
     false,
     {false, false},
     {Erro(23, "2",
           "questão sem nome (falta <name><text>…</text></name>): o Moodle recusa o arquivo inteiro; dê um "
           "nome à "
           "questão"),
      Erro(0, "",
           "o Moodle recusa o arquivo inteiro por causa da questão 2 (erros de leitura): nenhuma questão é "
           "importada; "
           "corrija essa questão (ou deixe-a de fora) e importe de novo")}},
    {"fracao_33.xml",
     false,
     {false, false},
     {Erro(
          19, "1",
          "a alternativa B tem fraction=\"33\", que não está na lista de notas do Moodle (100, 90, 83.33333, "
          "80, 75, "
          "70, 66.66667, 60, 50, 40, 33.33333, 30, 25, 20, 16.66667, 14.28571, 12.5, 11.11111, 10, 5, 0 e os "
          "negativos): o Moodle recusa o arquivo inteiro; use 33.33333 ou outro valor da lista"),
      Erro(0, "",
           "o Moodle recusa o arquivo inteiro por causa da questão 1 (notas fora da lista do Moodle): "
           "nenhuma questão "
           "é importada; corrija essa questão (ou deixe-a de fora) e importe de novo")}},
    {"uma_alternativa.xml",
     false,
     {true, false, false},
     {Erro(23, "2",
           "só 1 alternativa (<answer>): o Moodle exige pelo menos 2; importa as questões anteriores e para "
           "aqui, sem "
           "importar esta nem as seguintes; acrescente as alternativas"),
      Erro(0, "",
           "o Moodle para na questão 2 (menos de 2 alternativas): importa só as anteriores a ela; corrija-a "
           "e importe "
           "de novo")}},
    {"sem_100.xml",
     true,
     {true, true},
     {Erro(39, "2",
           "nenhuma alternativa vale 100% (a melhor vale 0%): o Moodle importa a questão assim mesmo, sem "
           "resposta certa, e nenhum aluno consegue acertá-la; marque a alternativa certa com "
           "fraction=\"100\" (ou deixe a questão de fora)"),
      Erro(0, "",
           "o Moodle importa a questão 2 sem resposta certa (nenhuma alternativa vale 100%): nenhum aluno "
           "consegue acertá-la; corrija o gabarito dela (ou deixe-a de fora)")}},
    {"base64_ruim.xml",
     true,
     {true, true},
     {Aviso(8, "1",
            "os dados do arquivo \"grafico.png\" no enunciado (questiontext) não são base64 válido: o Moodle "
            "aproveita "
            "o que consegue (263 bytes) e a imagem pode sair estragada; embuta-o de novo")}},
    {"referencia_quebrada.xml",
     true,
     {true, true},
     {Aviso(6, "1",
            "a imagem \"@@PLUGINFILE@@/mapa.png\" no enunciado (questiontext) não tem <file "
            "name=\"mapa.png\"> nesse "
            "mesmo campo: o aluno verá uma imagem quebrada; embuta o arquivo no campo que o usa")}},
    {"arquivo_sem_uso.xml",
     true,
     {true, true},
     {Aviso(8, "1",
            "o arquivo embutido \"grafico.png\" no enunciado (questiontext) não é usado pelo texto: o Moodle "
            "o guarda, "
            "mas nenhum aluno o vê; retire-o ou mostre-o com <img src=\"@@PLUGINFILE@@/grafico.png\">")}},
    {"imagem_wmf.xml",
     true,
     {true, true},
     {Aviso(8, "1",
            "o arquivo \"desenho.wmf\" no enunciado (questiontext) é uma imagem WMF, que os navegadores não "
            "mostram: "
            "converta-a para PNG ou JPEG")}},
};

TEST(Verificar, EachBrokenRuleGivesItsFindingAndMoodlesVerdict) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.arquivo);
        // The name is passed on so that the extension rule runs too, and the limit is set here, so
        // the table does not depend on the default.
        const Quiz q = Verificar(Fixture(c.arquivo), Opcoes(k2M, c.arquivo));
        EXPECT_EQ(q.aceito, c.aceito);
        EXPECT_EQ(Importadas(q), c.importadas);
        EXPECT_EQ(TodosOsAchados(q), c.achados);
    }
}

// sem_100.xml with the answers of its question `n` (1 or 2) replaced by `respostas`, and that question
// made a several-answer one when `varias`.
std::string Sem100Com(int n, const std::string& respostas, bool varias = false) {
    std::string quiz = Fixture("sem_100.xml");
    // The space after <question keeps <questiontext from matching.
    std::size_t questao = quiz.find("<question ");
    if (n == 2)
        questao = quiz.find("<question ", questao + 1);
    // From the first answer to the end of the question all is replaced, so what stood between or
    // after the answers goes too.
    const std::size_t inicio = quiz.find("<answer", questao);
    quiz.replace(inicio, quiz.find("</question>", questao) - inicio, respostas);
    // questao is still valid, as the replacement came after it; searching from there changes the
    // right question. 12 is the length of <single>true.
    if (varias)
        quiz.replace(quiz.find("<single>true", questao), 12, "<single>false");
    return quiz;
}

// Moodle saves a question whose grades cannot give a full mark as it is (it only raises a notice its
// import never reads): no answer at 100% is an error, named once more for the file; grades of a
// several-answer question that do not add up to 100% are a warning. A question Moodle does not save is
// told only why.
TEST(Verificar, GradesThatCannotGiveAFullMarkAreImportedAndTold) {
    const std::string um = "<answer fraction=\"100\"><text>um</text></answer>\n";
    const std::string meio = "<answer fraction=\"50\"><text>meio</text></answer>\n";
    const std::string zero = "<answer fraction=\"0\"><text>zero</text></answer>\n";
    // Hides the table's Caso inside this test; this one holds the quiz's bytes instead of a
    // fixture name, and the expected summary.
    struct Caso {
        const char* nome;
        std::string quiz;
        std::vector<bool> importadas;
        std::vector<Achado> achados;
        const char* resumo;
    };
    const Caso casos[] = {
        {"several answers adding up to 50%",
         Sem100Com(2, meio + zero, true),
         {true, true},
         {Aviso(38, "2",
                "as notas positivas somam 50%, não 100% (questão de várias respostas): o Moodle importa a "
                "questão assim mesmo, e nenhum aluno chega à nota inteira; ajuste as frações para somarem "
                "100")},
         "o Moodle importa o arquivo: 2 questões, 1 aviso"},
        {"several answers adding up to 200%",
         Sem100Com(2, um + um, true),
         {true, true},
         {Aviso(38, "2",
                "as notas positivas somam 200%, não 100% (questão de várias respostas): o Moodle importa a "
                "questão assim mesmo, e o aluno chega à nota inteira sem marcar todas as certas; ajuste as "
                "frações para somarem 100")},
         "o Moodle importa o arquivo: 2 questões, 1 aviso"},
        {"one answer at 50% in each",
         Sem100Com(1, meio + zero),
         {true, true},
         {Erro(17, "1",
               "nenhuma alternativa vale 100% (a melhor vale 50%): o Moodle importa a questão assim mesmo, "
               "sem resposta certa, e nenhum aluno consegue acertá-la; marque a alternativa certa com "
               "fraction=\"100\" (ou deixe a questão de fora)"),
          Erro(36, "2",
               "nenhuma alternativa vale 100% (a melhor vale 0%): o Moodle importa a questão assim mesmo, "
               "sem resposta certa, e nenhum aluno consegue acertá-la; marque a alternativa certa com "
               "fraction=\"100\" (ou deixe a questão de fora)"),
          Erro(0, "",
               "o Moodle importa as questões 1 e 2 sem resposta certa (nenhuma alternativa vale 100%): "
               "nenhum aluno consegue acertá-las; corrija o gabarito delas (ou deixe-as de fora)")},
         "o Moodle importa o arquivo: 2 questões, 2 delas sem resposta certa; 3 erros, 0 avisos"},
        {"no answer at 100% in questions Moodle does not save",
         Sem100Com(1, zero),
         {false, false},
         {Erro(2, "1",
               "só 1 alternativa (<answer>): o Moodle exige pelo menos 2; importa as questões anteriores e "
               "para aqui, sem importar esta nem as seguintes; acrescente as alternativas"),
          Erro(0, "",
               "o Moodle para na questão 1 (menos de 2 alternativas): não importa nenhuma questão; "
               "corrija-a e importe de novo")},
         "o Moodle não importa o arquivo como está: 2 questões, nenhuma importada; 2 erros, 0 avisos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Quiz q = Verificar(c.quiz);
        EXPECT_EQ(Importadas(q), c.importadas);
        EXPECT_EQ(TodosOsAchados(q), c.achados);
        EXPECT_EQ(ResumoDaVerificacao(q), W(c.resumo));
    }
}

TEST(Verificar, AFileOverTheUploadLimitIsWarnedAndStillImported) {
    const std::string quiz = Fixture("valido_com_imagem.xml");
    // The fixture has 2,558 bytes: over 1,000, and 2,558 / 1024 is about 2.498, shown as 2,5 KB.
    const Quiz q = Verificar(quiz, Opcoes(1000, ""));
    EXPECT_TRUE(q.aceito);
    EXPECT_EQ(TodosOsAchados(q),
              (std::vector<Achado>{
                  Aviso(0, "",
                        "o arquivo tem 2,5 KB (2.558 bytes), mais que o limite de envio de 1.000 bytes: um "
                        "Moodle com esse limite recusa o envio; divida o quiz em partes menores ou "
                        "peça ao administrador do Moodle um limite maior")}));
    EXPECT_TRUE(TodosOsAchados(Verificar(quiz)).empty());  // 2 MB by default
}

TEST(Verificar, OnlyNamesEndingInXmlAreTaken) {
    // The dot in the folder's name must not be taken for the extension: what counts is how the
    // whole name ends.
    const Quiz q = Verificar(Fixture("valido_com_imagem.xml"), Opcoes(k2M, "pasta.x/quiz.txt"));
    EXPECT_FALSE(q.aceito);
    ASSERT_EQ(q.achados.size(), 1u);
    EXPECT_EQ(q.achados[0].gravidade, Gravidade::Erro);
    // Upper case is taken too.
    EXPECT_TRUE(Verificar(Fixture("valido_com_imagem.xml"), Opcoes(k2M, "QUIZ.XML")).aceito);
}

TEST(Verificar, ErrorsMoodleDoesNotCatchStopTheWholeImport) {
    struct Caso {
        const char* trecho;  // put in the first question, after its name
        const char* mensagem;
    };
    const Caso casos[] = {
        {"<penalty>muito</penalty>",
         "<penalty> vale \"muito\", que não é um número (use 0.3333333); o Moodle para com uma página de "
         "erro e não "
         "importa nenhuma questão do arquivo"},
        {"<single><b/></single>",
         "<single> contém elementos XML em vez de true ou false; o Moodle para com uma página de erro e não "
         "importa "
         "nenhuma questão do arquivo"},
    };
    std::string base = Fixture("valido_com_imagem.xml");
    // 7 is the length of </name>; the first one found belongs to question 1.
    const std::size_t depois = base.find("</name>") + 7;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.trecho);
        // A fresh copy per case, so that only one fault is present at a time and depois stays
        // right.
        std::string quiz = base;
        quiz.insert(depois, c.trecho);
        const Quiz q = Verificar(quiz);
        EXPECT_FALSE(q.aceito);
        // Question 2 is untouched and still not imported: the error stops the import of the whole
        // file.
        EXPECT_EQ(Importadas(q), (std::vector<bool>{false, false}));
        ASSERT_FALSE(q.questoes[0].achados.empty());
        EXPECT_EQ(q.questoes[0].achados.back().mensagem, W(c.mensagem));
    }
}

TEST(Verificar, AFractionThatIsNotANumberStopsTheImport) {
    std::string quiz = Fixture("valido_com_imagem.xml");
    quiz.replace(quiz.find("fraction=\"0\""), 12, "fraction=\"\"");
    const Quiz q = Verificar(quiz);
    EXPECT_FALSE(q.aceito);
    EXPECT_EQ(q.questoes[0].achados.back(),
              Erro(19, "1",
                   "a alternativa A tem fraction=\"\", que não é um número (use 100 na certa e 0 nas "
                   "outras); o Moodle "
                   "para com uma página de erro e não importa nenhuma questão do arquivo"));
}

TEST(Verificar, QuestionsAfterTheParserStopsAreNeverRead) {
    // No </quiz>: the last question stays open; Moodle reads what it has.
    std::string quiz = Fixture("valido_com_imagem.xml");
    const Quiz inteiro = Verificar(quiz.substr(0, quiz.rfind("</quiz>")));
    EXPECT_TRUE(inteiro.aceito);
    // These are the quiz's own findings, not a question's: the missing end tag is told once, as a
    // warning for the file.
    EXPECT_EQ(inteiro.achados.size(), 1u);
    EXPECT_EQ(inteiro.achados[0].gravidade, Gravidade::Aviso);
    // Cut after an answer of the second question: what was read is whole, so Moodle imports it.
    EXPECT_TRUE(Verificar(quiz.substr(0, quiz.rfind("<answer"))).aceito);
    // Cut inside a text: that text is an element left open, not a string, and Moodle refuses the file.
    const Quiz cortado = Verificar(quiz.substr(0, quiz.rfind("Minas")));
    EXPECT_FALSE(cortado.aceito);
    // Question 1 is whole, but the file is refused, so neither question is imported.
    EXPECT_EQ(Importadas(cortado), (std::vector<bool>{false, false}));
}

TEST(Verificar, LinesCountInTheFileAsOpenedWithCrLineEndsOrABom) {
    std::string quiz = Fixture("fracao_33.xml");
    std::string soCr;
    // Drops the line feed of each CRLF pair and keeps its carriage return as the line end.
    for (std::size_t i = 0; i < quiz.size(); ++i)
        if (!(quiz[i] == '\n' && i > 0 && quiz[i - 1] == '\r'))
            soCr += quiz[i];
    for (const std::string& variante : {soCr, "\xEF\xBB\xBF" + quiz, "\r\n\r\n" + quiz}) {
        const Quiz q = Verificar(variante);
        ASSERT_FALSE(q.questoes.empty());
        ASSERT_FALSE(q.questoes[0].achados.empty());
        const std::size_t extra = variante.starts_with("\r\n") ? 2 : 0;
        EXPECT_EQ(q.questoes[0].achados[0].linha, 19u + extra);
        EXPECT_EQ(q.questoes[1].linha, 23u + extra);
    }
}

TEST(Verificar, ADeclarationOfAnotherEncodingGarblesTheAccents) {
    const std::string quiz = Fixture("valido_com_imagem.xml");
    const Quiz q = Verificar("<?xml version=\"1.0\" encoding='ISO-8859-1'?>\r\n" + quiz);
    EXPECT_TRUE(q.aceito);
    // In UTF-8 ã is the bytes C3 A3, which read as ISO-8859-1 are Ã and £. í is C3 AD, and AD is
    // the invisible soft hyphen, so its UTF-8 form is written here as the escapes C2 AD.
    EXPECT_EQ(q.questoes[0].nome, "QuestÃ£o 1 - EstatÃ\xC2\xADstica");  // as Moodle stores it
    EXPECT_EQ(TodosOsAchados(q),
              (std::vector<Achado>{
                  Aviso(1, "",
                        "a declaração XML diz encoding=\"ISO-8859-1\", mas o arquivo está em UTF-8: o "
                        "Moodle lê cada letra acentuada como duas erradas (\"QuestÃ£o\"); declare "
                        "encoding=\"UTF-8\" ou tire a declaração")}));
    EXPECT_TRUE(TodosOsAchados(Verificar("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + quiz)).empty());
}

TEST(Verificar, AnEmptyOrBlankFileHasNoQuestions) {
    // No bytes, blanks only, carriage returns only and a lone BOM: all four end in the same
    // finding, not in an XML error.
    for (const char* bytes : {"", " \r\n\t ", "\r\r", "\xEF\xBB\xBF"}) {
        const Quiz q = Verificar(bytes);
        EXPECT_FALSE(q.aceito);
        EXPECT_TRUE(q.questoes.empty());
        EXPECT_EQ(
            TodosOsAchados(q),
            (std::vector<Achado>{Erro(0, "",
                                      "nenhuma questão no arquivo (nenhum <question> dentro de <quiz>): o "
                                      "Moodle para com a sua página de erro (um TypeError do PHP) e não "
                                      "importa nada; acrescente as questões")}));
    }
}

}  // namespace
}  // namespace quizarno::quiz

namespace quizarno::quiz {
namespace {

// A CDATA section longer than Moodle's XML library holds (10,000,000 bytes of lookahead, PHP's parser
// fed 4096 bytes at a time): the file is refused for that question, told in Portuguese with its field
// and line, never in libxml2's English.
TEST(Verificar, ATextTooLongForMoodlesXmlLibraryRefusesTheFileForItsQuestion) {
    const auto questao = [](int n, const std::string& texto) {
        return "<question type=\"multichoice\">\n<name><text>Q" + std::to_string(n) +
               "</text></name>\n<questiontext format=\"html\">\n<text><![CDATA[" + texto +
               "]]></text>\n</questiontext>\n<answer fraction=\"100\"><text>a</text></answer>\n"
               "<answer fraction=\"0\"><text>b</text></answer>\n</question>\n";
    };
    // One byte above 10,000,000. The short questions on either side show that the finding stays
    // with question 2.
    const std::string arquivo = "<quiz>\n" + questao(1, "curta") + questao(2, std::string(10'000'001, 'x')) +
                                questao(3, "curta") + "</quiz>\n";
    const Quiz q = Verificar(arquivo);
    EXPECT_FALSE(q.aceito);
    // The three questions are still listed though the file is refused: the failure in the second
    // does not hide the third.
    ASSERT_EQ(q.questoes.size(), 3u);
    EXPECT_TRUE(q.questoes[0].achados.empty());
    EXPECT_TRUE(q.questoes[2].achados.empty());
    ASSERT_EQ(q.questoes[1].achados.size(), 1u);
    EXPECT_EQ(
        q.questoes[1].achados[0],
        Erro(13, "2",
             "o texto de <questiontext> tem 10.000.001 bytes e passa do que a biblioteca XML do Moodle lê "
             "de uma vez numa seção CDATA (cerca de 10.000.000 bytes): o Moodle recusa o arquivo "
             "inteiro; divida esse texto ou deixe a questão de fora"));
    // Huge is a word from the library's own message, which must not leak into a finding.
    for (const Achado& a : TodosOsAchados(q))
        EXPECT_EQ(a.mensagem.find("Huge"), std::string::npos) << a.mensagem;
    EXPECT_NE(ResumoDaVerificacao(q).find(W("nenhuma importada")), std::string::npos);
    // TemTextoLongoDemais works on the raw bytes and must agree with Verificar: true for this
    // file, false for a text of 9,000,000 bytes.
    EXPECT_TRUE(TemTextoLongoDemais(arquivo));
    EXPECT_FALSE(TemTextoLongoDemais("<quiz>\n" + questao(1, std::string(9'000'000, 'x')) + "</quiz>\n"));
}

}  // namespace
}  // namespace quizarno::quiz
