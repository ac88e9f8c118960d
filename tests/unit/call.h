// Calls an exported function the way an interpreter does, with arguments
// in heap blocks of exactly their length (no terminating NUL, so a read
// past the end shows under AddressSanitizer) and a guarded result buffer.
#ifndef ZEPOK_TEST_CALL_H
#define ZEPOK_TEST_CALL_H

#include "argument_array.h"
#include "zepok.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zepok_test {

using text = std::optional<std::string>;  // nullopt: an omitted argument
inline constexpr char guard = '\xA5';

struct outcome {
    APIRET rc;
    std::string result;      // the text at strptr, strlength long
    bool buffer_replaced;    // strptr no longer the interpreter's buffer
    bool guard_intact;       // nothing written after the terminating NUL
    bool terminated;         // the text is followed by a NUL
    bool untouched;          // descriptor and buffer exactly as before
    bool arguments_intact;   // argument array and texts unchanged
};

inline outcome call(RexxFunctionHandler* function, const std::vector<text>& arguments,
                    std::size_t capacity = RXAUTOBUFLEN) {
    argument_array array(arguments);
    std::vector<RXSTRING>& argv = array.descriptors;
    const std::vector<RXSTRING> argv_before = argv;

    std::array<char, RXAUTOBUFLEN> buffer;
    buffer.fill(guard);
    RXSTRING result{capacity, buffer.data()};
    const RXSTRING result_before = result;

    outcome out{};
    out.rc = function("call", static_cast<ULONG>(argv.size()), argv.data(), "SESSION", &result);
    out.buffer_replaced = result.strptr != buffer.data();
    out.untouched = result.strptr == result_before.strptr && result.strlength == result_before.strlength &&
                    std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == guard; });
    if (out.rc == 0 && result.strptr != nullptr) {
        out.result.assign(result.strptr, result.strlength);
        out.terminated = result.strptr[result.strlength] == '\0';
    }
    const std::size_t written = out.buffer_replaced ? 0 : out.result.size() + 1;
    out.guard_intact =
        std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(std::min(written, buffer.size())),
                    buffer.end(), [](char c) { return c == guard; });

    out.arguments_intact = true;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const bool moved = argv[i].strptr != argv_before[i].strptr || argv[i].strlength != argv_before[i].strlength;
        if (moved || (arguments[i] && std::string(argv[i].strptr, argv[i].strlength) != *arguments[i]))
            out.arguments_intact = false;
    }
    return out;
}

}  // namespace zepok_test

#endif
