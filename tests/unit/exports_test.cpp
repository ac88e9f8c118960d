// The package's table against the functions that the model knows, and
// against the module definition exports/ZEPOK.def as the linker reads it:
// the names, the registration order and the kinds must agree, and the
// .def must give each function of the table one ordinal of its own. (What
// an ELF build exports is checked on the library itself, exported_symbols;
// what the DLL exports, by the DLL host.)
#include "model.h"
#include "module_definition.h"
#include "zepok.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using zepok_test::module_definition_error;
using zepok_test::read_module_definition;

std::string_view kind_name(zepok::function_kind kind) {
    switch (kind) {
        case zepok::function_kind::conversion: return zepok_model::conversion;
        case zepok::function_kind::registration: return zepok_model::registration;
        case zepok::function_kind::two_operand: return zepok_model::two_operand;
    }
    return "?";
}

std::set<std::string> table_names() {
    std::set<std::string> names;
    for (const char* name : zepok::package_function_names) names.insert(name);
    return names;
}

TEST(Exports, TableIsTheModelsOrderWithItsKinds) {
    std::vector<std::string> table, model;
    for (const auto& function : zepok::package_functions)
        table.push_back(std::string(function.name) + " " + std::string(kind_name(function.kind)));
    for (const auto& function : zepok_model::functions())
        model.push_back(std::string(function.name) + " " + std::string(function.kind));
    EXPECT_EQ(table, model);
    EXPECT_EQ(table_names().size(), std::size(zepok::package_function_names)) << "a name stands twice";
}

TEST(Exports, ModuleDefinitionGivesEveryFunctionOneOrdinal) {
    const zepok_test::module_definition& def = zepok_test::package_module_definition();
    EXPECT_EQ(def.library, zepok::library_name);
    std::set<std::string> names;
    std::set<int> ordinals;
    for (const auto& row : def.exports) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " stands twice";
        EXPECT_TRUE(ordinals.insert(row.ordinal).second) << "ordinal " << row.ordinal << " stands twice";
    }
    EXPECT_EQ(names, table_names());
}

// The linker takes exports only after EXPORTS, and the module's name from
// LIBRARY: a file that it reads otherwise is refused, whatever its rows.
TEST(Exports, ReaderRefusesWhatTheLinkerReadsOtherwise) {
    const std::string library = "LIBRARY ZEPOK\n";
    const std::string rows = "    numor    @1\n    numadd   @2\n";
    const struct {
        const char* fault;
        std::string text;
    } cases[] = {
        {"no EXPORTS line", library + rows},
        {"no LIBRARY line", "EXPORTS\n" + rows},
        {"EXPORTS after the rows", library + rows + "EXPORTS\n"},
        {"LIBRARY after EXPORTS", "EXPORTS\n" + library + rows},
        {"EXPORTS twice", library + "EXPORTS\n" + rows + "EXPORTS\n"},
        {"no row", library + "EXPORTS\n"},
        {"a row without @", library + "EXPORTS\n    numor 1\n"},
        {"a row without its ordinal", library + "EXPORTS\n    numor\n"},
        {"an ordinal 0", library + "EXPORTS\n    numor @0\n"},
        {"a row with more", library + "EXPORTS\n    numor @1 NONAME\n"},
        {"a statement the reader does not know", library + "DESCRIPTION 'x'\nEXPORTS\n" + rows},
        {"LIBRARY without its name", "LIBRARY\nEXPORTS\n" + rows},
        {"nothing", ""},
    };
    for (const auto& c : cases) EXPECT_THROW(read_module_definition(c.text), module_definition_error) << c.fault;
}

TEST(Exports, ReaderTakesCommentsBlankLinesAndSpacedOrdinals) {
    const auto def = read_module_definition(
        "; the exports\r\nLIBRARY ZEPOK ; the module\r\n\r\nEXPORTS\r\n  numor @ 1\r\n\tnumadd\t@2 ; comment\r\n");
    EXPECT_EQ(def.library, "ZEPOK");
    const std::vector<zepok_test::module_export> expected = {{"numor", 1}, {"numadd", 2}};
    EXPECT_EQ(def.exports, expected);
}

// Each export has exactly the interpreter's handler type.
static_assert(std::is_same_v<decltype(num2dec), RexxFunctionHandler>);
static_assert(std::is_same_v<decltype(numinit), RexxFunctionHandler>);
static_assert(std::is_same_v<decltype(numshr), RexxFunctionHandler>);

}  // namespace
