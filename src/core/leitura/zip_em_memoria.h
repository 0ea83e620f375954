#pragma once
// A zip written into memory from named parts: the packages that the tests, the benchmark and the fuzz
// target build without touching the disk.
#include <string>
#include <utility>
#include <vector>

namespace quizarno::leitura {

using Partes = std::vector<std::pair<std::string, std::string>>;  // (name, bytes), in this order

// The zip's bytes, each part deflated ("mimetype" stored, as a package wants it first and plain);
// empty when libzip fails.
std::string ZipEmMemoria(const Partes& partes);

}  // namespace quizarno::leitura
