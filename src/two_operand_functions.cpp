// The two-operand functions: two decimal arguments (more are ignored), a
// decimal result, unsigned 32-bit arithmetic that wraps around.
//   numadd(4294967295, 1) -> 0        numsub(3, 5)   -> 2
//   numdiv(7, 2) -> 3                 numshl(1, 100) -> 0
// An argument above 4294967295 either gives the error value 4294967295 or
// takes 4294967295 in its place, as the overflow rule of the function's
// entry point says; a zero divisor gives the error value.
#include "number_reading.h"
#include "result_writing.h"
#include "zepok.h"

namespace zepok {

namespace {

// The size of d read as a 32-bit two's-complement number, with 2^31
// standing for itself.
constexpr std::uint32_t magnitude(std::uint32_t d) noexcept { return d < 0x80000000u ? d : 0u - d; }

constexpr std::uint32_t add(std::uint32_t a, std::uint32_t b) noexcept { return a + b; }
// How far apart a and b are, going the short way round: the magnitude of
// their difference, never the difference itself.
constexpr std::uint32_t distance(std::uint32_t a, std::uint32_t b) noexcept { return magnitude(a - b); }
constexpr std::uint32_t multiply(std::uint32_t a, std::uint32_t b) noexcept { return a * b; }
// A zero divisor gives the error value: nothing is divided by zero.
constexpr std::uint32_t divide(std::uint32_t a, std::uint32_t b) noexcept { return b == 0 ? all_ones : a / b; }
constexpr std::uint32_t modulo(std::uint32_t a, std::uint32_t b) noexcept { return b == 0 ? all_ones : a % b; }
constexpr std::uint32_t bit_or(std::uint32_t a, std::uint32_t b) noexcept { return a | b; }
constexpr std::uint32_t bit_and(std::uint32_t a, std::uint32_t b) noexcept { return a & b; }
constexpr std::uint32_t bit_xor(std::uint32_t a, std::uint32_t b) noexcept { return a ^ b; }
// Shifts of 32 and more leave nothing; C++ does not define them.
constexpr std::uint32_t shift_left(std::uint32_t a, std::uint32_t n) noexcept { return n >= 32 ? 0 : a << n; }
constexpr std::uint32_t shift_right(std::uint32_t a, std::uint32_t n) noexcept { return n >= 32 ? 0 : a >> n; }
// numshr reports the magnitude of the shifted value, as numsub does: only a
// shift of 0 can leave the top bit set, so 4294967295 shifted by 0 gives 1.
constexpr std::uint32_t shift_right_magnitude(std::uint32_t a, std::uint32_t n) noexcept {
    return magnitude(shift_right(a, n));
}

// What an overflowing argument does: the call gives the error value, or
// its indicator is ignored and the operation takes the saturated value,
// all_ones, in its place.
enum class overflow_rule { gives_error_value, ignores_indicator };

// The common frame: two decimal arguments (more are ignored), one
// operation, the overflow rule, one decimal result.
template <std::uint32_t (*operation)(std::uint32_t, std::uint32_t), overflow_rule rule>
APIRET two_operand_call(ULONG argc, const RXSTRING* argv, RXSTRING& result) noexcept {
    if (argc < 2 || omitted(argv[0]) || omitted(argv[1])) return invalid_call;
    const argument_value a = convert_argument<10>(text_of(argv[0]));
    const argument_value b = convert_argument<10>(text_of(argv[1]));
    std::uint32_t r = operation(a.value(), b.value());
    if (rule == overflow_rule::gives_error_value && either_overflowed(a, b)) r = all_ones;
    return write_result<10>(result, false, r);
}

}  // namespace

}  // namespace zepok

extern "C" {

using zepok::overflow_rule;

APIRET APIENTRY numadd(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::add, overflow_rule::gives_error_value>(argc, argv, *result);
}

APIRET APIENTRY numsub(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::distance, overflow_rule::gives_error_value>(argc, argv, *result);
}

APIRET APIENTRY numprod(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::multiply, overflow_rule::gives_error_value>(argc, argv, *result);
}

APIRET APIENTRY numdiv(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::divide, overflow_rule::ignores_indicator>(argc, argv, *result);
}

APIRET APIENTRY nummod(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::modulo, overflow_rule::ignores_indicator>(argc, argv, *result);
}

APIRET APIENTRY numor(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::bit_or, overflow_rule::gives_error_value>(argc, argv, *result);
}

APIRET APIENTRY numand(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::bit_and, overflow_rule::gives_error_value>(argc, argv, *result);
}

APIRET APIENTRY numxor(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::bit_xor, overflow_rule::gives_error_value>(argc, argv, *result);
}

APIRET APIENTRY numshl(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::shift_left, overflow_rule::ignores_indicator>(argc, argv, *result);
}

APIRET APIENTRY numshr(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::shift_right_magnitude, overflow_rule::ignores_indicator>(argc, argv, *result);
}

}  // extern "C"
