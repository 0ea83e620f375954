#include "comum/decimal.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

namespace quizarno::comum {
namespace {

TEST(LerDecimal, ReadsTheLongestNumberAtTheStart) {
    const struct {
        std::string_view texto;
        double valor;
        std::size_t tamanho;
    } casos[] = {
        {"12.5pt", 12.5, 4}, {"-0.75in", -0.75, 5}, {"3", 3, 1},  {".5cm", 0.5, 2},          {"5.", 5, 2},
        {"1e3px", 1000, 3},  {"2E-2", 0.02, 4},     {"7e", 7, 1}, {"33.33333", 33.33333, 8}, {"0.1", 0.1, 3},
    };
    for (const auto& c : casos) {
        const auto lido = LerDecimal(c.texto);
        ASSERT_TRUE(lido) << c.texto;
        EXPECT_EQ(lido->valor, c.valor) << c.texto;
        EXPECT_EQ(lido->tamanho, c.tamanho) << c.texto;
    }
    for (std::string_view nada : {"", "-", ".", "+1", " 1", "pt", "inf", "nan"})
        EXPECT_FALSE(LerDecimal(nada)) << nada;
    EXPECT_EQ(LerDecimal("0x1A")->tamanho, 1u);  // hexadecimal is not a form: "0", then "x1A"
}

TEST(EscreverDecimal, WritesPrintfForms) {
    EXPECT_EQ(EscreverDecimal(33.333333333, 'f', 5), "33.33333");
    EXPECT_EQ(EscreverDecimal(0.1 * 3 * 100, 'g', 15), "30");
    EXPECT_EQ(EscreverDecimal(1.5, 'g', 7), "1.5");
}

// A process whose locale writes "1,5" (a window's toolkit sets the user's): reading and writing keep
// the point. The Brazilian locale is compiled into a scratch folder, as no system needs to have it.
TEST(Decimal, KeepThePointUnderABrazilianLocale) {
    const std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / ("locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(pasta);
    const std::string comando =
        "localedef -i pt_BR -f UTF-8 " + (pasta / "pt_BR.UTF-8").string() + " 2>/dev/null";
    ASSERT_EQ(std::system(comando.c_str()), 0) << "localedef (pacote locales) compila pt_BR";
    setenv("LOCPATH", pasta.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "pt_BR.UTF-8"), nullptr);
    char virgula[16];
    std::snprintf(virgula, sizeof virgula, "%.1f", 1.5);
    EXPECT_STREQ(virgula, "1,5");  // the locale is in force

    EXPECT_EQ(LerDecimal("1.5")->valor, 1.5);
    EXPECT_EQ(EscreverDecimal(1.5, 'f', 1), "1.5");
    EXPECT_EQ(EscreverDecimal(1.5, 'g', 7), "1.5");

    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    std::filesystem::remove_all(pasta);
}

}  // namespace
}  // namespace quizarno::comum
