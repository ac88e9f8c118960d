// An argument as the tests write it: its text, or nullopt for an omitted
// argument (strptr NULL); and a call of them written out for messages.
#ifndef ZEPOK_TEST_ARGUMENT_H
#define ZEPOK_TEST_ARGUMENT_H

#include <optional>
#include <string>
#include <vector>

namespace zepok_test {

using argument = std::optional<std::string>;

// The call as REXX would write it, texts shortened and unprintable bytes in
// \x form, for messages.
std::string describe(const char* name, const std::vector<argument>& arguments);

}  // namespace zepok_test

#endif
