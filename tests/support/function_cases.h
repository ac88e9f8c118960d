// The package's documented calls and their results, one row a call: the
// unit tests run them against the package and against the model, and the
// Windows host runs them against the DLL.
#ifndef ZEPOK_TEST_FUNCTION_CASES_H
#define ZEPOK_TEST_FUNCTION_CASES_H

#include "argument.h"

#include <optional>
#include <string>
#include <vector>

namespace zepok_test {

struct function_case {
    std::string function;
    std::vector<argument> arguments;
    std::optional<std::string> result;  // nullopt: refused with 40
};

const std::vector<function_case>& function_cases();

}  // namespace zepok_test

#endif
