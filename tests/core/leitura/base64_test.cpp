// Base64 both ways: the standard vectors, and any bytes back as they were.
#include "leitura/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace quizarno::leitura {
namespace {

// The cases grow one byte at a time, so the input length modulo three takes each value: a
// remainder of one ends in "==", of two in "=", and none goes without padding. "foob" is the full
// group "Zm9v" plus "Yg==" for its lone last byte.
TEST(Base64, EncodesTheStandardVectorsWithPadding) {
    const std::pair<const char*, const char*> casos[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, base64] : casos)
        EXPECT_EQ(ParaBase64(bytes), base64) << bytes;
}

TEST(Base64, EveryByteComesBackAsItWas) {
    // 769 bytes. As 7 is odd, multiplying by it modulo 256 reaches the 256 byte values in each run
    // of 256, zero included. The lengths below leave remainders of 0, 1 and 2 after division by
    // three, so both paddings are decoded too.
    std::string bytes;
    for (int i = 0; i < 256 * 3 + 1; ++i)
        bytes += static_cast<char>((i * 7) & 0xFF);
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{255}, bytes.size()})
        EXPECT_EQ(DeBase64(ParaBase64(bytes.substr(0, n))), bytes.substr(0, n)) << n;
}

}  // namespace
}  // namespace quizarno::leitura
