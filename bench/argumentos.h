/*
 * Splits a comma-separated option value into integers, which the import benchmark takes as its
 * question counts.
 */
#pragma once
// Reading the benchmarks' command lines.
#include <cstdlib>
#include <string>
#include <vector>

namespace quizarno::bench {

// "1000,10000" → {1000, 10000}.
inline std::vector<int> Numeros(const std::string& lista) {
    std::vector<int> r;
    for (std::size_t p = 0; p < lista.size();) {
        const std::size_t v = lista.find(',', p);
        // An empty item reads as 0: "5,,7" gives 5, 0, 7.
        r.push_back(std::atoi(lista.substr(p, v - p).c_str()));
        p = v == std::string::npos ? lista.size() : v + 1;
    }
    return r;
}

}  // namespace quizarno::bench
