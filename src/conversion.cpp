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

// The digits of one base, read with the base known at compile time so that
// the limit test is a compare against a constant. A value that would pass
// all_ones overflows; the remaining digits cannot change the result, which
// saturates whatever the sign, so reading stops there.
template <unsigned base>
conversion convert_digits(const char* at, const char* end, bool negative) noexcept {
    std::uint32_t value = 0;
    for (; at < end; ++at) {
        const unsigned digit = base <= 10 ? static_cast<unsigned char>(*at - '0') : digit_value(*at);
        if (digit >= base) break;
        const std::uint64_t next = std::uint64_t{value} * base + digit;
        if (next > all_ones) return {all_ones, true};
        value = static_cast<std::uint32_t>(next);
    }
    return {negative ? 0u - value : value, false};
}

}  // namespace

conversion convert_argument(std::string_view text, unsigned base) noexcept {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end && is_space(*at)) ++at;

    bool negative = false;
    if (at < end && (*at == '-' || *at == '+')) {
        negative = *at == '-';
        ++at;
    }
    switch (base) {
        case 2: return convert_digits<2>(at, end, negative);
        case 8: return convert_digits<8>(at, end, negative);
        case 16:
            // "0x" is a prefix only when a hex digit follows; in "0xg" the 0
            // is the number and the x ends it.
            if (end - at >= 3 && at[0] == '0' && (at[1] | 0x20) == 'x' && digit_value(at[2]) < 16) at += 2;
            return convert_digits<16>(at, end, negative);
        default: return convert_digits<10>(at, end, negative);
    }
}

}  // namespace zepok
