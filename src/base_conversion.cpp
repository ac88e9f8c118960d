// num2dec, num2hex, num2oct, num2bin: a tagged number in, its digits out.
// The first character is always the tag: b, o, d, h (lower case) name
// base 2, 8, 10, 16; any other character means decimal.
//   num2hex('d255') -> 'FF'      num2dec('hff') -> '255'
//   num2dec('255')  -> '55'      (the 2 is the tag)
//   num2hex('hFFFFFFFF') -> '>FFFFFFFE'
#include "zepok.h"

#include <algorithm>
#include <bit>

namespace zepok {

namespace {

// Only this many characters after the tag are read.
constexpr std::size_t digit_text_limit = 32;

unsigned base_of_tag(char tag) noexcept {
    switch (tag) {
        case 'b': return 2;
        case 'o': return 8;
        case 'h': return 16;
        default: return 10;
    }
}

struct tagged_value {
    std::uint32_t value;
    bool marked;
};

// The all-ones value cannot be told apart from an overflow, so it is shown
// marked, with the digits of one less.
tagged_value read_tagged(std::string_view argument) noexcept {
    if (argument.empty()) return {0, false};
    const unsigned base = base_of_tag(argument.front());
    const std::string_view digits = argument.substr(1, digit_text_limit);
    const std::uint32_t value = convert_argument(digits, base).value;
    if (value == all_ones) return {all_ones - 1, true};
    return {value, false};
}

// The shared frame of the four functions; a missing argument is refused
// as REXX refuses a missing required argument.
template <unsigned output_base>
APIRET convert_call(ULONG argc, const RXSTRING* argv, RXSTRING& result) noexcept {
    const argument source = read_argument(argc, argv, 0);
    if (!source.present) return invalid_call;
    const tagged_value tagged = read_tagged(source.text);
    if constexpr (output_base == 10) {
        return write_result(result, tagged.marked ? marked_number : plain_number, tagged.value);
    } else {
        const digit_text digits = render_digits(tagged.value, output_base);
        return write_result(result, tagged.marked ? marked_digits : plain_digits, digits.view());
    }
}

}  // namespace

digit_text render_digits(std::uint32_t value, unsigned base) noexcept {
    const unsigned bits = base == 16 ? 4 : base == 8 ? 3 : 1;
    const std::uint32_t mask = base - 1;
    digit_text out;  // only the first `length` characters are written
    out.length = std::max<std::size_t>(1, (static_cast<unsigned>(std::bit_width(value)) + bits - 1) / bits);
    for (std::size_t at = out.length; at-- > 0;) {
        out.chars[at] = "0123456789ABCDEF"[value & mask];
        value >>= bits;
    }
    return out;
}

}  // namespace zepok

extern "C" {

APIRET APIENTRY num2dec(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::convert_call<10>(argc, argv, *result);
}

APIRET APIENTRY num2hex(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::convert_call<16>(argc, argv, *result);
}

APIRET APIENTRY num2oct(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::convert_call<8>(argc, argv, *result);
}

APIRET APIENTRY num2bin(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::convert_call<2>(argc, argv, *result);
}

}  // extern "C"
