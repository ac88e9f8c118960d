// An argument as the tests write it: its text, or nullopt for an omitted
// argument (strptr NULL).
#ifndef ZEPOK_TEST_ARGUMENT_H
#define ZEPOK_TEST_ARGUMENT_H

#include <optional>
#include <string>

namespace zepok_test {

using argument = std::optional<std::string>;

}  // namespace zepok_test

#endif
