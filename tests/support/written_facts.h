// The tests' own statement of the sixteen functions, tests/functions.txt:
// registration order, kind and export ordinal, written out once.
#ifndef ZEPOK_TEST_WRITTEN_FACTS_H
#define ZEPOK_TEST_WRITTEN_FACTS_H

#include <string>
#include <vector>

namespace zepok_test {

struct written_function {
    std::string name;
    std::string kind;  // conversion, registration or two_operand
    int ordinal;
};

// The rows of tests/functions.txt, in its order.
const std::vector<written_function>& written_functions();

// The whole text of a file of the project, by its path from the top.
std::string project_file(const std::string& path);

}  // namespace zepok_test

#endif
