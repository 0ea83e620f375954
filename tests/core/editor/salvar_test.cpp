/*
 * Checks that saving wraps the questions gathered in saida in quiz lines. Saving sets the count of
 * added questions to zero but keeps saida, so a second call gives the same text. With saida empty,
 * the result is empty and the count stays.
 */
#include "editor/salvar.h"

#include <gtest/gtest.h>

#include "editor/adicionar.h"

namespace quizarno::editor {
namespace {

TEST(TextoSalvar, WrapsTheBufferInQuizLinesWithFourEmptyLinesBeforeTheEnd) {
    Editor e;
    e.disciplina = "Lei";
    e.numero = "1";
    DialogosGravados d;
    for (int i = 0; i < 2; ++i) {
        e.texto = "Texto";
        e.alternativas = "A) um B) dois C) tres D) quatro";
        e.gabarito = 0;
        ASSERT_TRUE(AdicionarQuestao(e, d).has_value());
    }
    const Texto buffer = e.saida;
    const Texto quiz = TextoSalvar(e);
    EXPECT_EQ(quiz, "<quiz>\r\n" + buffer + "\r\n</quiz>\r\n");
    EXPECT_TRUE(quiz.starts_with("<quiz>\r\n  <question type='multichoice'>\r\n"));
    // Each question brings three empty lines after it, and the wrapper's line break adds the
    // fourth.
    EXPECT_TRUE(quiz.ends_with("  </question>\r\n\r\n\r\n\r\n\r\n</quiz>\r\n"));
    EXPECT_NE(quiz.find("  </question>\r\n\r\n\r\n\r\n  <question type='multichoice'>"), Texto::npos);
    EXPECT_EQ(e.saida, buffer);
    EXPECT_EQ(e.QtdAdicionadas, 0);
    EXPECT_EQ(TextoSalvar(e), quiz);
}

TEST(TextoSalvar, EmptyBufferGivesNothingAndKeepsTheCount) {
    Editor e;
    e.QtdAdicionadas = 3;
    EXPECT_EQ(TextoSalvar(e), "");
    EXPECT_EQ(e.QtdAdicionadas, 3);
}

}  // namespace
}  // namespace quizarno::editor
