// num2dec, num2hex, num2oct, num2bin: a tagged number in, its digits out.
// The first character is always the tag: b, o, d, h (lower case) name
// base 2, 8, 10, 16; any other character means decimal.
//   num2hex('d255') -> 'FF'      num2dec('hff') -> '255'
//   num2dec('255')  -> '55'      (the 2 is the tag)
//   num2hex('hFFFFFFFF') -> '>FFFFFFFE'
#include "reading.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zepok {

namespace {

// Only this many characters after the tag are read.
constexpr std::size_t digit_text_limit = 32;

// The digits converted in the base that the tag names.
conversion convert_tagged(char tag, std::string_view digits) noexcept {
    switch (tag) {
        case 'b': return reading::convert_in_base<2>(digits);
        case 'o': return reading::convert_in_base<8>(digits);
        case 'h': return reading::convert_in_base<16>(digits);
        default: return reading::convert_in_base<10>(digits);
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
    const std::uint32_t value = convert_tagged(argument.front(), argument.substr(1, digit_text_limit)).value;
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

// The text of every group of `digits` digits of `bits` bits each, so
// that digits are written a group at a time: two hexadecimal or octal
// digits, or four binary ones.
template <unsigned bits, unsigned digits>
constexpr auto digit_groups = [] {
    constexpr std::size_t count = std::size_t{1} << (bits * digits);
    std::array<char, count * digits> table{};
    for (unsigned group = 0; group < count; ++group)
        for (unsigned d = 0; d < digits; ++d)
            table[group * digits + d] = "0123456789ABCDEF"[(group >> (bits * (digits - 1 - d))) & ((1u << bits) - 1)];
    return table;
}();

// The value's digits of `bits` bits each, written from the last one back,
// a group at a time while a whole group is left.
template <unsigned bits, unsigned group>
digit_text render_in_groups(std::uint32_t value) noexcept {
    digit_text out;  // only the first `length` characters are written
    out.length = std::max<std::size_t>(1, (static_cast<unsigned>(std::bit_width(value)) + bits - 1) / bits);
    std::size_t at = out.length;
    for (; at >= group; at -= group) {
        constexpr std::uint32_t mask = (1u << (bits * group)) - 1;
        std::memcpy(out.chars.data() + at - group, digit_groups<bits, group>.data() + (value & mask) * group, group);
        value >>= bits * group;
    }
    for (; at > 0; --at) {
        out.chars[at - 1] = "0123456789ABCDEF"[value & ((1u << bits) - 1)];
        value >>= bits;
    }
    return out;
}

}  // namespace

digit_text render_digits(std::uint32_t value, unsigned base) noexcept {
    switch (base) {
        case 16: return render_in_groups<4, 2>(value);
        case 8: return render_in_groups<3, 2>(value);
        default: return render_in_groups<1, 4>(value);
    }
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
