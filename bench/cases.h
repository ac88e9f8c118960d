// The calls that the benchmarks time: each exported function with the
// arguments a REXX program passes it in a loop over records (short and
// full-width numbers, overflowing ones), next to a baseline that does the
// same parse, output and copy with the C++ standard library
// (std::from_chars, std::to_chars, memcpy).
#ifndef ZEPOK_BENCH_CASES_H
#define ZEPOK_BENCH_CASES_H

#include "call.h"
#include "zepok.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zepok_bench {

struct call_case {
    const char* function;           // the function's name in the package's table
    RexxFunctionHandler* baseline;  // the same work through the standard library
    std::vector<const char*> arguments;
    const char* expected;           // the package's result text
};

// ---- Baselines -----------------------------------------------------------

// A number out of range saturates, as the package's reading does.
inline std::uint32_t parse(const RXSTRING& argument, std::size_t skip, int base, bool& overflowed) noexcept {
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(argument.strptr + skip, argument.strptr + argument.strlength, value, base);
    if (error == std::errc::result_out_of_range) {
        overflowed = true;
        value = 0xFFFFFFFFu;
    }
    return value;
}

inline APIRET copy_out(RXSTRING& result, bool marked, std::uint32_t value, int base) noexcept {
    char digits[33];
    char* at = digits;
    if (marked) *at++ = '>';
    at = std::to_chars(at, digits + sizeof digits, value, base).ptr;
    const std::size_t length = static_cast<std::size_t>(at - digits);
    std::memcpy(result.strptr, digits, length);
    result.strptr[length] = '\0';
    result.strlength = length;
    return 0;
}

inline int base_of_tag(char tag) noexcept {
    return tag == 'b' ? 2 : tag == 'o' ? 8 : tag == 'h' ? 16 : 10;
}

// num2xxx through the standard library: the tag, one parse, the all-ones
// marker, one output in the requested base.
template <int output_base>
APIRET APIENTRY std_convert(PCSZ, ULONG, PRXSTRING argv, PCSZ, PRXSTRING result) {
    bool overflowed = false;
    std::uint32_t value = parse(argv[0], 1, base_of_tag(argv[0].strptr[0]), overflowed);
    const bool marked = value == zepok::all_ones;
    if (marked) --value;
    return copy_out(*result, marked, value, output_base);
}

// numxxx through the standard library: two decimal parses, the operation,
// the error value for an overflowing argument where the function gives it,
// one decimal output.
template <std::uint32_t (*operation)(std::uint32_t, std::uint32_t), bool gives_error_value = true>
APIRET APIENTRY std_two_operand(PCSZ, ULONG, PRXSTRING argv, PCSZ, PRXSTRING result) {
    bool overflowed = false;
    const std::uint32_t a = parse(argv[0], 0, 10, overflowed);
    const std::uint32_t b = parse(argv[1], 0, 10, overflowed);
    const std::uint32_t r = gives_error_value && overflowed ? 0xFFFFFFFFu : operation(a, b);
    return copy_out(*result, false, r, 10);
}

constexpr std::uint32_t absolute(std::uint32_t d) { return d < 0x80000000u ? d : 0u - d; }
constexpr std::uint32_t shift(std::uint32_t b) { return b > 32 ? 32 : b; }
constexpr std::uint32_t op_add(std::uint32_t a, std::uint32_t b) { return a + b; }
constexpr std::uint32_t op_sub(std::uint32_t a, std::uint32_t b) { return absolute(a - b); }
constexpr std::uint32_t op_prod(std::uint32_t a, std::uint32_t b) { return a * b; }
constexpr std::uint32_t op_div(std::uint32_t a, std::uint32_t b) { return b ? a / b : 0xFFFFFFFFu; }
constexpr std::uint32_t op_mod(std::uint32_t a, std::uint32_t b) { return b ? a % b : 0xFFFFFFFFu; }
constexpr std::uint32_t op_or(std::uint32_t a, std::uint32_t b) { return a | b; }
constexpr std::uint32_t op_and(std::uint32_t a, std::uint32_t b) { return a & b; }
constexpr std::uint32_t op_xor(std::uint32_t a, std::uint32_t b) { return a ^ b; }
constexpr std::uint32_t op_shl(std::uint32_t a, std::uint32_t b) {
    return shift(b) == 32 ? 0 : a << shift(b);
}
constexpr std::uint32_t op_shr(std::uint32_t a, std::uint32_t b) {
    return absolute(shift(b) == 32 ? 0 : a >> shift(b));
}

// numinit and numdrop have no standard-library counterpart.
inline APIRET APIENTRY no_baseline(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING) { return 0; }

// ---- The cases -------------------------------------------------------------

inline const std::vector<call_case>& call_cases() {
    static const std::vector<call_case> cases = {
        {"num2dec", std_convert<10>, {"hff"}, "255"},
        {"num2dec", std_convert<10>, {"hFFFFFFFE"}, "4294967294"},
        {"num2dec", std_convert<10>, {"d99999999999"}, ">4294967294"},
        {"num2hex", std_convert<16>, {"d255"}, "FF"},
        {"num2hex", std_convert<16>, {"d4294967294"}, "FFFFFFFE"},
        {"num2hex", std_convert<16>, {"hFFFFFFFF"}, ">FFFFFFFE"},
        {"num2oct", std_convert<8>, {"d511"}, "777"},
        {"num2oct", std_convert<8>, {"d4294967294"}, "37777777776"},
        {"num2bin", std_convert<2>, {"d5"}, "101"},
        {"num2bin", std_convert<2>, {"hFFFFFFFE"}, "11111111111111111111111111111110"},
        {"num2bin", std_convert<2>, {"o37777777776"}, "11111111111111111111111111111110"},
        {"num2hex", std_convert<16>,
         {"b11111111111111111111111111111110"}, "FFFFFFFE"},
        {"numadd", std_two_operand<op_add>, {"12", "30"}, "42"},
        {"numadd", std_two_operand<op_add>, {"4000000000", "294967295"}, "4294967295"},
        {"numadd", std_two_operand<op_add>, {"99999999999", "1"}, "4294967295"},
        {"numsub", std_two_operand<op_sub>, {"3", "5"}, "2"},
        {"numsub", std_two_operand<op_sub>, {"1", "4294967295"}, "2"},
        {"numprod", std_two_operand<op_prod>, {"65535", "65537"}, "4294967295"},
        {"numdiv", std_two_operand<op_div, false>, {"4294967294", "7"}, "613566756"},
        {"nummod", std_two_operand<op_mod, false>, {"4294967294", "1000"}, "294"},
        {"numor", std_two_operand<op_or>, {"3221225472", "12345"}, "3221237817"},
        {"numand", std_two_operand<op_and>, {"4294967294", "65535"}, "65534"},
        {"numxor", std_two_operand<op_xor>, {"4294967295", "1431655765"}, "2863311530"},
        {"numshl", std_two_operand<op_shl, false>, {"1", "31"}, "2147483648"},
        {"numshr", std_two_operand<op_shr, false>, {"4294967295", "1"}, "2147483647"},
        {"numinit", no_baseline, {}, ""},
        {"numdrop", no_baseline, {}, ""},
    };
    return cases;
}

// A case's name in the figures: the call, its arguments unquoted, e.g.
// "num2hex(d255)", "numadd(12,30)".
inline std::string case_name(const call_case& c) {
    std::string name = std::string(c.function) + "(";
    for (std::size_t i = 0; i < c.arguments.size(); ++i) name.append(i == 0 ? "" : ",").append(c.arguments[i]);
    return name + ")";
}

// The cases of every function of the package, in the table's order: each
// function has at least one.
inline std::vector<call_case> cases_in_table_order() {
    std::vector<call_case> ordered;
    for (const auto& function : zepok::package_function_names) {
        const std::size_t before = ordered.size();
        for (const call_case& c : call_cases())
            if (std::string_view(c.function) == function.name) ordered.push_back(c);
        if (ordered.size() == before) {
            std::fprintf(stderr, "no benchmark case for %s\n", function.name);
            std::abort();
        }
    }
    return ordered;
}

// The interpreter's side of a case's call, with the table's handler.
inline zepok_test::prepared_call prepare(const call_case& c) {
    std::vector<zepok_test::argument> arguments(c.arguments.begin(), c.arguments.end());
    return zepok_test::prepared_call(arguments);
}

}  // namespace zepok_bench

#endif
