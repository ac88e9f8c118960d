// A stand-in for the interpreter's side of the SAA interface: registration,
// deregistration and result memory, which a REXX program cannot watch
// directly. Safe to call from any number of threads: each thread has a
// record of its own.
#ifndef ZEPOK_TEST_STANDIN_INTERPRETER_H
#define ZEPOK_TEST_STANDIN_INTERPRETER_H

#include <cstddef>
#include <string>
#include <vector>

namespace standin_interpreter {

struct registration {
    std::string external_name;
    std::string library_name;
    std::string entry_name;
    bool operator==(const registration&) const = default;
};

struct block {
    void* address;
    std::size_t size;
};

struct record {
    std::vector<registration> registered;    // in the order asked
    std::vector<std::string> deregistered;
    std::vector<block> blocks;                // from RexxAllocateMemory, in order
    unsigned long answer = 0;                 // what the registration calls return
    bool allocation_fails = false;            // RexxAllocateMemory returns NULL
};

// This thread's record.
record& here();

// Frees this thread's blocks and empties its record.
void clear();

}  // namespace standin_interpreter

#endif
