#include "arquivo/gravacao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace quizarno::arquivo {
namespace {

namespace fs = std::filesystem;

std::string Ler(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class GravarAtomicamenteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pasta_ = fs::temp_directory_path() / ("quizarno-gravacao-" + std::to_string(::getpid()));
        fs::create_directories(pasta_);
    }
    void TearDown() override {
        fs::permissions(pasta_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(pasta_);
    }
    fs::path pasta_;
};

TEST_F(GravarAtomicamenteTest, WritesAndReplacesAnExistingFile) {
    const fs::path alvo = pasta_ / "quiz.xml";
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "antigo"));
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "<quiz>\r\n</quiz>\r\n"));
    EXPECT_EQ(Ler(alvo), "<quiz>\r\n</quiz>\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 1);
}

TEST_F(GravarAtomicamenteTest, MissingFolderIsReportedAndNothingIsWritten) {
    const auto erro = GravarAtomicamente((pasta_ / "nao-existe" / "quiz.xml").string(), "x");
    ASSERT_TRUE(erro);
    EXPECT_NE(erro->find("quiz.xml"), std::string::npos);
}

TEST_F(GravarAtomicamenteTest, FailedSaveKeepsTheExistingFileIntact) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const fs::path alvo = pasta_ / "quiz.xml";
    ASSERT_FALSE(GravarAtomicamente(alvo.string(), "original"));
    fs::permissions(pasta_, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(GravarAtomicamente(alvo.string(), "novo"));
    EXPECT_EQ(Ler(alvo), "original");
}

TEST_F(GravarAtomicamenteTest, DirectoryAsTargetIsRefused) {
    EXPECT_TRUE(GravarAtomicamente(pasta_.string(), "x"));
}

}  // namespace
}  // namespace quizarno::arquivo
