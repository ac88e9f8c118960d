// A recording stand-in for the interpreter's side of the SAA interface:
// registration, deregistration and result allocation, which a REXX
// program cannot watch directly.
#ifndef ZEPOK_FAKE_INTERPRETER_H
#define ZEPOK_FAKE_INTERPRETER_H

#include <string>
#include <vector>

namespace fake_interpreter {

struct registration {
    std::string external_name;
    std::string library_name;
    std::string internal_name;
    bool operator==(const registration&) const = default;
};

struct state {
    std::vector<registration> registered;
    std::vector<std::string> deregistered;
    std::vector<unsigned long> allocation_sizes;
    unsigned long answer = 0;        // what the registration calls return
    bool allocation_fails = false;
};

// Clears the record and frees what the package allocated.
void reset();
state& current();

}  // namespace fake_interpreter

#endif
