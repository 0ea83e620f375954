// strtod_l and newlocale are POSIX 2008 and GNU extensions that the C++ headers do not always declare.
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif

#include "comum/decimal.h"

#include <locale.h>
#include <stdlib.h>

#include <array>
#include <cstdio>

namespace quizarno::comum {
namespace {

constexpr bool EhDigito(char c) {
    return c >= '0' && c <= '9';
}

// The C locale, made once: strtod_l and snprintf read it instead of the program's locale.
locale_t LocaleC() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Runs snprintf with the C locale as this thread's locale, then puts the previous one back.
class ComLocaleC {
  public:
    ComLocaleC() : anterior_(uselocale(LocaleC())) {}
    ~ComLocaleC() { uselocale(anterior_); }
    ComLocaleC(const ComLocaleC&) = delete;
    ComLocaleC& operator=(const ComLocaleC&) = delete;

  private:
    locale_t anterior_;
};

}  // namespace

std::optional<DecimalLido> LerDecimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-')
        ++i;
    std::size_t digitos = 0;
    while (i < s.size() && EhDigito(s[i])) {
        ++i;
        ++digitos;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && EhDigito(s[i])) {
            ++i;
            ++digitos;
        }
    }
    if (digitos == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && EhDigito(s[j])) {
            while (j < s.size() && EhDigito(s[j]))
                ++j;
            i = j;
        }
    }
    // strtod_l reads up to a terminating zero; the number is copied out of the view.
    const std::string numero(s.substr(0, i));
    return DecimalLido{strtod_l(numero.c_str(), nullptr, LocaleC()), i};
}

std::string EscreverDecimal(double valor, char formato, int digitos) {
    std::array<char, 400> buf{};  // %f of the largest double takes 309 digits before the point
    const ComLocaleC c;
    std::snprintf(buf.data(), buf.size(), formato == 'f' ? "%.*f" : "%.*g", digitos, valor);
    return buf.data();
}

}  // namespace quizarno::comum
