// The case files of the REXX tests, tests/rexx/*.cases, read by the C++
// tests: one table of documented calls, which run_cases.rexx runs through
// the interpreter and the unit tests and the Windows DLL host run against
// the package directly. A case is one line, a call and its result:
//
//   numadd(2, 3)                      => 5
//   num2bin('d2147483648')            => 1 || copies(0, 31)
//   {two_operand}(1)                  => 'SYNTAX 40'
//   call num2hex 'd255'               => 'FF'
//
// Both sides are REXX expressions. The reader knows the few forms that the
// case files use: strings in quotes ('', "" and hexadecimal '0D'x), whole
// numbers (with a minus sign, as REXX computes it), copies(LITERAL, N) of
// one of them, and the || operator. Anything else is a fault of the file,
// reported with its place, not a case silently skipped.
#ifndef ZEPOK_TEST_CASE_FILE_H
#define ZEPOK_TEST_CASE_FILE_H

#include "argument.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zepok_test {

// What the reader cannot read.
struct case_syntax_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A call as a case file writes it: NAME(ARGUMENTS) or CALL NAME ARGUMENTS.
// The arguments are those Regina passes: an empty one is omitted (nullopt),
// and omitted ones at the end are dropped.
struct written_call {
    std::string function;  // a function's name, or {kind}
    std::vector<argument> arguments;
};

written_call parse_call(std::string_view text);

// The value of one expression of the case files.
std::string evaluate(std::string_view expression);

struct documented_call {
    std::string function;
    std::vector<argument> arguments;
    std::optional<std::string> result;  // nullopt: refused with 40 (SYNTAX 40)
    std::string where;                  // FILE:LINE, for messages
    bool named;                         // the line names the function, not its kind
};

// The calls of one case file, by its path from the project's top, in
// their order; a {kind} stands for each function of that kind that the
// model knows, in its order.
std::vector<documented_call> read_case_file(const std::string& path);

// The calls of every case file of tests/rexx.
const std::vector<documented_call>& documented_calls();

// The whole text of a file of the project, by its path from the top.
std::string project_file(const std::string& path);

}  // namespace zepok_test

#endif
