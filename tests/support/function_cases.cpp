#include "function_cases.h"

#include <initializer_list>
#include <string_view>

namespace zepok_test {

namespace {

// Texts made of parts. (GCC 12 warns wrongly, at -O3, about the overlap of
// "literal" + std::string.)
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text.append(part);
    return text;
}

}  // namespace

const std::vector<function_case>& function_cases() {
    const std::string eleven_nines = "99999999999";
    const std::string ones31(31, '1');
    static const std::vector<function_case> cases = {
        // The conversion functions: the first character is always the tag,
        // and only b, o, d, h name a base.
        {"num2hex", {"d255"}, "FF"},
        {"num2hex", {"h0x1f"}, "1F"},
        {"num2hex", {"o777"}, "1FF"},
        {"num2dec", {"hff"}, "255"},
        {"num2dec", {"b1010"}, "10"},
        {"num2dec", {"d  12"}, "12"},
        {"num2oct", {"d8"}, "10"},
        {"num2bin", {"d5"}, "101"},
        {"num2bin", {"d0"}, "0"},
        {"num2dec", {"255"}, "55"},
        {"num2dec", {"D255"}, "255"},
        {"num2dec", {"Hff"}, "0"},
        {"num2dec", {"x17"}, "17"},
        {"num2dec", {"h 0x"}, "0"},
        {"num2dec", {"h0xg"}, "0"},
        {"num2dec", {"d- 5"}, "0"},
        {"num2dec", {joined({"d", std::string_view("1\0" "5", 3)})}, "1"},
        // The all-ones value, given or overflowed, shows marked, as one less.
        {"num2dec", {"d4294967295"}, ">4294967294"},
        {"num2dec", {"d4294967294"}, "4294967294"},
        {"num2hex", {"hFFFFFFFF"}, ">FFFFFFFE"},
        {"num2oct", {"d-1"}, ">37777777776"},
        {"num2bin", {"hFFFFFFFF"}, joined({">", ones31, "0"})},
        {"num2dec", {joined({"d", eleven_nines})}, ">4294967294"},
        {"num2dec", {"d-4294967296"}, ">4294967294"},
        // Only 32 characters after the tag are read.
        {"num2hex", {joined({"d", std::string(40, '0'), "1"})}, "0"},
        {"num2bin", {joined({"b", std::string(31, '0'), "11"})}, "1"},
        {"num2dec", {joined({"b", std::string(32, '1'), "1"})}, ">4294967294"},
        // Empty texts and a tag alone are 0; further arguments are ignored;
        // no argument, or an omitted one, is refused.
        {"num2hex", {""}, "0"},
        {"num2hex", {"h"}, "0"},
        {"num2dec", {"d7", "junk", std::nullopt}, "7"},
        {"num2dec", {}, std::nullopt},
        {"num2dec", {std::nullopt}, std::nullopt},

        // The registration functions take no argument at all.
        {"numinit", {}, ""},
        {"numdrop", {}, ""},
        {"numinit", {""}, std::nullopt},
        {"numdrop", {std::nullopt}, std::nullopt},

        // The two-operand functions.
        {"numadd", {"4294967295", "1"}, "0"},
        {"numadd", {"-1", "2"}, "1"},
        {"numsub", {"5", "3"}, "2"},
        {"numsub", {"3", "5"}, "2"},
        {"numsub", {"1", "4294967295"}, "2"},
        {"numsub", {"0", "2147483648"}, "2147483648"},
        {"numsub", {"0", "2147483647"}, "2147483647"},
        {"numprod", {"65536", "65536"}, "0"},
        {"numprod", {"-1", "-1"}, "1"},
        {"numprod", {"65537", "65537"}, "131073"},
        {"numdiv", {"7", "2"}, "3"},
        {"nummod", {"7", "2"}, "1"},
        {"numdiv", {"-1", "2"}, "2147483647"},
        {"numor", {"12", "3"}, "15"},
        {"numand", {"12", "10"}, "8"},
        {"numxor", {"12", "10"}, "6"},
        // Shifts are capped at 32; -1 reads as 4294967295; a right shift
        // gives the absolute value, as numsub does.
        {"numshl", {"1", "31"}, "2147483648"},
        {"numshl", {"1", "32"}, "0"},
        {"numshl", {"1", "100"}, "0"},
        {"numshl", {"1", "-1"}, "0"},
        {"numshl", {"4294967295", "0"}, "4294967295"},
        {"numshr", {"256", "4"}, "16"},
        {"numshr", {"4294967295", "1"}, "2147483647"},
        {"numshr", {"4294967295", "0"}, "1"},
        {"numshr", {"2147483648", "0"}, "2147483648"},
        {"numshr", {"2147483649", "0"}, "2147483647"},
        {"numshr", {"4294967295", "32"}, "0"},
        // A zero divisor gives the error value.
        {"numdiv", {"7", "0"}, "4294967295"},
        {"nummod", {"7", "0"}, "4294967295"},
        {"numdiv", {"0", ""}, "4294967295"},
        // Text that is no number reads as 0 or as its leading digits.
        {"numadd", {"abc", "5"}, "5"},
        {"numadd", {"", ""}, "0"},
        {"numadd", {"12abc", " 3"}, "15"},
        // The first two arguments count; the rest are ignored; fewer than
        // two, or an omitted one, are refused.
        {"numadd", {"1", "2", "3"}, "3"},
        {"numsub", {"1", "2", std::nullopt}, "1"},
        {"numadd", {"1"}, std::nullopt},
        {"numadd", {"1", std::nullopt}, std::nullopt},
        {"numadd", {std::nullopt, "1"}, std::nullopt},
        // An overflowing argument gives the error value in six functions;
        // the other four compute with the saturated value.
        {"numadd", {eleven_nines, "1"}, "4294967295"},
        {"numadd", {"1", eleven_nines}, "4294967295"},
        {"numsub", {eleven_nines, "0"}, "4294967295"},
        {"numprod", {eleven_nines, "0"}, "4294967295"},
        {"numor", {"0", eleven_nines}, "4294967295"},
        {"numand", {eleven_nines, "0"}, "4294967295"},
        {"numxor", {eleven_nines, eleven_nines}, "4294967295"},
        {"numdiv", {eleven_nines, "2"}, "2147483647"},
        {"nummod", {eleven_nines, "16"}, "15"},
        {"numshl", {eleven_nines, "1"}, "4294967294"},
        {"numshr", {eleven_nines, "1"}, "2147483647"},
        {"numshr", {"8", eleven_nines}, "0"},
    };
    return cases;
}

}  // namespace zepok_test
