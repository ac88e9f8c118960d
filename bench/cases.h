// The calls that the benchmarks make in process: those of bench/calls.txt,
// which the REXX benchmark makes through regina, each with the model's
// answer, and the standard library's share of the same call, which reads
// the arguments with std::from_chars and copies the model's result text:
// what any implementation spends on parsing and output, with nothing
// computed.
#ifndef ZEPOK_BENCH_CASES_H
#define ZEPOK_BENCH_CASES_H

#include "call.h"
#include "case_file.h"
#include "model.h"
#include "zepok.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zepok_bench {

struct call_case {
    std::string text;  // the call as calls.txt writes it, e.g. "numadd(12, 30)": its name in the figures
    const zepok::package_function* function;
    std::vector<zepok_test::argument> arguments;
    std::string expected;  // the model's result text
};

namespace detail {

inline call_case read_case(const std::string& text) {
    const zepok_test::written_call written = zepok_test::parse_call(text);
    call_case c{text, &zepok_test::function_named(written.function), written.arguments, {}};
    const zepok_model::answer answer = zepok_model::call(written.function, written.arguments);
    if (answer.rc != 0) throw std::runtime_error("the model refuses " + text);
    c.expected = answer.text;
    return c;
}

// The calls of the file: every line that starts with neither a blank nor
// "#"; the indented plain REXX below a call is the REXX benchmark's.
inline std::vector<call_case> read_cases(const char* path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(std::string("cannot read ") + path);
    std::vector<call_case> cases;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == ' ' || line[0] == '#') continue;
        try {
            cases.push_back(read_case(line));
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string(path) + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return cases;
}

}  // namespace detail

// The calls of bench/calls.txt in its order. A fault of the file stops the
// program; a function that it does not call is not benchmarked (the test
// bench.every_function_called fails on it).
inline const std::vector<call_case>& call_cases() {
    static const std::vector<call_case> cases = [] {
        try {
            return detail::read_cases(ZEPOK_BENCH_CALLS);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            std::exit(EXIT_FAILURE);
        }
    }();
    return cases;
}

// The functions of the package that bench/calls.txt does not call, in the
// order of its table.
inline std::vector<const char*> functions_not_called() {
    std::vector<const char*> names;
    for (const auto& function : zepok::package_functions) {
        bool called = false;
        for (const call_case& c : call_cases()) called = called || c.function == &function;
        if (!called) names.push_back(function.name);
    }
    return names;
}

// The interpreter's side of a case's call.
inline zepok_test::prepared_call prepare(const call_case& c) { return zepok_test::prepared_call(c.arguments); }

inline bool is_registration(const call_case& c) { return c.function->kind == zepok::function_kind::registration; }

// The standard library's share of the call: each argument read with
// std::from_chars (a conversion function's after its tag, in the base the
// tag names), then the model's result text copied into the result buffer.
// Returns the values read, folded into one, for the caller to keep.
inline std::uint32_t standard_library_call(const call_case& c, const RXSTRING* argv, RXSTRING& result) noexcept {
    const bool tagged = c.function->kind == zepok::function_kind::conversion;
    std::uint32_t read = 0;
    for (std::size_t i = 0; i < c.arguments.size(); ++i) {
        const RXSTRING& argument = argv[i];
        if (argument.strptr == nullptr) continue;
        const char* at = argument.strptr;
        const char* const end = at + argument.strlength;
        int base = 10;
        if (tagged && at != end) {
            base = *at == 'b' ? 2 : *at == 'o' ? 8 : *at == 'h' ? 16 : 10;
            ++at;
        }
        std::uint32_t value = 0;
        std::from_chars(at, end, value, base);
        read ^= value;
    }
    std::memcpy(result.strptr, c.expected.data(), c.expected.size());
    result.strptr[c.expected.size()] = '\0';
    result.strlength = static_cast<ULONG>(c.expected.size());
    return read;
}

}  // namespace zepok_bench

#endif
