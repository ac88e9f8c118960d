// The sixteen functions' results, called as the interpreter calls them.
#include "call.h"
#include "fake_interpreter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zepok_test::call;

const std::string eleven_nines = "99999999999";

struct function_case {
    const char* name;
    RexxFunctionHandler* function;
    std::vector<zepok_test::text> arguments;
    std::string result;
};

void PrintTo(const function_case& c, std::ostream* os) {
    *os << c.name << '(';
    for (std::size_t i = 0; i < c.arguments.size(); ++i)
        *os << (i ? "," : "") << (c.arguments[i] ? "'" + *c.arguments[i] + "'" : "");
    *os << ')';
}

class FunctionCases : public testing::TestWithParam<function_case> {};

TEST_P(FunctionCases, Result) {
    const auto& c = GetParam();
    const auto out = call(c.function, c.arguments);
    ASSERT_EQ(out.rc, zepok::call_served);
    EXPECT_EQ(out.result, c.result);
    EXPECT_TRUE(out.terminated);
    EXPECT_TRUE(out.guard_intact);
    EXPECT_FALSE(out.buffer_replaced);
    EXPECT_TRUE(out.arguments_intact);
}

#define F(fn) #fn, fn

INSTANTIATE_TEST_SUITE_P(
    BaseConversions, FunctionCases,
    testing::Values(
        function_case{F(num2hex), {"d255"}, "FF"}, function_case{F(num2hex), {"h0x1f"}, "1F"},
        function_case{F(num2hex), {"o777"}, "1FF"}, function_case{F(num2dec), {"hff"}, "255"},
        function_case{F(num2dec), {"b1010"}, "10"}, function_case{F(num2dec), {"d  12"}, "12"},
        function_case{F(num2oct), {"d8"}, "10"}, function_case{F(num2bin), {"d5"}, "101"},
        function_case{F(num2bin), {"d0"}, "0"},
        // The first character is always the tag, and only b, o, d, h name a base.
        function_case{F(num2dec), {"255"}, "55"}, function_case{F(num2dec), {"D255"}, "255"},
        function_case{F(num2dec), {"Hff"}, "0"}, function_case{F(num2dec), {"x17"}, "17"},
        // The all-ones value, given or overflowed, shows marked, as one less.
        function_case{F(num2dec), {"d4294967295"}, ">4294967294"},
        function_case{F(num2hex), {"hFFFFFFFF"}, ">FFFFFFFE"},
        function_case{F(num2oct), {"d-1"}, ">37777777776"},
        function_case{F(num2bin), {"hFFFFFFFF"}, ">" + std::string(31, '1') + "0"},
        function_case{F(num2dec), {"d" + eleven_nines}, ">4294967294"},
        function_case{F(num2dec), {"d4294967294"}, "4294967294"},
        // Only 32 characters after the tag are read.
        function_case{F(num2hex), {"d" + std::string(40, '0') + "1"}, "0"},
        function_case{F(num2bin), {"b" + std::string(31, '0') + "11"}, "1"},
        function_case{F(num2dec), {"b" + std::string(32, '1') + "1"}, ">4294967294"},
        // Empty texts and a tag alone are 0; further arguments are ignored.
        function_case{F(num2hex), {""}, "0"}, function_case{F(num2hex), {"h"}, "0"},
        function_case{F(num2dec), {"d7", "junk", std::nullopt}, "7"}));

INSTANTIATE_TEST_SUITE_P(
    TwoOperand, FunctionCases,
    testing::Values(
        function_case{F(numadd), {"4294967295", "1"}, "0"}, function_case{F(numadd), {"-1", "2"}, "1"},
        function_case{F(numsub), {"5", "3"}, "2"}, function_case{F(numsub), {"3", "5"}, "2"},
        function_case{F(numsub), {"1", "4294967295"}, "2"},
        function_case{F(numsub), {"0", "2147483648"}, "2147483648"},
        function_case{F(numsub), {"0", "2147483647"}, "2147483647"},
        function_case{F(numprod), {"65536", "65536"}, "0"}, function_case{F(numprod), {"-1", "-1"}, "1"},
        function_case{F(numprod), {"65537", "65537"}, "131073"},
        function_case{F(numdiv), {"7", "2"}, "3"}, function_case{F(nummod), {"7", "2"}, "1"},
        function_case{F(numdiv), {"-1", "2"}, "2147483647"},
        function_case{F(numor), {"12", "3"}, "15"}, function_case{F(numand), {"12", "10"}, "8"},
        function_case{F(numxor), {"12", "10"}, "6"},
        // Shifts are capped at 32; -1 reads as 4294967295.
        function_case{F(numshl), {"1", "31"}, "2147483648"}, function_case{F(numshl), {"1", "32"}, "0"},
        function_case{F(numshl), {"1", "100"}, "0"}, function_case{F(numshl), {"1", "-1"}, "0"},
        function_case{F(numshl), {"4294967295", "0"}, "4294967295"},
        function_case{F(numshr), {"256", "4"}, "16"}, function_case{F(numshr), {"4294967295", "1"}, "2147483647"},
        function_case{F(numshr), {"4294967295", "0"}, "1"},
        function_case{F(numshr), {"2147483648", "0"}, "2147483648"},
        function_case{F(numshr), {"2147483649", "0"}, "2147483647"},
        function_case{F(numshr), {"4294967295", "32"}, "0"},
        // A zero divisor gives the error value.
        function_case{F(numdiv), {"7", "0"}, "4294967295"}, function_case{F(nummod), {"7", "0"}, "4294967295"},
        function_case{F(numdiv), {"0", ""}, "4294967295"},
        // Text that is no number reads as 0 or as its leading digits.
        function_case{F(numadd), {"abc", "5"}, "5"}, function_case{F(numadd), {"", ""}, "0"},
        function_case{F(numadd), {"12abc", " 3"}, "15"},
        // The first two arguments count; the rest are ignored.
        function_case{F(numadd), {"1", "2", "3"}, "3"}, function_case{F(numsub), {"1", "2", std::nullopt}, "1"}));

// An overflowing argument gives the error value in six functions; the
// other four compute with the saturated value.
INSTANTIATE_TEST_SUITE_P(
    OverflowingArgument, FunctionCases,
    testing::Values(
        function_case{F(numadd), {eleven_nines, "1"}, "4294967295"},
        function_case{F(numadd), {"1", eleven_nines}, "4294967295"},
        function_case{F(numsub), {eleven_nines, "0"}, "4294967295"},
        function_case{F(numprod), {eleven_nines, "0"}, "4294967295"},
        function_case{F(numor), {"0", eleven_nines}, "4294967295"},
        function_case{F(numand), {eleven_nines, "0"}, "4294967295"},
        function_case{F(numxor), {eleven_nines, eleven_nines}, "4294967295"},
        function_case{F(numdiv), {eleven_nines, "2"}, "2147483647"},
        function_case{F(nummod), {eleven_nines, "16"}, "15"},
        function_case{F(numshl), {eleven_nines, "1"}, "4294967294"},
        function_case{F(numshr), {eleven_nines, "1"}, "2147483647"},
        function_case{F(numshr), {"8", eleven_nines}, "0"}));

#undef F

// The overflow of one call is gone by the next.
TEST(Indicator, BelongsToOneCall) {
    ASSERT_EQ(call(numor, {"99999999999", "1"}).result, "4294967295");
    EXPECT_EQ(call(numor, {"1", "2"}).result, "3");
    ASSERT_EQ(call(num2dec, {"d99999999999"}).result, ">4294967294");
    EXPECT_EQ(call(numand, {"12", "10"}).result, "8");
}

}  // namespace
