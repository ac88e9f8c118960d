// The table of export ordinals in the guide (doc/guide.md): what the guide
// promises a program that takes the functions of ZEPOK.dll by ordinal. The
// tests hold the module definition and the DLL's export table to it.
#ifndef ZEPOK_TEST_GUIDE_ORDINALS_H
#define ZEPOK_TEST_GUIDE_ORDINALS_H

#include "module_definition.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace zepok_test {

// What the reader cannot take as a table of ordinals.
struct guide_ordinals_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The rows of the one table of a guide's text whose header is
// "| Ordinal | Function |", in their order: "| N | `name` |" each, after
// the header's rule. Throws guide_ordinals_error where there is no such
// table or more than one, where it has no row, or a row that is not so.
std::vector<module_export> read_guide_ordinals(std::string_view guide);

// The table of doc/guide.md of this source, read once.
const std::vector<module_export>& guide_ordinals();

}  // namespace zepok_test

#endif
