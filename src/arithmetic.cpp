// The ten two-operand functions. Both arguments are decimal; results are
// unsigned 32-bit, written in decimal.
//   numadd(4294967295, 1) -> 0        numsub(3, 5)   -> 2
//   numdiv(7, 2) -> 3                 numshl(1, 100) -> 0
// An argument above 4294967295 makes numadd, numsub, numprod, numor,
// numand and numxor return 4294967295; numdiv and nummod return it for a
// zero divisor.
#include "reading.h"

#include <optional>

namespace zepok {

namespace {

using result_value = std::optional<std::uint32_t>;  // empty: the error value

// The absolute value of d read as a 32-bit two's-complement number, with
// 2^31 standing for itself.
constexpr std::uint32_t absolute(std::uint32_t d) noexcept { return d < 0x80000000u ? d : 0u - d; }

// Shifts of 32 and more leave nothing; C++ does not define them.
constexpr std::uint32_t capped_shift(std::uint32_t n) noexcept { return n > 32 ? 32 : n; }

constexpr result_value add(std::uint32_t a, std::uint32_t b) noexcept { return a + b; }
constexpr result_value subtract(std::uint32_t a, std::uint32_t b) noexcept { return absolute(a - b); }
constexpr result_value multiply(std::uint32_t a, std::uint32_t b) noexcept { return a * b; }
constexpr result_value divide(std::uint32_t a, std::uint32_t b) noexcept {
    if (b == 0) return std::nullopt;
    return a / b;
}
constexpr result_value modulo(std::uint32_t a, std::uint32_t b) noexcept {
    if (b == 0) return std::nullopt;
    return a % b;
}
constexpr result_value bit_or(std::uint32_t a, std::uint32_t b) noexcept { return a | b; }
constexpr result_value bit_and(std::uint32_t a, std::uint32_t b) noexcept { return a & b; }
constexpr result_value bit_xor(std::uint32_t a, std::uint32_t b) noexcept { return a ^ b; }
constexpr result_value shift_left(std::uint32_t a, std::uint32_t b) noexcept {
    const std::uint32_t n = capped_shift(b);
    return n == 32 ? 0 : a << n;
}
// Like numsub, it reports an absolute value: only a shift of 0 can leave
// the top bit set, so 4294967295 shifted by 0 gives 1.
constexpr result_value shift_right(std::uint32_t a, std::uint32_t b) noexcept {
    const std::uint32_t n = capped_shift(b);
    return absolute(n == 32 ? 0 : a >> n);
}

enum class overflow_rule { gives_error_value, computes_saturated };

// The common frame: two decimal arguments (more are ignored), one
// operation, the overflow rule, one decimal result.
template <result_value (*operation)(std::uint32_t, std::uint32_t), overflow_rule rule>
APIRET two_operand_call(ULONG argc, const RXSTRING* argv, RXSTRING& result) noexcept {
    if (argc < 2) return invalid_call;
    const argument first = read_argument(argc, argv, 0);
    const argument second = read_argument(argc, argv, 1);
    if (!first.present || !second.present) return invalid_call;

    const conversion a = reading::convert_in_base<10>(first.text);
    const conversion b = reading::convert_in_base<10>(second.text);
    const bool overflowed = a.overflowed || b.overflowed;

    result_value r = operation(a.value, b.value);
    if (rule == overflow_rule::gives_error_value && overflowed) r.reset();
    return write_result(result, plain_number, r.value_or(all_ones));
}

}  // namespace

}  // namespace zepok

namespace {
using zepok::overflow_rule;
}

extern "C" {

APIRET APIENTRY numadd(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::add, overflow_rule::gives_error_value>(argc, argv, *result);
}

APIRET APIENTRY numsub(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::subtract, overflow_rule::gives_error_value>(argc, argv, *result);
}

APIRET APIENTRY numprod(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::multiply, overflow_rule::gives_error_value>(argc, argv, *result);
}

APIRET APIENTRY numdiv(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::divide, overflow_rule::computes_saturated>(argc, argv, *result);
}

APIRET APIENTRY nummod(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::modulo, overflow_rule::computes_saturated>(argc, argv, *result);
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
    return zepok::two_operand_call<zepok::shift_left, overflow_rule::computes_saturated>(argc, argv, *result);
}

APIRET APIENTRY numshr(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    return zepok::two_operand_call<zepok::shift_right, overflow_rule::computes_saturated>(argc, argv, *result);
}

}  // extern "C"
