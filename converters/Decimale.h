// The leading decimal number of a text as C's atoi reads it (blanks, an optional
// sign, digits), computed modulo 2^32 so that no input overflows: cast to a
// narrower unsigned type it gives the number modulo that type's range.
#pragma once

#include <cstdint>
#include <string_view>

namespace converters {

inline std::uint32_t decimaleIniziale(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negativo = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
    std::uint32_t v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = v * 10u + std::uint32_t(s[i] - '0');
    return negativo ? 0u - v : v;
}

}  // namespace converters
