// A stand-in for the interpreter's side of the SAA interface, safe to
// call from any number of threads: each thread has its own record of the
// blocks it was given and the names it registered.
#ifndef ZEPOK_SAFETY_STANDIN_INTERPRETER_H
#define ZEPOK_SAFETY_STANDIN_INTERPRETER_H

#include <cstddef>
#include <string>
#include <vector>

namespace standin_interpreter {

struct block {
    void* address;
    std::size_t size;
};

struct record {
    std::vector<block> blocks;              // from RexxAllocateMemory, in order
    std::vector<std::string> registered;    // "name library entry"
    std::vector<std::string> deregistered;
    bool allocation_fails = false;
};

// This thread's record.
record& here();

// Frees this thread's blocks and empties its record.
void clear();

}  // namespace standin_interpreter

#endif
