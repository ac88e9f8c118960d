// How write_result writes a result: the definition behind its declaration
// in zepok.h, and the digit_count and render_digits that it writes with,
// private to the library. Included by the code that writes results and by
// the tests of the writing.
//
// Decimal digits are written two at a time from the back, those of a nine-
// or ten-digit number in independent groups of four; the digits of bases 2,
// 8 and 16 are made eight to a word (one word in base 16, two in base 8,
// four in base 2) and the value's own copied with at most two moves. The
// result goes straight into the interpreter's buffer, with no copy between.
//
// Worth it, counted through regina: against a writer of one digit a turn,
// a long result costs far fewer instructions, a ten-digit decimal one
// fewer, and one of one to three digits a few more (doc/performance.md,
// "Why the code is shaped so").
#ifndef ZEPOK_RESULT_WRITING_H
#define ZEPOK_RESULT_WRITING_H

#include "byte_order.h"
#include "zepok.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zepok {

namespace detail {

template <unsigned base>
constexpr unsigned bits_per_digit = base == 2 ? 1 : base == 8 ? 3 : 4;

// The smallest number with more than k decimal digits, for k from 0 to 9:
// 0, since every number has at least one, then 10^k.
inline constexpr std::array<std::uint32_t, 10> smallest_with_more_digits_than = {
    0, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// "00" to "99": decimal digits are written two at a time.
inline constexpr std::array<char, 200> digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The eight binary digits of every byte value, the first in the lowest byte.
inline constexpr std::array<std::uint64_t, 256> binary_bytes = [] {
    std::array<std::uint64_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte)
        for (unsigned bit = 0; bit < 8; ++bit)
            table[byte] |= std::uint64_t{'0' + (byte >> (7 - bit) & 1)} << (8 * bit);
    return table;
}();

// The eight lowest digits of `bits` bits each as the characters "0"-"9",
// "A"-"F", the first (the most significant) in the lowest byte. Binary
// ones come from the table; octal and hexadecimal ones from the value's
// halves, quarters and eighths spread out to lanes of their own, each
// number then turned into its character; for a value of at most `digits`
// digits, without the steps that would move nothing.
template <unsigned bits, unsigned digits = 8>
constexpr std::uint64_t eight_power_of_two_digits(std::uint32_t value) noexcept {
    if constexpr (bits == 1) {
        return binary_bytes[value & 0xFF];
    } else {
        std::uint64_t word = value & ((std::uint64_t{1} << (8 * bits)) - 1);
        if constexpr (digits > 4)
            word = (word | word << (32 - 4 * bits)) & ((std::uint64_t{1} << (4 * bits)) - 1) * 0x0000000100000001u;
        if constexpr (digits > 2)
            word = (word | word << (16 - 2 * bits)) & ((std::uint64_t{1} << (2 * bits)) - 1) * 0x0001000100010001u;
        word = (word | word << (8 - bits)) & ((1u << bits) - 1) * every_byte;
        word = __builtin_bswap64(word);
        if constexpr (bits == 4) word += ((word + 6 * every_byte) >> 4 & every_byte) * ('A' - '0' - 10);  // 10-15
        return word + '0' * every_byte;
    }
}

// Copies `length` characters, 1 to 32, with fixed-size moves that overlap
// where the length is no power of two: at most two moves and no call.
inline void copy_short(char* to, const char* from, std::size_t length) noexcept {
    if (length >= 16) {
        std::memcpy(to, from, 16);
        std::memcpy(to + length - 16, from + length - 16, 16);
    } else if (length >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + length - 8, from + length - 8, 8);
    } else if (length >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + length - 4, from + length - 4, 4);
    } else if (length >= 2) {
        std::memcpy(to, from, 2);
        std::memcpy(to + length - 2, from + length - 2, 2);
    } else {
        *to = *from;
    }
}

// The block of interpreter memory that replaces a result buffer too small
// for `length` characters and a NUL; NULL when the interpreter has none.
// Out of line, apart from the hot code: the interpreter's own buffer holds
// every result, so only a host that passes a smaller one or none comes here.
// Not marked cold: that changes how the compiler lays out the callers, and
// made some of the ordinary calls dearer (doc/performance.md).
[[gnu::noinline]] inline char* allocate_result(RXSTRING& result, std::size_t length) noexcept {
    char* block = static_cast<char*>(RexxAllocateMemory(static_cast<ULONG>(length + 1)));
    if (block != nullptr) result.strptr = block;
    return block;
}

}  // namespace detail

// How many digits the value has in base 2, 8, 10 or 16, at least one.
template <unsigned base>
constexpr std::size_t digit_count(std::uint32_t value) noexcept {
    if constexpr (base == 10) {
        // bit_width * 1233 / 4096 is the number of digits of the smallest
        // number of that width, less one at most; one compare settles
        // whether the value has more (0 is counted as 1, so that it has
        // one digit).
        const auto guess = static_cast<unsigned>(std::bit_width(value | 1)) * 1233 >> 12;
        return guess + (value >= detail::smallest_with_more_digits_than[guess] ? 1 : 0);
    } else {
        constexpr unsigned bits = detail::bits_per_digit<base>;
        return (static_cast<std::size_t>(std::bit_width(value | 1)) + bits - 1) / bits;
    }
}

// Writes the value's digit_count<base> digits in base 2, 8, 10 or 16,
// upper case, so that the last one ends just before `end`.
template <unsigned base>
[[gnu::always_inline]] inline void render_digits(std::uint32_t value, char* end) noexcept {
    static_assert(base == 2 || base == 8 || base == 10 || base == 16);
    if constexpr (base == 10) {
        // Two digits at a time from the back; the last eight of a nine- or
        // ten-digit number in two groups of four first, so that the
        // divisions do not all wait for one another.
        const auto pair = [](char* at, std::uint32_t two) { std::memcpy(at, detail::digit_pairs.data() + 2 * std::size_t{two}, 2); };
        if (value >= 100000000) {
            const std::uint32_t low = value % 100000000;
            value /= 100000000;
            const std::uint32_t upper_four = low / 10000;
            const std::uint32_t lower_four = low % 10000;
            pair(end - 8, upper_four / 100);
            pair(end - 6, upper_four % 100);
            pair(end - 4, lower_four / 100);
            pair(end - 2, lower_four % 100);
            end -= 8;
        }
        while (value >= 100) {
            end -= 2;
            pair(end, value % 100);
            value /= 100;
        }
        if (value >= 10)
            pair(end - 2, value);
        else
            end[-1] = static_cast<char>('0' + value);
    } else {
        // The digits of all 32 bits, eight to a word from the low end (one
        // word in base 16, two in base 8, four in base 2), then the value's
        // own copied. The table of binary bytes is cheaper than spreading
        // each byte with a multiply (doc/performance.md).
        constexpr unsigned bits = detail::bits_per_digit<base>;
        constexpr unsigned words = (32 + 8 * bits - 1) / (8 * bits);
        constexpr unsigned top_digits = (32 - 8 * bits * (words - 1) + bits - 1) / bits;  // 3 in base 8
        char digits[8 * words];
        for (unsigned word = 0; word + 1 < words; ++word)
            detail::store_low_first(digits + 8 * (words - 1 - word),
                                    detail::eight_power_of_two_digits<bits>(value >> (8 * bits * word)));
        detail::store_low_first(digits,
                                detail::eight_power_of_two_digits<bits, top_digits>(value >> (8 * bits * (words - 1))));
        const std::size_t count = digit_count<base>(value);
        detail::copy_short(end - count, digits + 8 * words - count, count);
    }
}

template <unsigned base>
[[gnu::always_inline]] inline APIRET write_result(RXSTRING& result, bool marked, std::uint32_t value) noexcept {
    const std::size_t length = (marked ? 1 : 0) + digit_count<base>(value);
    char* out = result.strptr;
    if (out == nullptr || result.strlength <= length) {
        out = detail::allocate_result(result, length);
        if (out == nullptr) return invalid_call;
    }
    out[0] = '>';  // where unmarked, the first digit takes its place
    render_digits<base>(value, out + length);
    out[length] = '\0';
    result.strlength = static_cast<ULONG>(length);
    return call_served;
}

}  // namespace zepok

#endif
