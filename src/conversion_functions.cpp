// The conversion functions: a tagged number in, its digits out, in the
// base that the function's entry point gives convert_call. The first
// character is always the tag: b, o, d, h (lower case) name base 2, 8, 10,
// 16; any other character means decimal.
//   num2hex('d255') -> 'FF'      num2dec('hff') -> '255'
//   num2dec('255')  -> '55'      (the 2 is the tag)
//   num2hex('hFFFFFFFF') -> '>FFFFFFFE'
#include "number_reading.h"
#include "result_writing.h"
#include "zepok.h"

namespace zepok {

namespace {

// Only this many characters after the tag are read.
constexpr std::size_t digit_text_limit = 32;

// The value of the digits after the tag, in the base that the tag names.
[[gnu::always_inline]] inline std::uint32_t read_tagged(std::string_view argument) noexcept {
    if (argument.empty()) return 0;
    const std::string_view digits = argument.substr(1, digit_text_limit);
    switch (argument.front()) {
        case 'b': return convert_argument<2>(digits).value();
        case 'o': return convert_argument<8>(digits).value();
        case 'h': return convert_argument<16>(digits).value();
        default: return convert_argument<10>(digits).value();
    }
}

// The shared frame of the conversion functions. A missing argument is refused as
// REXX refuses a missing required argument. The all-ones value cannot be
// told apart from an overflow, so it is shown marked, with the digits of
// one less.
template <unsigned output_base>
APIRET convert_call(ULONG argc, const RXSTRING* argv, RXSTRING& result) noexcept {
    if (argc < 1 || omitted(argv[0])) return invalid_call;
    const std::uint32_t value = read_tagged(text_of(argv[0]));
    const bool marked = value == all_ones;
    return write_result<output_base>(result, marked, marked ? all_ones - 1 : value);
}

}  // namespace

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
