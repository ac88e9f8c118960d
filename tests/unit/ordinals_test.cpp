// The export ordinals that the guide promises a program that takes the
// functions of ZEPOK.dll by ordinal, against exports/ZEPOK.def, from which
// the linker numbers the DLL's exports: each function at the guide's
// ordinal, and no export that the guide does not list. (The DLL host holds
// the DLL's own export table to the same table.)
#include "guide_ordinals.h"
#include "module_definition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using zepok_test::guide_ordinals_error;
using zepok_test::module_export;
using zepok_test::read_guide_ordinals;

// "ORDINAL NAME" for each row, by ordinal: a failure shows the rows.
std::vector<std::string> by_ordinal(std::vector<module_export> rows) {
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.ordinal < b.ordinal; });
    std::vector<std::string> shown;
    shown.reserve(rows.size());
    for (const auto& row : rows) shown.push_back(std::to_string(row.ordinal) + " " + row.name);
    return shown;
}

TEST(Ordinals, ModuleDefinitionGivesEachFunctionTheGuidesOrdinal) {
    EXPECT_EQ(by_ordinal(zepok_test::package_module_definition().exports), by_ordinal(zepok_test::guide_ordinals()));
}

TEST(Ordinals, ReaderTakesTheRowsOfTheTableInTheirOrder) {
    const auto table = read_guide_ordinals(
        "Text.\n\n| Ordinal | Function |\r\n|---:|---|\r\n| 2 | `numadd` |\n|1|`numor`|\n\nMore text.\n| 3 | x |\n");
    const std::vector<module_export> expected = {{"numadd", 2}, {"numor", 1}};
    EXPECT_EQ(table, expected);
}

// A table that the reader cannot take as the guide means it is refused,
// never read as fewer rows.
TEST(Ordinals, ReaderRefusesATableItCannotRead) {
    const std::string header = "| Ordinal | Function |\n|---|---|\n";
    const struct {
        const char* fault;
        std::string text;
    } cases[] = {
        {"no table", "| Code | Meaning |\n|---|---|\n| 1 | `numor` |\n"},
        {"no rule", "| Ordinal | Function |\n| 1 | `numor` |\n"},
        {"no row", header + "\nText.\n"},
        {"a name that is no code", header + "| 1 | numor |\n"},
        {"an ordinal that is no number", header + "| one | `numor` |\n"},
        {"an ordinal 0", header + "| 0 | `numor` |\n"},
        {"a third column", header + "| 1 | `numor` | x |\n"},
        {"two tables", header + "| 1 | `numor` |\n\n" + header + "| 2 | `numadd` |\n"},
    };
    for (const auto& c : cases) EXPECT_THROW(read_guide_ordinals(c.text), guide_ordinals_error) << c.fault;
}

}  // namespace
