// The same bank saved as text, RTF, .docx and .odt gives the same lines, and the same quiz.
#include <gtest/gtest.h>

#include <vector>

#include "cp1252/conversao.h"
#include "importacao/layouts.h"
#include "importacao_teste.h"
#include "leitura/carregamento.h"

namespace quizarno::importacao {
namespace {

using leitura::ArquivoCarregado;
using leitura::CarregarArquivo;

std::string Dados(const std::string& nome) {
    return std::string(QUIZARNO_TEST_DATA) + "/" + nome;
}
std::string Exemplo(const std::string& nome) {
    return std::string(QUIZARNO_TEST_DATA) + "/../../exemplos/" + nome;
}

// The lines of a loaded bank, without the empty lines at its end.
std::vector<std::string> Linhas(const std::string& caminho) {
    const ArquivoCarregado a = CarregarArquivo(caminho);
    EXPECT_TRUE(a.texto) << caminho << ": " << cp1252::ParaUtf8(a.erro);
    std::vector<std::string> r;
    const std::string t = cp1252::NormalizaCrLf(a.texto.value_or(""));
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t fim = std::min(t.find("\r\n", i), t.size());
        r.push_back(cp1252::ParaUtf8(t.substr(i, fim - i)));
        i = fim + 2;
    }
    while (!r.empty() && r.back().empty())
        r.pop_back();
    return r;
}

struct Banco {
    const char* layout;  // the fixtures' name
    const char* exemplo;
    TipoLayout tipo;
};

const Banco kBancos[] = {
    {"padrao", "padrao/banco-utf8.txt", TipoLayout::Padrao},
    {"html", "html/banco.html", TipoLayout::Html},
    {"texto", "texto/banco.txt", TipoLayout::Texto},
};

TEST(Documentos, TheSameBankAsTextRtfDocxAndOdtGivesTheSameLines) {
    for (const Banco& b : kBancos) {
        const std::vector<std::string> esperadas = Linhas(Exemplo(b.exemplo));
        ASSERT_GT(esperadas.size(), 10u) << b.exemplo;
        const std::string l = b.layout;
        // Typed; and with automatic numbering followed by a blank, as typed ("texto-numerado" keeps the
        // tab after its labels, checked by the quiz below).
        for (const std::string& f : {"rtf/" + l + "-digitado.rtf", "docx/" + l + "-digitado.docx",
                                     "odt/" + l + "-digitado.odt", "fontes/" + l + "-digitado.fodt",
                                     "docx/" + l + "-numerado.docx", "odt/" + l + "-numerado.odt"}) {
            if (f.find("texto-numerado") != std::string::npos)
                continue;
            EXPECT_EQ(Linhas(Dados("documentos/" + f)), esperadas) << f;
        }
    }
}

TEST(Documentos, TheSameBankInEveryFormatGivesTheSameQuiz) {
    for (const Banco& b : kBancos) {
        auto quiz = [&b](const std::string& caminho) {
            ImportacaoTeste importacao(caminho, "Disciplina");
            importacao.Rodar(b.tipo);
            EXPECT_TRUE(importacao.erros.empty()) << caminho;
            return importacao.quiz;
        };
        const Texto esperado = quiz(Exemplo(b.exemplo));
        ASSERT_GE(Questoes(esperado), 2) << b.exemplo;
        const std::string l = b.layout;
        for (const std::string& f :
             {"rtf/" + l + "-digitado.rtf", "docx/" + l + "-digitado.docx", "odt/" + l + "-digitado.odt",
              "docx/" + l + "-numerado.docx", "odt/" + l + "-numerado.odt"})
            EXPECT_EQ(quiz(Dados("documentos/" + f)), esperado) << f;
    }
}

TEST(Documentos, ExampleBanksAsDocumentsGiveTheExampleQuizzes) {
    for (const char* l : {"padrao", "texto"}) {
        const Texto txt = [&] {
            ImportacaoTeste importacao(Exemplo(
                std::string(l) + (std::string_view(l) == "padrao" ? "/banco-utf8.txt" : "/banco.txt")));
            importacao.Rodar(std::string_view(l) == "padrao" ? TipoLayout::Padrao : TipoLayout::Texto);
            return importacao.quiz;
        }();
        for (const char* ext : {"docx", "odt"}) {
            ImportacaoTeste importacao(Exemplo(std::string(l) + "/banco." + ext));
            importacao.Rodar(std::string_view(l) == "padrao" ? TipoLayout::Padrao : TipoLayout::Texto);
            EXPECT_EQ(importacao.quiz, txt) << l << "/banco." << ext;
        }
    }
}

// The quiz with its formatting tags left out: a text export has no formatting.
Texto SemFormatacao(Texto quiz) {
    for (const std::string_view tag :
         {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>", "<s>", "</s>", "<sup>", "</sup>", "<sub>", "</sub>"})
        for (std::size_t p = quiz.find(tag); p != Texto::npos; p = quiz.find(tag, p))
            quiz.erase(p, tag.size());
    return quiz;
}

// Hand-written ODF banks (documentos/odf/NOME.fodt, as LibreOffice writes them) against the same bank
// typed as text (NOME.txt), LibreOffice's own text export of the document: the same lines, the same quiz
// but for the document's formatting.
TEST(Documentos, HandWrittenOdfBanksGiveTheQuizOfTheirText) {
    const struct {
        const char* nome;
        TipoLayout tipo;
    } casos[] = {
        {"espacos", TipoLayout::Texto},        // lines that end in a blank, also inside a span
        {"listas-word", TipoLayout::Padrao},   // as Word saves it: a list style per list, all "continued"
        {"texto-oculto", TipoLayout::Padrao},  // hidden text: the teacher's notes stay out
    };
    for (const auto& c : casos) {
        const std::string odf = Dados(std::string("documentos/odf/") + c.nome + ".fodt");
        const std::string txt = Dados(std::string("documentos/odf/") + c.nome + ".txt");
        EXPECT_EQ(Linhas(odf), Linhas(txt)) << c.nome;
        auto quiz = [&c](const std::string& caminho) {
            ImportacaoTeste importacao(caminho, "Disciplina");
            importacao.Rodar(c.tipo);
            return importacao.quiz;
        };
        const Texto esperado = quiz(txt);
        EXPECT_GE(Questoes(esperado), 1) << c.nome;
        EXPECT_EQ(SemFormatacao(quiz(odf)), esperado) << c.nome;
    }
}

}  // namespace
}  // namespace quizarno::importacao
