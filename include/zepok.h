// ZEPOK: unsigned 32-bit number functions for REXX programs.
//
// The interpreter loads this library by the name "ZEPOK" and calls the
// functions declared below by their REXX names, for example
//   num2hex('d255')      -> 'FF'
//   numsub(3, 5)         -> '2'
//   num2dec('d-1')       -> '>4294967294'   (the all-ones value is marked)
//
// This header is the library's inside view: the exported entry points and
// the table that names them, the one way in which numbers are read
// (convert_argument) and the one door through which results leave
// (write_result, with render_digits).
#ifndef ZEPOK_H
#define ZEPOK_H

#define INCL_RXFUNC
#include <rexxsaa.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(_WIN32) || defined(__OS2__)
// The module-definition file in exports/ decides what is exported.
#define ZEPOK_EXPORT
#else
#define ZEPOK_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// Declared through the interpreter's own handler type, so the compiler
// checks every definition against the form the interpreter calls. The
// table below names each of them.
ZEPOK_EXPORT RexxFunctionHandler num2dec;
ZEPOK_EXPORT RexxFunctionHandler num2hex;
ZEPOK_EXPORT RexxFunctionHandler num2oct;
ZEPOK_EXPORT RexxFunctionHandler num2bin;
ZEPOK_EXPORT RexxFunctionHandler numinit;
ZEPOK_EXPORT RexxFunctionHandler numdrop;
ZEPOK_EXPORT RexxFunctionHandler numadd;
ZEPOK_EXPORT RexxFunctionHandler numsub;
ZEPOK_EXPORT RexxFunctionHandler numprod;
ZEPOK_EXPORT RexxFunctionHandler numdiv;
ZEPOK_EXPORT RexxFunctionHandler nummod;
ZEPOK_EXPORT RexxFunctionHandler numor;
ZEPOK_EXPORT RexxFunctionHandler numand;
ZEPOK_EXPORT RexxFunctionHandler numxor;
ZEPOK_EXPORT RexxFunctionHandler numshl;
ZEPOK_EXPORT RexxFunctionHandler numshr;
}

#if !defined(_WIN32) && !defined(__OS2__)
#include "oorexx_package.h"

extern "C" {
// Open Object Rexx's package entry (src/oorexx_package.cpp): the
// functions as classic routines, for ::requires 'ZEPOK' LIBRARY. Regina
// never asks for it; the Windows DLL has none.
ZEPOK_EXPORT const zepok::oorexx::package_entry<RexxFunctionHandler>* RexxGetPackage();
}
#endif

namespace zepok {

inline constexpr const char* library_name = "ZEPOK";

// The conversion functions take one tagged number; the two-operand
// functions two decimal ones; the registration functions none.
enum class function_kind { conversion, registration, two_operand };

struct package_function {
    const char* name;  // the REXX name, the exported symbol and the entry point registered
    RexxFunctionHandler* handler;
    function_kind kind;
};

// The functions, in the order in which numinit registers them and
// numdrop removes them.
inline constexpr package_function package_function_names[] = {
    {"num2dec", num2dec, function_kind::conversion},   {"num2hex", num2hex, function_kind::conversion},
    {"num2oct", num2oct, function_kind::conversion},   {"num2bin", num2bin, function_kind::conversion},
    {"numinit", numinit, function_kind::registration}, {"numdrop", numdrop, function_kind::registration},
    {"numadd", numadd, function_kind::two_operand},    {"numsub", numsub, function_kind::two_operand},
    {"numprod", numprod, function_kind::two_operand},  {"numdiv", numdiv, function_kind::two_operand},
    {"nummod", nummod, function_kind::two_operand},    {"numor", numor, function_kind::two_operand},
    {"numand", numand, function_kind::two_operand},    {"numxor", numxor, function_kind::two_operand},
    {"numshl", numshl, function_kind::two_operand},    {"numshr", numshr, function_kind::two_operand},
};

inline constexpr APIRET call_served = 0;
inline constexpr APIRET invalid_call = 40;  // REXX: incorrect call to routine

// The all-ones value: the error value of the two-operand functions and the
// value that the conversion functions show with the overflow marker.
inline constexpr std::uint32_t all_ones = 0xFFFFFFFFu;

// ">" followed by 32 binary digits, plus the terminating NUL.
inline constexpr std::size_t longest_result = 34;
static_assert(longest_result <= RXAUTOBUFLEN, "the interpreter's default result buffer holds every result");

// ---- Reading arguments -------------------------------------------------

// The interpreter's argument array is only ever read through these two:
// an omitted argument has strptr NULL, and a present one's text is bounded
// by its length, NUL or no NUL.
inline bool omitted(const RXSTRING& argument) noexcept { return argument.strptr == nullptr; }

inline std::string_view text_of(const RXSTRING& argument) noexcept {
    return {argument.strptr, static_cast<std::size_t>(argument.strlength)};
}

// A number's value together with the conversion error indicator, in one
// word: the value in the low 32 bits, the indicator in bit 32, so that a
// caller folds the indicators of its arguments with one "or". The flag
// belongs to the call that reads the number and never outlives it.
class argument_value {
public:
    static constexpr argument_value of(std::uint32_t value) noexcept { return argument_value{value}; }
    static constexpr argument_value overflow() noexcept { return argument_value{std::uint64_t{1} << 32 | all_ones}; }
    // An exact value, which overflows above all_ones.
    static constexpr argument_value checked(std::uint64_t value) noexcept {
        return value > all_ones ? overflow() : argument_value{value};
    }

    constexpr std::uint32_t value() const noexcept { return static_cast<std::uint32_t>(word_); }
    constexpr bool overflowed() const noexcept { return word_ >> 32 != 0; }
    friend constexpr bool either_overflowed(argument_value a, argument_value b) noexcept {
        return (a.word_ | b.word_) >> 32 != 0;
    }

private:
    constexpr explicit argument_value(std::uint64_t word) noexcept : word_(word) {}
    std::uint64_t word_;  // an overflow saturates: its value is all_ones
};

namespace detail {

inline constexpr std::uint64_t every_byte = 0x0101010101010101u;

// Words whose lowest byte stands first in memory, on any machine.
template <typename word_type>
constexpr word_type low_byte_first(word_type word) noexcept {
    if constexpr (std::endian::native == std::endian::little)
        return word;
    else if constexpr (sizeof word == 8)
        return __builtin_bswap64(word);
    else if constexpr (sizeof word == 4)
        return __builtin_bswap32(word);
    else
        return __builtin_bswap16(word);
}

template <typename word_type>
inline word_type load_low_first(const char* at) noexcept {
    word_type word;
    std::memcpy(&word, at, sizeof word);
    return low_byte_first(word);
}

template <typename word_type>
inline void store_low_first(char* at, word_type word) noexcept {
    word = low_byte_first(word);
    std::memcpy(at, &word, sizeof word);
}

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
constexpr bool below_base(std::uint64_t word) noexcept {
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
        return below_base<base>(word);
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
        all = below_base<base>(word);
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

// Text to value in base 2, 8, 10 or 16: leading whitespace, one optional
// sign, "0x" in base 16 when a hex digit follows, then digits until the
// first character that is none. Overflow saturates at all_ones, whatever
// the sign. Inlined into every caller: a call would cost as much as reading
// a short number.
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
            return argument_value::checked(value);
    }
    return detail::convert_any_text<base>(text);
}

// ---- Writing results ---------------------------------------------------

namespace detail {

template <unsigned base>
constexpr unsigned bits_per_digit = base == 2 ? 1 : base == 8 ? 3 : 4;

// 10^0 to 10^9, with 10^0 standing as 0 (see digit_count).
inline constexpr std::array<std::uint32_t, 10> powers_of_ten = {0,      10,      100,      1000,      10000,
                                                                100000, 1000000, 10000000, 100000000, 1000000000};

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
// costs ten of the benchmarked calls one or two instructions each.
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
        // number of that width, less one at most; one compare with a power
        // of ten settles it (10^0 stands as 0, and 0 is counted as 1, so
        // that both have one digit).
        const auto guess = static_cast<unsigned>(std::bit_width(value | 1)) * 1233 >> 12;
        return guess + (value >= detail::powers_of_ten[guess] ? 1 : 0);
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
        // own copied. Counted through regina, a loop that writes one digit
        // a turn instead adds 25 instructions a call to
        // num2hex('d4294967294'), 35 to num2oct and 199 to num2bin of the
        // same value; the binary table saves 16 a 32-digit call over
        // spreading each byte with a multiply.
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

// Writes the value's digits in the base, after the overflow marker ">" if
// `marked`, and a NUL into the result buffer, and sets its length: the text
// of printf's "%lu" or ">%lu" in base 10, of "%s" or ">%s" with the digit
// text in the others. The buffer's capacity is the result's strlength on
// entry; where that is too small, or strptr is NULL, the text goes into a
// block from RexxAllocateMemory, which the interpreter frees. Returns
// invalid_call, having written nothing, only when that allocation fails.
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
