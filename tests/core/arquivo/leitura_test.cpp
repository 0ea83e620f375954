/*
 * Checks reading a whole file by path (LerBytes) and from an open descriptor (LerDescritor). Both
 * give a Lido that holds either the bytes or an error text, so a refused read has no bytes while
 * an empty file has an empty string. The cases cover sources whose size is known, wrong or absent,
 * and the fixture's Escrever makes input files in a folder that TearDown removes.
 */
#include "arquivo/leitura.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace quizarno::arquivo {
namespace {

namespace fs = std::filesystem;

class LeituraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pasta_ = fs::temp_directory_path() / ("quizarno-leitura-" + std::to_string(::getpid()));
        fs::create_directories(pasta_);
    }
    void TearDown() override { fs::remove_all(pasta_); }

    fs::path Escrever(const std::string& nome, const std::string& bytes) {
        const fs::path p = pasta_ / nome;
        // The unnamed stream is destroyed at the end of the statement, so the bytes are flushed
        // before the path is handed back.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    fs::path pasta_;
};

TEST_F(LeituraTest, ReadsEveryByteOfAFile) {
    // 3 MiB in which all 256 byte values occur, NUL, CR and LF included. The added i / 256 shifts
    // the pattern from one 256-byte block to the next (byte 0 is 0, byte 256 is 1), so swapped
    // neighbours would show.
    std::string bytes(3 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 256);
    const Lido lido = LerBytes(Escrever("banco.txt", bytes).string());
    ASSERT_TRUE(lido.bytes) << lido.erro;
    EXPECT_EQ(*lido.bytes, bytes);
    EXPECT_EQ(LerBytes(Escrever("vazio.txt", "").string()).bytes, std::string());
}

// Standard input redirected from a file that was partly read already gives the rest.
TEST_F(LeituraTest, DescriptorGivesWhatIsLeftOfAFile) {
    const int fd = ::open(Escrever("banco.txt", "cabecalho\nresto").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // "cabecalho" and its line feed take 10 bytes, so reading starts at "resto".
    ASSERT_EQ(::lseek(fd, 10, SEEK_SET), 10);
    const Lido lido = LerDescritor(fd, "a entrada padrão");
    ::close(fd);
    EXPECT_EQ(lido.bytes, "resto");
}

// A pipe has no size: the buffer grows as the bytes come, well past its first block.
TEST_F(LeituraTest, DescriptorReadsAPipeToItsEnd) {
    int canos[2];
    ASSERT_EQ(::pipe(canos), 0);
    std::string bytes;
    for (int i = 0; bytes.size() < (5u << 20) + 3; ++i)
        bytes += "linha " + std::to_string(i) + "\r\n";
    // A pipe holds far less than 5 MiB, so writing first and reading later would block for good.
    // Closing the write end is what tells the reader that the text is over.
    std::thread escritor([&] {
        std::size_t feito = 0;
        while (feito < bytes.size()) {
            const ssize_t n = ::write(canos[1], bytes.data() + feito, bytes.size() - feito);
            if (n <= 0)
                break;
            feito += static_cast<std::size_t>(n);
        }
        ::close(canos[1]);
    });
    const Lido lido = LerDescritor(canos[0], "a entrada padrão");
    // Joined before the assertions: leaving the test with a joinable thread would end the program.
    escritor.join();
    ::close(canos[0]);
    ASSERT_TRUE(lido.bytes) << lido.erro;
    EXPECT_EQ(*lido.bytes, bytes);
}

// The files of /proc say they are empty and are not: the reader goes on to their end.
TEST_F(LeituraTest, FileLongerThanItsSizeIsReadToItsEnd) {
    const Lido lido = LerBytes("/proc/self/status");
    ASSERT_TRUE(lido.bytes) << lido.erro;
    EXPECT_NE(lido.bytes->find("Name:"), std::string::npos);
    EXPECT_NE(lido.bytes->find("VmRSS:"), std::string::npos);
}

// A sparse file takes no disk space, and the refusal comes from its size alone: it is never read.
TEST_F(LeituraTest, FileLargerThanTheLimitIsRefusedBeforeItIsRead) {
    const fs::path grande = pasta_ / "grande.txt";
    std::ofstream(grande).close();
    // One byte past the limit: 1,073,741,824 + 1, the figure the message shows with dots between
    // the thousands.
    fs::resize_file(grande, kTamanhoMaximo + 1);
    const Lido lido = LerBytes(grande.string());
    EXPECT_FALSE(lido.bytes);
    EXPECT_EQ(lido.erro, "não foi possível ler o arquivo \"" + grande.string() +
                             "\": tem 1.073.741.825 bytes, mais que o limite de 1 GiB");

    const int fd = ::open(grande.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const Lido entrada = LerDescritor(fd, "a entrada padrão");
    ::close(fd);
    EXPECT_EQ(entrada.erro,
              "não foi possível ler a entrada padrão: tem 1.073.741.825 bytes, mais que o "
              "limite de 1 GiB");
}

TEST_F(LeituraTest, WhatCannotBeReadIsToldWithItsCause) {
    const Lido pasta = LerBytes(pasta_.string());
    EXPECT_FALSE(pasta.bytes);
    EXPECT_EQ(pasta.erro, "não foi possível ler o arquivo \"" + pasta_.string() + "\": é uma pasta");
    const Lido ausente = LerBytes((pasta_ / "nao-existe.txt").string());
    EXPECT_FALSE(ausente.bytes);
    EXPECT_NE(ausente.erro.find("o arquivo ou a pasta não existe"), std::string::npos) << ausente.erro;
}

}  // namespace
}  // namespace quizarno::arquivo
