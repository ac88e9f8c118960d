// How convert_argument reads a number: the definition behind its
// declaration in zepok.h, private to the library. Included by the code
// that reads numbers and by the tests of the reading.
//
// An argument that is nothing but digits, up to sixteen of them (the usual
// one), is read a machine word at a time with no loop: eight characters are
// checked to be digits of the base with a few operations on the whole word,
// and turned into their value with three multiplies. Everything else
// (blanks, a sign, "0x", a character that ends the number, more than
// sixteen digits) takes one general path, out of line, which still reads
// eight digits at a time while eight are there.
//
// Worth it, counted through regina: against a reader of one digit a turn,
// a long argument costs far fewer instructions, and one of one to three
// digits a few more (doc/performance.md, "Why the code is shaped so").
#ifndef ZEPOK_NUMBER_READING_H
#define ZEPOK_NUMBER_READING_H

#include "byte_order.h"
#include "zepok.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zepok {

namespace detail {

// Up to eight characters from `at` in one word, the first in the lowest
// byte, the bytes after the last one 0. Fewer than eight are read with two
// loads that overlap where the length is no power of two.
inline std::uint64_t load_up_to_eight(const char* at, std::size_t length) noexcept {
    if (length == 8) return load_low_first<std::uint64_t>(at);
    if (length >= 4)
        return load_low_first<std::uint32_t>(at) |
               std::uint64_t{load_low_first<std::uint32_t>(at + length - 4)} << (8 * (length - 4));
    if (length >= 2)
        return load_low_first<std::uint16_t>(at) |
               std::uint64_t{load_low_first<std::uint16_t>(at + length - 2)} << (8 * (length - 2));
    return length == 1 ? static_cast<unsigned char>(*at) : 0;
}

inline std::uint64_t load_eight(const char* at) noexcept { return load_low_first<std::uint64_t>(at); }

// 0x80 in every byte of the word that lies in [low, high], both below 128;
// 0 in every other byte, those from 128 up included.
constexpr std::uint64_t bytes_between(std::uint64_t word, unsigned low, unsigned high) noexcept {
    const std::uint64_t ascii = word & (0x7F * every_byte);
    return (ascii + (128 - low) * every_byte) & ~(ascii + (127 - high) * every_byte) & ~word & (0x80 * every_byte);
}

// Whether every byte of the word is below the base (at most 16): bit 7
// stays clear in the byte and in the byte plus 128 - base. A byte from 128
// up carries into the next one, but fails itself.
template <unsigned base>
constexpr bool every_byte_below_base(std::uint64_t word) noexcept {
    return ((word | (word + (128 - base) * every_byte)) & 0x80 * every_byte) == 0;
}

constexpr bool is_space(char c) noexcept {
    return c == ' ' || static_cast<unsigned char>(static_cast<unsigned char>(c) - '\t') <= '\r' - '\t';
}

// The value of c as a digit of the base, or at least the base when it is
// none: 0-9, then letters 10-15 in either case.
template <unsigned base>
constexpr unsigned digit_of(char c) noexcept {
    const unsigned code = static_cast<unsigned char>(c);
    if constexpr (base <= 10) {
        return code - '0';
    } else {
        if (code - '0' < 10) return code - '0';
        const unsigned letter = (code | 0x20) - 'a';
        return letter < 6 ? letter + 10 : base;
    }
}

// Turns the eight characters of the word into their digit numbers in the
// base, the first in the lowest byte; false where any is no digit of it.
template <unsigned base>
constexpr bool to_digit_numbers(std::uint64_t& word) noexcept {
    if constexpr (base <= 10) {
        // A character below "0" borrows from the next one, but fails itself.
        word -= '0' * every_byte;
        return every_byte_below_base<base>(word);
    } else {
        const bool all = (bytes_between(word, '0', '9') | bytes_between(word | 0x20 * every_byte, 'a', 'f')) ==
                         0x80 * every_byte;
        // The low four bits, plus 9 for the letters (bit 6 set).
        word = (word & 0x0F * every_byte) + (word >> 6 & every_byte) * 9;
        return all;
    }
}

// The value of eight digit numbers of the base, the first in the lowest
// byte: three multiplies fold them pairwise, each step in every lane of the
// word at once.
template <unsigned base>
constexpr std::uint32_t eight_digit_value(std::uint64_t numbers) noexcept {
    numbers = (numbers * (base * 256 + 1)) >> 8 & 0x00FF00FF00FF00FFu;            // pairs
    numbers = (numbers * (base * base * 65536 + 1)) >> 16 & 0x0000FFFF0000FFFFu;  // fours
    return static_cast<std::uint32_t>((numbers * (std::uint64_t{base} * base * base * base << 32 | 1)) >> 32);
}

template <unsigned base>
inline constexpr std::uint64_t eighth_power = std::uint64_t{base} * base * base * base * base * base * base * base;

// One to eight characters that are all digits, read at once as the last
// digits of an eight-digit number whose others are 0; false, with nothing
// read, where any character is no digit.
template <unsigned base>
inline bool read_up_to_eight_digits(const char* at, std::size_t length, std::uint32_t& value) noexcept {
    std::uint64_t word = load_up_to_eight(at, length);
    const std::size_t shift = 8 * ((8 - length) & 7);  // 0 to 56 for a length of 1 to 8
    bool all;
    if constexpr (base <= 10) {
        // The bytes after the text, and their borrows, are shifted out.
        word = (word - '0' * every_byte) << shift;
        all = every_byte_below_base<base>(word);
    } else {
        word = word << shift | ('0' * every_byte & ((std::uint64_t{1} << shift) - 1));
        all = to_digit_numbers<base>(word);
    }
    if (!all) return false;
    value = eight_digit_value<base>(word);
    return true;
}

// Nine to sixteen characters that are all digits, read at once as two
// words that overlap; false, with nothing read, where any is no digit.
template <unsigned base>
inline bool read_nine_to_sixteen_digits(const char* at, std::size_t length, std::uint64_t& value) noexcept {
    std::uint64_t first = load_eight(at);
    std::uint64_t last = load_eight(at + length - 8);
    if (!to_digit_numbers<base>(first) || !to_digit_numbers<base>(last)) return false;
    // Of `first`, only the digits before those of `last` count: the shift
    // makes them the low digits of an eight-digit number.
    value = eight_digit_value<base>(first << (8 * (16 - length))) * eighth_power<base> + eight_digit_value<base>(last);
    return true;
}

// The digits from `at` on, eight at a time while eight are there, then one
// at a time. At most seven follow the last eight, so the value is exact in
// 64 bits and one test at the end tells an overflow. The digits after an
// overflow cannot change the result, which saturates whatever the sign.
template <unsigned base>
inline argument_value convert_digits(const char* at, const char* end, bool negative) noexcept {
    std::uint64_t value = 0;
    for (std::uint64_t numbers; end - at >= 8 && to_digit_numbers<base>(numbers = load_eight(at)); at += 8) {
        value = value * eighth_power<base> + eight_digit_value<base>(numbers);
        if (value > all_ones) return argument_value::overflow();
    }
    for (unsigned digit; at < end && (digit = digit_of<base>(*at)) < base; ++at) value = value * base + digit;
    if (value > all_ones) return argument_value::overflow();
    const auto magnitude = static_cast<std::uint32_t>(value);
    return argument_value::of(negative ? 0u - magnitude : magnitude);
}

// Any text at all: whitespace, a sign, "0x" in base 16 when a hex digit
// follows, then digits until the first character that is none. Out of line:
// the usual argument never comes here.
template <unsigned base>
[[gnu::noinline]] argument_value convert_any_text(std::string_view text) noexcept {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end && is_space(*at)) ++at;
    bool negative = false;
    if (at < end && (*at == '-' || *at == '+')) {
        negative = *at == '-';
        ++at;
    }
    // "0x" is a prefix only when a hex digit follows; in "0xg" the 0 is the
    // number and the x ends it.
    if (base == 16 && end - at >= 3 && at[0] == '0' && (at[1] | 0x20) == 'x' && digit_of<16>(at[2]) < 16) at += 2;
    return convert_digits<base>(at, end, negative);
}

}  // namespace detail

// Inlined into every caller: a call would cost as much as reading a short
// number.
template <unsigned base>
[[gnu::always_inline]] inline argument_value convert_argument(std::string_view text) noexcept {
    static_assert(base == 2 || base == 8 || base == 10 || base == 16);
    // The usual argument is nothing but digits, up to sixteen of them: read
    // at once, with no loop.
    if (!text.empty() && text.size() <= 8) {
        std::uint32_t value;
        if (detail::read_up_to_eight_digits<base>(text.data(), text.size(), value)) return argument_value::of(value);
    } else if (text.size() > 8 && text.size() <= 16) {
        std::uint64_t value;
        if (detail::read_nine_to_sixteen_digits<base>(text.data(), text.size(), value))
            return argument_value::saturated(value);
    }
    return detail::convert_any_text<base>(text);
}

}  // namespace zepok

#endif
