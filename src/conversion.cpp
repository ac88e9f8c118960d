// How the package reads a number, in any of its functions:
//   '  42' -> 42     '+7' -> 7      '12abc' -> 12    'abc' -> 0
//   '-1'   -> 4294967295 (two's complement)
//   '0x1f' in base 16 -> 31;  '4294967296' -> 4294967295, with overflow
// Character classes are fixed, whatever the locale or code page.
#include "zepok.h"

namespace zepok {

namespace {

constexpr unsigned char no_value = 0xFF;

// Digit values: 0-9, then letters 10-35 in either case; all else none.
constexpr std::array<unsigned char, 256> digit_values = [] {
    std::array<unsigned char, 256> table{};
    for (auto& entry : table) entry = no_value;
    for (unsigned c = 0; c < 10; ++c) table['0' + c] = static_cast<unsigned char>(c);
    for (unsigned c = 0; c < 26; ++c) {
        table['A' + c] = static_cast<unsigned char>(10 + c);
        table['a' + c] = static_cast<unsigned char>(10 + c);
    }
    return table;
}();

constexpr unsigned digit_value(char c) noexcept {
    return digit_values[static_cast<unsigned char>(c)];
}

constexpr bool is_space(char c) noexcept {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

conversion convert_argument(std::string_view text, unsigned base) noexcept {
    std::size_t at = 0;
    const std::size_t end = text.size();
    while (at < end && is_space(text[at])) ++at;

    bool negative = false;
    if (at < end && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    // "0x" is a prefix only when a hex digit follows; in "0xg" the 0 is the
    // number and the x ends it.
    if (base == 16 && end - at >= 3 && text[at] == '0' && (text[at + 1] | 0x20) == 'x' &&
        digit_value(text[at + 2]) < 16)
        at += 2;

    const std::uint32_t limit_quotient = all_ones / base;
    const std::uint32_t limit_remainder = all_ones % base;
    std::uint32_t value = 0;
    bool overflowed = false;
    for (; at < end; ++at) {
        const unsigned digit = digit_value(text[at]);
        if (digit >= base) break;
        if (value > limit_quotient || (value == limit_quotient && digit > limit_remainder)) {
            // Keep reading so that the whole number is consumed; the value
            // saturates below whatever the sign.
            overflowed = true;
            value = 0;
        } else {
            value = value * base + digit;
        }
    }
    if (overflowed) return {all_ones, true};
    return {negative ? 0u - value : value, false};
}

}  // namespace zepok
