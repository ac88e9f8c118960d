/*
 * Implements the interpreter's entry points by noting registrations, deregistrations and
 * successful allocations in a record that each thread owns. The answer and allocation_fails fields
 * of that record steer what later calls on the same thread return.
 */
#include "standin_interpreter.h"

#define INCL_RXFUNC
#include <rexxsaa.h>

#include <cstdlib>

namespace standin_interpreter {

record& here() {
    thread_local record mine;
    return mine;
}

void clear() {
    record& r = here();
    for (const block& b : r.blocks) std::free(b.address);
    r = record{};
}

}  // namespace standin_interpreter

extern "C" {

APIRET APIENTRY RexxRegisterFunctionDll(PCSZ external_name, PCSZ library_name, PCSZ entry_name) {
    auto& r = standin_interpreter::here();
    r.registered.push_back({external_name, library_name, entry_name});
    return r.answer;
}

APIRET APIENTRY RexxDeregisterFunction(PCSZ name) {
    auto& r = standin_interpreter::here();
    r.deregistered.emplace_back(name);
    return r.answer;
}

// Exactly the size asked for, so that AddressSanitizer sees a write past it.
PVOID APIENTRY RexxAllocateMemory(ULONG size) {
    auto& r = standin_interpreter::here();
    if (r.allocation_fails) return nullptr;
    // malloc(0) may return null, which would look like a failed allocation, so one byte is
    // requested; the block is still recorded with size 0.
    void* address = std::malloc(size == 0 ? 1 : size);
    if (address != nullptr) r.blocks.push_back({address, size});
    return address;
}

APIRET APIENTRY RexxFreeMemory(PVOID block) {
    std::free(block);
    return 0;
}

}  // extern "C"
