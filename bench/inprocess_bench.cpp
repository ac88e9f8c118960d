// In-process timings of the package: every exported function called
// directly as the interpreter calls it, and the inner conversion and digit
// writers on their own, each next to a standard-library baseline doing the
// same work. Names pair up as "zepok/X" and "std/X"; scripts/bench.sh
// turns each pair into a ratio.
#include "cases.h"
#include "host_stub.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using zepok_bench::call_case;
using zepok_bench::interpreter_call;

void time_call(benchmark::State& state, const call_case& c, RexxFunctionHandler* function) {
    interpreter_call call(c);
    for (auto _ : state) {
        benchmark::DoNotOptimize(call.run(function));
        benchmark::ClobberMemory();
    }
}

// A benchmark that measures the wrong thing is worse than none: every
// call is checked once before anything is timed.
bool results_hold() {
    bool ok = true;
    for (const call_case& c : zepok_bench::call_cases()) {
        interpreter_call call(c);
        if (call.run(c.function) != 0 || call.result() != c.expected) {
            std::fprintf(stderr, "%s gave '%.*s', expected '%s'\n", c.name,
                         static_cast<int>(call.result().size()), call.result().data(), c.expected);
            ok = false;
        }
    }
    return ok && zepok_bench::host_allocations == 0;
}

// ---- The inner pieces --------------------------------------------------

struct parse_case {
    const char* name;
    std::string_view text;
    unsigned base;
};
constexpr parse_case parse_cases[] = {
    {"10,255", "255", 10},
    {"10,4294967294", "4294967294", 10},
    {"16,FFFFFFFE", "FFFFFFFE", 16},
    {"2,11111111111111111111111111111110", "11111111111111111111111111111110", 2},
};

void zepok_parse(benchmark::State& state, parse_case c) {
    for (auto _ : state) {
        std::string_view text = c.text;
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(zepok::convert_argument(text, c.base));
    }
}

void std_parse(benchmark::State& state, parse_case c) {
    for (auto _ : state) {
        std::string_view text = c.text;
        benchmark::DoNotOptimize(text);
        std::uint32_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value, static_cast<int>(c.base));
        benchmark::DoNotOptimize(value);
    }
}

constexpr unsigned render_bases[] = {16, 8, 2};

void zepok_render(benchmark::State& state, unsigned base) {
    for (auto _ : state) {
        std::uint32_t value = 0xFFFFFFFEu;
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(zepok::render_digits(value, base));
    }
}

void std_render(benchmark::State& state, unsigned base) {
    for (auto _ : state) {
        std::uint32_t value = 0xFFFFFFFEu;
        benchmark::DoNotOptimize(value);
        char digits[32];
        benchmark::DoNotOptimize(std::to_chars(digits, digits + sizeof digits, value, static_cast<int>(base)));
        benchmark::ClobberMemory();
    }
}

// write_result of a decimal number, against to_chars plus the copy into
// the result buffer.
APIRET zepok_write(RXSTRING& result, std::uint32_t value) noexcept {
    return zepok::write_result(result, zepok::plain_number, value);
}

APIRET std_write(RXSTRING& result, std::uint32_t value) noexcept {
    return zepok_bench::copy_out(result, false, value, 10);
}

void time_write(benchmark::State& state, APIRET (*write)(RXSTRING&, std::uint32_t) noexcept) {
    char buffer[RXAUTOBUFLEN];
    for (auto _ : state) {
        RXSTRING result{RXAUTOBUFLEN, buffer};
        std::uint32_t value = 4294967294u;
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(write(result, value));
        benchmark::ClobberMemory();
    }
}

void register_all() {
    for (const call_case& c : zepok_bench::call_cases()) {
        benchmark::RegisterBenchmark((std::string("zepok/") + c.name).c_str(), time_call, c, c.function);
        if (c.baseline != zepok_bench::no_baseline)
            benchmark::RegisterBenchmark((std::string("std/") + c.name).c_str(), time_call, c, c.baseline);
    }
    for (const parse_case& c : parse_cases) {
        const std::string name = std::string("convert_argument(") + c.name + ")";
        benchmark::RegisterBenchmark(("zepok/" + name).c_str(), zepok_parse, c);
        benchmark::RegisterBenchmark(("std/" + name).c_str(), std_parse, c);
    }
    for (unsigned base : render_bases) {
        const std::string name = "render_digits(4294967294," + std::to_string(base) + ")";
        benchmark::RegisterBenchmark(("zepok/" + name).c_str(), zepok_render, base);
        benchmark::RegisterBenchmark(("std/" + name).c_str(), std_render, base);
    }
    benchmark::RegisterBenchmark("zepok/write_result(4294967294)", time_write, zepok_write);
    benchmark::RegisterBenchmark("std/write_result(4294967294)", time_write, std_write);
}

}  // namespace

int main(int argc, char** argv) {
    if (!results_hold()) return EXIT_FAILURE;
    register_all();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
