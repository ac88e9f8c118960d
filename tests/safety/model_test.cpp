// The model itself, on the examples the package documents: a fault in the
// judge would hide faults in the package.
#include "model.h"

#include <gtest/gtest.h>

namespace {

struct example {
    const char* function;
    std::vector<zepok_model::argument> arguments;
    const char* result;  // nullptr: refused with 40
};

// The leading 31 ones of 4294967294 in binary, whose last digit is 0.
const std::string ones31(31, '1');

// Conversions take the first character as a tag, so "255" gives 55, and cap at 4294967294 with ">"
// in front. The two-operand functions wrap at 2**32 instead: 65536 times 65536 gives 0. An operand
// that is too large makes numadd, numsub and numand give 4294967295, even for numand with 0, but
// numshl shifts that value: by 1 it gives 4294967294. numsub gives the distance, so 3 and 5 give
// 2. numshr by 0 turns 4294967295, which is -1 in 32 signed bits, into 1.
const example examples[] = {
    {"num2hex", {"d255"}, "FF"},
    {"num2hex", {"h0x1f"}, "1F"},
    {"num2hex", {"o777"}, "1FF"},
    {"num2dec", {"hff"}, "255"},
    {"num2dec", {"b1010"}, "10"},
    {"num2dec", {"d  12"}, "12"},
    {"num2dec", {"255"}, "55"},
    {"num2dec", {"D255"}, "255"},
    {"num2dec", {"Hff"}, "0"},
    {"num2oct", {"d8"}, "10"},
    {"num2bin", {"d5"}, "101"},
    {"num2bin", {"d0"}, "0"},
    {"num2dec", {"d4294967295"}, ">4294967294"},
    {"num2dec", {"d4294967294"}, "4294967294"},
    {"num2hex", {"hFFFFFFFF"}, ">FFFFFFFE"},
    {"num2oct", {"d-1"}, ">37777777776"},
    {"num2dec", {"d99999999999"}, ">4294967294"},
    {"num2hex", {"d" + std::string(40, '0') + "1"}, "0"},
    {"num2dec", {"d-4294967296"}, ">4294967294"},
    {"num2dec", {"h 0x"}, "0"},
    {"num2dec", {"h0xg"}, "0"},
    {"num2dec", {"d- 5"}, "0"},
    {"num2dec", {"d" + std::string("1\0" "5", 3)}, "1"},
    {"num2dec", {""}, "0"},
    {"num2dec", {"d"}, "0"},
    {"num2dec", {}, nullptr},
    {"num2dec", {std::nullopt}, nullptr},
    {"numinit", {}, ""},
    {"numinit", {""}, nullptr},
    {"numdrop", {std::nullopt}, nullptr},
    {"numadd", {"4294967295", "1"}, "0"},
    {"numadd", {"-1", "2"}, "1"},
    {"numadd", {"abc", "5"}, "5"},
    {"numadd", {"", ""}, "0"},
    {"numadd", {"99999999999", "1"}, "4294967295"},
    {"numadd", {"1"}, nullptr},
    {"numadd", {"1", std::nullopt}, nullptr},
    {"numadd", {"1", "2", std::nullopt}, "3"},
    {"numsub", {"3", "5"}, "2"},
    {"numsub", {"1", "4294967295"}, "2"},
    {"numsub", {"0", "2147483648"}, "2147483648"},
    {"numsub", {"99999999999", "0"}, "4294967295"},
    {"numprod", {"65536", "65536"}, "0"},
    {"numprod", {"-1", "-1"}, "1"},
    {"numdiv", {"7", "2"}, "3"},
    {"numdiv", {"-1", "2"}, "2147483647"},
    {"numdiv", {"1", "0"}, "4294967295"},
    {"nummod", {"7", "2"}, "1"},
    {"nummod", {"7", "0"}, "4294967295"},
    {"numor", {"12", "3"}, "15"},
    {"numand", {"12", "10"}, "8"},
    {"numand", {"99999999999", "0"}, "4294967295"},
    {"numxor", {"12", "10"}, "6"},
    {"numshl", {"1", "31"}, "2147483648"},
    {"numshl", {"1", "32"}, "0"},
    {"numshl", {"1", "-1"}, "0"},
    {"numshl", {"99999999999", "1"}, "4294967294"},
    {"numshl", {"4294967295", "0"}, "4294967295"},
    {"numshr", {"256", "4"}, "16"},
    {"numshr", {"4294967295", "1"}, "2147483647"},
    {"numshr", {"4294967295", "0"}, "1"},
    {"numshr", {"2147483648", "0"}, "2147483648"},
};

TEST(Model, AgreesWithTheDocumentedExamples) {
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
    for (const example& e : examples) {
        const auto answer = zepok_model::call(e.function, e.arguments);
        // A refused row is checked by its return code alone; its text is not compared.
        if (e.result == nullptr) {
            EXPECT_EQ(answer.rc, 40u) << e.function;
        } else {
            EXPECT_EQ(answer.rc, 0u) << e.function;
            // Shows the first argument only, and tests for an empty list and an omitted argument
            // before reading it.
            EXPECT_EQ(answer.text, e.result) << e.function << '(' << (e.arguments.empty() || !e.arguments[0] ? "" : *e.arguments[0]) << ')';
        }
    }
    // Stands outside the table because its result is put together at run time, while a row holds a
    // plain pointer. FFFFFFFF is 32 ones, above the cap, so the answer is ">" and the cap's own
    // digits.
    EXPECT_EQ(zepok_model::call("num2bin", {"hFFFFFFFF"}).text, ">" + ones31 + "0");
}

}  // namespace
