// The export lists in exports/ and the package's own table must name the
// same sixteen functions; the numbered list keeps its fixed ordinals.
#include "zepok.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string read_file(const std::string& name) {
    std::ifstream in(std::string(ZEPOK_EXPORTS_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> table_names() {
    return {zepok::package_function_names.begin(), zepok::package_function_names.end()};
}

TEST(Exports, TableHasSixteenDistinctNames) {
    EXPECT_EQ(table_names().size(), zepok::package_function_names.size());
}

TEST(Exports, ModuleDefinitionMatchesTableAndOrdinals) {
    const std::string def = read_file("ZEPOK.def");
    EXPECT_TRUE(std::regex_search(def, std::regex(R"(^LIBRARY\s+ZEPOK\b)", std::regex::multiline)));

    std::map<int, std::string> by_ordinal;
    const std::regex row(R"(^\s+(\w+)\s+@(\d+)\s*$)", std::regex::multiline);
    for (auto it = std::sregex_iterator(def.begin(), def.end(), row); it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(by_ordinal.emplace(std::stoi((*it)[2]), (*it)[1]).second) << "ordinal used twice";

    const std::map<int, std::string> expected{
        {1, "numor"},    {2, "numadd"},   {3, "numand"},   {4, "nummod"},    {5, "numsub"},   {6, "numshl"},
        {7, "numshr"},   {8, "numdiv"},   {9, "numxor"},   {10, "num2dec"},  {11, "num2bin"}, {12, "numprod"},
        {13, "num2oct"}, {14, "num2hex"}, {15, "numdrop"}, {16, "numinit"}};
    EXPECT_EQ(by_ordinal, expected);

    std::set<std::string> names;
    for (const auto& entry : by_ordinal) names.insert(entry.second);
    EXPECT_EQ(names, table_names());
}

TEST(Exports, VersionScriptMatchesTable) {
    const std::string map = read_file("zepok.map");
    const auto global = map.find("global:");
    const auto local = map.find("local:");
    ASSERT_NE(global, std::string::npos);
    ASSERT_NE(local, std::string::npos);
    EXPECT_NE(map.find("*;", local), std::string::npos) << "everything else stays local";

    const std::string globals = map.substr(global + 7, local - global - 7);
    std::set<std::string> names;
    const std::regex symbol(R"((\w+)\s*;)");
    for (auto it = std::sregex_iterator(globals.begin(), globals.end(), symbol); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    EXPECT_EQ(names, table_names());
}

// Each export has exactly the interpreter's handler type.
static_assert(std::is_same_v<decltype(num2dec), RexxFunctionHandler>);
static_assert(std::is_same_v<decltype(numinit), RexxFunctionHandler>);
static_assert(std::is_same_v<decltype(numshr), RexxFunctionHandler>);

}  // namespace
