// The package's table against the tests' own statement of the functions
// and against the export ordinals in exports/ZEPOK.def: the names, the
// registration order, the kinds and the ordinals must all agree. (What an
// ELF build exports is checked on the library itself: exported_symbols.)
#include "written_facts.h"
#include "zepok.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

using zepok_test::project_file;
using zepok_test::written_functions;

const char* kind_name(zepok::function_kind kind) {
    switch (kind) {
        case zepok::function_kind::conversion: return "conversion";
        case zepok::function_kind::registration: return "registration";
        case zepok::function_kind::two_operand: return "two_operand";
    }
    return "?";
}

std::set<std::string> table_names() {
    std::set<std::string> names;
    for (const auto& function : zepok::package_function_names) names.insert(function.name);
    return names;
}

TEST(Exports, TableIsTheWrittenOrderWithItsKinds) {
    std::vector<std::string> table, written;
    for (const auto& function : zepok::package_function_names)
        table.push_back(std::string(function.name) + " " + kind_name(function.kind));
    for (const auto& row : written_functions()) written.push_back(row.name + " " + row.kind);
    EXPECT_EQ(table, written);
    EXPECT_EQ(table_names().size(), std::size(zepok::package_function_names)) << "a name stands twice";
}

TEST(Exports, ModuleDefinitionHasTheTableAtTheWrittenOrdinals) {
    const std::string def = project_file("exports/ZEPOK.def");
    EXPECT_TRUE(std::regex_search(def, std::regex(R"(^LIBRARY\s+ZEPOK\b)", std::regex::multiline)));

    std::map<int, std::string> by_ordinal;
    const std::regex row(R"(^\s+(\w+)\s+@(\d+)\s*$)", std::regex::multiline);
    for (auto it = std::sregex_iterator(def.begin(), def.end(), row); it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(by_ordinal.emplace(std::stoi((*it)[2]), (*it)[1]).second) << "ordinal used twice";

    std::map<int, std::string> expected;
    for (const auto& f : written_functions()) expected.emplace(f.ordinal, f.name);
    EXPECT_EQ(by_ordinal, expected);

    std::set<std::string> names;
    for (const auto& entry : by_ordinal) names.insert(entry.second);
    EXPECT_EQ(names, table_names());
}

// Each export has exactly the interpreter's handler type.
static_assert(std::is_same_v<decltype(num2dec), RexxFunctionHandler>);
static_assert(std::is_same_v<decltype(numinit), RexxFunctionHandler>);
static_assert(std::is_same_v<decltype(numshr), RexxFunctionHandler>);

}  // namespace
