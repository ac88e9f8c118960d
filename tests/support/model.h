// A model of what every exported function must answer, written from the
// package's documented rules and not from its code: digit strings are
// compared as strings against the largest value before any arithmetic is
// done, results are computed in 64-bit signed arithmetic and rendered by
// the standard library. The unit tests check it on the documented examples;
// the fuzz targets, the bad-input table and the thread test judge the
// package against it.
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

struct answer {
    unsigned long rc;  // 0 or 40
    std::string text;  // the result when rc is 0
};

// What the function of this name answers for these arguments.
answer call(std::string_view function, const std::vector<argument>& arguments);

}  // namespace zepok_model

#endif
