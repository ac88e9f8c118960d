// The module definition exports/ZEPOK.def, read as the linker reads it:
// the one statement of the library's exported names and their ordinals
// that the tests read.
#ifndef ZEPOK_TEST_MODULE_DEFINITION_H
#define ZEPOK_TEST_MODULE_DEFINITION_H

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zepok_test {

struct module_export {
    std::string name;
    int ordinal;

    friend bool operator==(const module_export&, const module_export&) = default;
};

struct module_definition {
    std::string library;                  // LIBRARY NAME: the module's name
    std::vector<module_export> exports;  // the rows after EXPORTS, in their order
};

// What the reader cannot take as the linker would.
struct module_definition_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A module definition's text: a LIBRARY statement, then EXPORTS, then one
// "NAME @ORDINAL" a line; ";" starts a comment. Anything else, a row
// before EXPORTS among it (which the linker would not export), throws
// module_definition_error with its line; so does a file without the
// statements or without a row. This reader knows less than the linker
// does, and refuses what it does not know.
module_definition read_module_definition(std::string_view text);

// exports/ZEPOK.def of this source, read once.
const module_definition& package_module_definition();

}  // namespace zepok_test

#endif
