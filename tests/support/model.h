// A model of what every exported function must answer, written from the
// package's documented rules and not from its code: digit strings are
// compared as strings against the largest value before any arithmetic is
// done, results are computed in 64-bit signed arithmetic and rendered by
// the standard library. The unit tests check it on the documented examples
// and hold the package's table against the functions it knows; the fuzz
// targets, the bad-input table and the thread test judge the package
// against it; the REXX tests take the names of the functions from it.
#ifndef ZEPOK_TEST_MODEL_H
#define ZEPOK_TEST_MODEL_H

#include "argument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zepok_model {

struct number {
    std::uint32_t value;
    bool overflowed;
};

// A number's text read in base 2, 8, 10 or 16.
number read_number(std::string_view text, unsigned base);

using argument = zepok_test::argument;

// The kinds of function, by the names that the case files use ({kind}):
// one tagged number, two decimal numbers, no argument.
inline constexpr std::string_view conversion = "conversion";
inline constexpr std::string_view two_operand = "two_operand";
inline constexpr std::string_view registration = "registration";

struct function {
    std::string_view name;
    std::string_view kind;
};

// The functions that the model knows, in the order in which numinit
// registers them and numdrop removes them.
const std::vector<function>& functions();

struct answer {
    unsigned long rc;  // 0 or 40
    std::string text;  // the result when rc is 0
};

// What the function of this name answers for these arguments. A name that
// the model does not know throws std::invalid_argument: a function without
// its rule here has nothing to be judged by.
answer call(std::string_view function, const std::vector<argument>& arguments);

}  // namespace zepok_model

#endif
