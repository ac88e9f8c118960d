// Every exported function with arguments and a result buffer built from
// the input:
//   byte 0   function, by its place in the table (modulo its size)
//   byte 1   bit 0: result strptr NULL; bit 1: RexxAllocateMemory fails
//   byte 2   result capacity, 0-255
//   byte 3   argument count, 0-255
//   then per argument one length byte: 255 omitted, 254 a two-byte
//   length follows (little-endian), else the length itself; then the text.
//   Arguments for which the input runs out are omitted.
#include "call.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct reader {
    const std::uint8_t* at;
    const std::uint8_t* end;
    bool empty() const { return at == end; }
    unsigned byte() { return empty() ? 0 : *at++; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reader in{data, data + size};
    const auto& function = zepok::package_functions[in.byte() % std::size(zepok::package_functions)];
    const unsigned flags = in.byte();
    zepok_test::result_buffer buffer;
    buffer.absent = (flags & 1) != 0;
    buffer.allocation_fails = (flags & 2) != 0;
    buffer.capacity = in.byte();
    const unsigned count = in.byte();

    std::vector<zepok_test::argument> arguments;
    for (unsigned i = 0; i < count; ++i) {
        if (in.empty()) {
            arguments.emplace_back();
            continue;
        }
        std::size_t length = in.byte();
        if (length == 255) {
            arguments.emplace_back();
            continue;
        }
        if (length == 254) {
            const std::size_t low = in.byte();
            length = low | std::size_t{in.byte()} << 8;
        }
        const std::size_t available = static_cast<std::size_t>(in.end - in.at);
        if (length > available) length = available;
        arguments.emplace_back(std::string(reinterpret_cast<const char*>(in.at), length));
        in.at += length;
    }

    const zepok_test::verdict v = zepok_test::judge(function, arguments, buffer);
    if (!v.fault.empty()) {
        (void)std::fprintf(stderr, "%s: %s\n", zepok_test::describe(function.name, arguments).c_str(),
                           v.fault.c_str());
        std::abort();
    }
    return 0;
}
