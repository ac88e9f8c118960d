// Calls one exported function as a careless interpreter might, and judges
// everything it did against the model: its return code and result, where
// it wrote, what it asked the interpreter for, and that it left the
// arguments and everything outside the result buffer alone.
//
// Each argument text lives in a heap block of exactly its length, with no
// terminating NUL, and the result buffer is a heap block of exactly its
// capacity, so a read or write past either shows under AddressSanitizer
// even where the checks below could not see it.
#ifndef ZEPOK_SAFETY_HARNESS_H
#define ZEPOK_SAFETY_HARNESS_H

#include "model.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zepok_safety {

struct result_buffer {
    bool absent = false;          // strptr NULL
    std::size_t capacity = 256;   // strlength on entry, and the block's size
    bool allocation_fails = false;
};

struct observation {
    unsigned long rc = 0;
    std::string text;    // the result when rc is 0
    std::string fault;   // empty when the call did everything right
};

// Calls the function with this index in the registration order.
observation observe(std::size_t function, const std::vector<zepok_model::argument>& arguments,
                    const result_buffer& buffer = {});

}  // namespace zepok_safety

#endif
