// Calls an exported function the way an interpreter does, and watches all
// that the call does. Each argument text lives in a heap block of exactly
// its length, with no NUL after it, and the result buffer in a heap block
// of exactly its capacity, filled with a guard byte, so that a read or
// write past either shows under AddressSanitizer and in the checks here.
#ifndef ZEPOK_TEST_CALL_H
#define ZEPOK_TEST_CALL_H

#include "argument.h"
#include "standin_interpreter.h"
#include "zepok.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zepok_test {

struct result_buffer {
    bool absent = false;                  // strptr NULL
    std::size_t capacity = RXAUTOBUFLEN;  // strlength on entry, and the block's size
    bool allocation_fails = false;        // RexxAllocateMemory answers NULL
};

// The interpreter's side of one call, made once and run any number of
// times: the argument array and the result buffer.
class prepared_call {
public:
    explicit prepared_call(const std::vector<argument>& arguments, const result_buffer& buffer = {});

    // Calls the function with a fresh result descriptor.
    APIRET run(RexxFunctionHandler* function) noexcept {
        result_ = {static_cast<ULONG>(capacity_), buffer_.get()};
        return function("CALL", static_cast<ULONG>(argv_.size()), argv_.data(), "SESSION", &result_);
    }

    const RXSTRING& result() const { return result_; }
    const std::vector<RXSTRING>& argv() const { return argv_; }
    const char* buffer() const { return buffer_.get(); }
    std::size_t capacity() const { return capacity_; }

private:
    std::vector<std::unique_ptr<char[]>> texts_;
    std::vector<RXSTRING> argv_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    RXSTRING result_{};
};

inline constexpr char guard = '\xA5';

// What one call did.
struct observation {
    APIRET rc = 0;
    std::string text;              // the result, when rc is 0 and strptr is not NULL
    bool terminated = false;       // the text is followed by a NUL
    bool buffer_replaced = false;  // strptr is no longer the interpreter's buffer
    bool descriptor_kept = false;  // strptr and strlength exactly as given
    bool buffer_untouched = false; // every byte of the interpreter's buffer still the guard
    bool nothing_past_text = false;  // nothing written in the buffer after the text's NUL
    bool arguments_intact = false;   // argument descriptors and texts unchanged
    std::vector<standin_interpreter::registration> registered;
    std::vector<std::string> deregistered;
    std::vector<std::size_t> allocations;  // sizes asked of RexxAllocateMemory
    bool result_in_block = false;  // strptr is the last block allocated, large enough for text and NUL
};

observation observe(RexxFunctionHandler* function, const std::vector<argument>& arguments,
                    const result_buffer& buffer = {});

// One call judged against the model of the package: what it did, and the
// first thing it did wrong ("" when nothing).
struct verdict {
    observation seen;
    std::string fault;
};

verdict judge(const zepok::package_function& function, const std::vector<argument>& arguments,
              const result_buffer& buffer = {});

// The table's row for the function of this name.
const zepok::package_function& function_named(std::string_view name);

}  // namespace zepok_test

#endif
