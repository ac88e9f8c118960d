/*
 * Defines the interpreter's four SAA calls so that they write what they are given into one shared
 * state, which a test reads through current(). A test sets answer or allocation_fails after
 * reset(), since reset() puts both back to their defaults.
 */
#include "fake_interpreter.h"

#include "zepok.h"

#include <cstdlib>
#include <mutex>

namespace fake_interpreter {

namespace {
state recorded;
std::vector<void*> blocks;
std::mutex blocks_lock;
}  // namespace

state& current() { return recorded; }

void reset() {
    recorded = state{};
    std::lock_guard lock(blocks_lock);
    for (void* block : blocks) std::free(block);
    blocks.clear();
}

}  // namespace fake_interpreter

extern "C" {

APIRET APIENTRY RexxRegisterFunctionDll(PCSZ external_name, PCSZ library_name, PCSZ internal_name) {
    auto& s = fake_interpreter::current();
    s.registered.push_back({external_name, library_name, internal_name});
    return s.answer;
}

APIRET APIENTRY RexxDeregisterFunction(PCSZ name) {
    auto& s = fake_interpreter::current();
    s.deregistered.emplace_back(name);
    return s.answer;
}

PVOID APIENTRY RexxAllocateMemory(ULONG size) {
    using namespace fake_interpreter;
    std::lock_guard lock(blocks_lock);
    // The size goes on record before the failure switch is read, so a refused request still shows
    // in allocation_sizes.
    recorded.allocation_sizes.push_back(size);
    if (recorded.allocation_fails) return nullptr;
    void* block = std::malloc(size);
    blocks.push_back(block);
    return block;
}

APIRET APIENTRY RexxFreeMemory(PVOID block) {
    std::free(block);
    return 0;
}

}  // extern "C"
