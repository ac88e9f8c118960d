// Registration and the calling contract of the ZEPOK package.
//
// A REXX program makes the package known once and then calls its
// functions by name:
//   call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
//   call numinit          /* registers all sixteen functions */
//   say numadd(2, 3)      /* 5 */
//   call numdrop          /* removes all sixteen, numinit included */
#include "zepok.h"

#include <bit>
#include <cstring>

namespace zepok {

namespace {

// The characters of a result are copied with fixed-size moves that overlap
// where the length is not a power of two, so that up to 32 characters (the
// longest digit text) take at most two moves and no call; nothing beyond
// the text's end is read or written.
void copy_short(char* to, const char* from, std::size_t length) noexcept {
    if (length > 32) {
        std::memcpy(to, from, length);
    } else if (length >= 16) {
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
    } else if (length == 1) {
        *to = *from;
    }
}

// Where a result of this many characters (and its NUL) goes: the
// interpreter's buffer when it holds them, else a block of its memory.
char* result_space(RXSTRING& result, std::size_t length) noexcept {
    if (result.strptr != nullptr && result.strlength > length) return result.strptr;
    char* block = static_cast<char*>(RexxAllocateMemory(static_cast<ULONG>(length + 1)));
    if (block != nullptr) result.strptr = block;
    return block;
}

// "00" to "99": decimal digits are written two at a time.
constexpr std::array<char, 200> digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The number of decimal digits: bit_width * 1233 / 4096 is the number of
// digits of the smallest number of that width, less one at most; one
// compare with a power of ten settles it (10^0 stands as 0, so 0 has one).
std::size_t decimal_length(std::uint32_t value) noexcept {
    constexpr std::array<std::uint32_t, 10> powers = {0,      10,      100,      1000,      10000,
                                                      100000, 1000000, 10000000, 100000000, 1000000000};
    const auto guess = static_cast<std::size_t>(std::bit_width(value)) * 1233 >> 12;
    return guess + (value >= powers[guess] ? 1 : 0);
}

void write_pair(char* at, std::uint32_t pair) noexcept { std::memcpy(at, digit_pairs.data() + std::size_t{2} * pair, 2); }

// Writes the value's decimal digits so that the last one ends at `end`.
// The last eight of a ten-digit number are split into two groups of four
// first, so that the divisions do not all wait for one another.
void write_decimal(char* end, std::uint32_t value) noexcept {
    if (value >= 100000000) {
        const std::uint32_t low = value % 100000000;
        value /= 100000000;
        const std::uint32_t upper_four = low / 10000;
        const std::uint32_t lower_four = low % 10000;
        write_pair(end - 8, upper_four / 100);
        write_pair(end - 6, upper_four % 100);
        write_pair(end - 4, lower_four / 100);
        write_pair(end - 2, lower_four % 100);
        end -= 8;
    }
    while (value >= 100) {
        end -= 2;
        write_pair(end, value % 100);
        value /= 100;
    }
    if (value >= 10)
        write_pair(end - 2, value);
    else
        end[-1] = static_cast<char>('0' + value);
}

// The result text is the marker, if asked for, then `length` characters
// that `fill` writes at the address it is given, then a NUL.
template <typename fill_text>
APIRET store_result(RXSTRING& result, bool marked, std::size_t text_length, fill_text fill) noexcept {
    const std::size_t length = (marked ? 1 : 0) + text_length;
    char* buffer = result_space(result, length);
    if (buffer == nullptr) return invalid_call;
    if (marked) *buffer = '>';
    fill(buffer + (marked ? 1 : 0));
    buffer[length] = '\0';
    result.strlength = static_cast<ULONG>(length);
    return call_served;
}

}  // namespace

APIRET write_result(RXSTRING& result, number_format format, std::uint32_t value) noexcept {
    const std::size_t length = decimal_length(value);
    return store_result(result, format.marked, length,
                        [&](char* text) { write_decimal(text + length, value); });
}

APIRET write_result(RXSTRING& result, digits_format format, std::string_view digits) noexcept {
    return store_result(result, format.marked, digits.size(),
                        [&](char* text) { copy_short(text, digits.data(), digits.size()); });
}

}  // namespace zepok

extern "C" {

// Registration goes through the whole table whatever the interpreter
// answers: a name it refuses must not keep the others unregistered.
APIRET APIENTRY numinit(PCSZ, ULONG argc, PRXSTRING, PCSZ, PRXSTRING result) {
    if (argc != 0) return zepok::invalid_call;
    result->strlength = 0;
    for (const char* name : zepok::package_function_names)
        RexxRegisterFunctionDll(name, zepok::library_name, name);
    return zepok::call_served;
}

APIRET APIENTRY numdrop(PCSZ, ULONG argc, PRXSTRING, PCSZ, PRXSTRING result) {
    if (argc != 0) return zepok::invalid_call;
    result->strlength = 0;
    for (const char* name : zepok::package_function_names) RexxDeregisterFunction(name);
    return zepok::call_served;
}

}  // extern "C"
