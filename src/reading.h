// The reading of numbers behind convert_argument, with the base fixed at
// compile time, so that the functions that know their base (all ten
// two-operand functions read decimal) get it inlined: an ordinary
// argument such as '12' costs a few instructions a digit and no call.
#ifndef ZEPOK_READING_H
#define ZEPOK_READING_H

#include "zepok.h"

#include <bit>
#include <cstring>

namespace zepok::reading {

inline constexpr unsigned char no_value = 0xFF;

// Digit values: 0-9, then letters 10-35 in either case; all else none.
inline constexpr std::array<unsigned char, 256> digit_values = [] {
    std::array<unsigned char, 256> table{};
    for (auto& entry : table) entry = no_value;
    for (unsigned c = 0; c < 10; ++c) table['0' + c] = static_cast<unsigned char>(c);
    for (unsigned c = 0; c < 26; ++c) {
        table['A' + c] = static_cast<unsigned char>(10 + c);
        table['a' + c] = static_cast<unsigned char>(10 + c);
    }
    return table;
}();

constexpr unsigned digit_value(char c) noexcept { return digit_values[static_cast<unsigned char>(c)]; }

constexpr bool is_space(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The value of c as a digit of the base, or at least the base when it is
// none; up to base 10 no table is needed.
template <unsigned base>
constexpr unsigned digit_of(char c) noexcept {
    if constexpr (base <= 10)
        return static_cast<unsigned char>(c - '0');
    else
        return digit_value(c);
}

// How many digits of the base always fit in 32 bits: 32 binary, 10 octal,
// 9 decimal, 8 hexadecimal.
template <unsigned base>
constexpr std::size_t digits_that_fit = [] {
    std::size_t count = 0;
    for (std::uint64_t power = base; power <= std::uint64_t{all_ones} + 1; power *= base) ++count;
    return count;
}();

// Eight decimal digits at `at` read at once: one load, one test that all
// eight are digits, three multiplies that fold them pairwise. False, with
// nothing read into `value`, when any of the eight is no digit.
inline bool read_eight_digits(const char* at, std::uint32_t& value) noexcept {
    if constexpr (std::endian::native != std::endian::little) {
        return false;
    } else {
        std::uint64_t chunk;
        std::memcpy(&chunk, at, sizeof chunk);
        // Every byte is 0x30-0x3F, and stays below 0x40 after adding 6: "0"-"9".
        constexpr std::uint64_t high_nibbles = 0xF0F0F0F0F0F0F0F0u;
        constexpr std::uint64_t threes = 0x3030303030303030u;
        if ((chunk & high_nibbles) != threes || ((chunk + 0x0606060606060606u) & high_nibbles) != threes)
            return false;
        chunk = (chunk & 0x0F0F0F0F0F0F0F0Fu) * (10 * 256 + 1) >> 8;                 // pairs
        chunk = (chunk & 0x00FF00FF00FF00FFu) * (100 * 65536 + 1) >> 16;             // fours
        value = static_cast<std::uint32_t>((chunk & 0x0000FFFF0000FFFFu) * (10000 * (std::uint64_t{1} << 32) + 1) >> 32);
        return true;
    }
}

// The digits from `at` on. The first digits_that_fit need no overflow test.
// A value that would then pass all_ones overflows; the remaining digits
// cannot change the result, which saturates whatever the sign, so reading
// stops there.
template <unsigned base>
[[gnu::always_inline]] inline conversion convert_digits(const char* at, const char* end, bool negative) noexcept {
    std::uint32_t value = 0;
    const char* unchecked_end = at;
    if constexpr (base == 10) {
        if (end - at >= 8 && read_eight_digits(at, value)) at += 8;
    }
    const std::size_t left = static_cast<std::size_t>(end - unchecked_end);
    constexpr std::size_t fit = digits_that_fit<base>;
    unchecked_end += left < fit ? left : fit;
    for (; at < unchecked_end; ++at) {
        const unsigned digit = digit_of<base>(*at);
        if (digit >= base) return {negative ? 0u - value : value, false};
        value = value * base + digit;
    }
    for (; at < end; ++at) {
        const unsigned digit = digit_of<base>(*at);
        if (digit >= base) break;
        const std::uint64_t next = std::uint64_t{value} * base + digit;
        if (next > all_ones) return {all_ones, true};
        value = static_cast<std::uint32_t>(next);
    }
    return {negative ? 0u - value : value, false};
}

// convert_argument in one base. Inlined into every caller: the call would
// cost as much as reading a short number.
template <unsigned base>
[[gnu::always_inline]] inline conversion convert_in_base(std::string_view text) noexcept {
    const char* at = text.data();
    const char* const end = at + text.size();
    // Most arguments begin with a digit: no whitespace, sign or prefix.
    if (at < end && digit_of<base>(*at) < base && (base != 16 || *at != '0'))
        return convert_digits<base>(at, end, false);

    while (at < end && is_space(*at)) ++at;
    bool negative = false;
    if (at < end && (*at == '-' || *at == '+')) {
        negative = *at == '-';
        ++at;
    }
    // "0x" is a prefix only when a hex digit follows; in "0xg" the 0 is the
    // number and the x ends it.
    if (base == 16 && end - at >= 3 && at[0] == '0' && (at[1] | 0x20) == 'x' && digit_value(at[2]) < 16)
        at += 2;
    return convert_digits<base>(at, end, negative);
}

}  // namespace zepok::reading

#endif
