// In-process timings of the package: every call of bench/calls.txt made
// directly as the interpreter makes it, next to the standard library's
// share of the same call (cases.h), and the inner conversion and digit
// writers on their own, next to std::from_chars and std::to_chars. Names
// pair up as "zepok/X" and "std/X"; scripts/bench.sh turns each pair into a
// ratio.
#include "cases.h"
#include "number_reading.h"
#include "result_writing.h"
#include "standin_interpreter.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using zepok_bench::call_case;

void time_call(benchmark::State& state, const call_case& c) {
    auto call = zepok_bench::prepare(c);
    for (auto _ : state) {
        benchmark::DoNotOptimize(call.run(c.function->handler));
        benchmark::ClobberMemory();
    }
}

void time_standard_library(benchmark::State& state, const call_case& c) {
    auto call = zepok_bench::prepare(c);
    char buffer[RXAUTOBUFLEN];
    for (auto _ : state) {
        RXSTRING result{RXAUTOBUFLEN, buffer};
        benchmark::DoNotOptimize(zepok_bench::standard_library_call(c, call.argv().data(), result));
        benchmark::ClobberMemory();
    }
}

// A benchmark that measures the wrong thing is worse than none: every
// call is judged against the model once before anything is timed.
bool results_hold() {
    bool ok = true;
    for (const call_case& c : zepok_bench::call_cases()) {
        const zepok_test::verdict verdict = zepok_test::judge(*c.function, c.arguments);
        if (!verdict.fault.empty()) {
            std::fprintf(stderr, "%s: %s\n", c.text.c_str(), verdict.fault.c_str());
            ok = false;
        }
    }
    return ok && standin_interpreter::here().blocks.empty();
}

// ---- The inner pieces --------------------------------------------------

template <unsigned base>
void zepok_parse(benchmark::State& state, std::string_view text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(zepok::convert_argument<base>(text));
    }
}

void std_parse(benchmark::State& state, std::string_view text, unsigned base) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        std::uint32_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value, static_cast<int>(base));
        benchmark::DoNotOptimize(value);
    }
}

struct parse_case {
    const char* name;
    std::string_view text;
    unsigned base;
    void (*zepok)(benchmark::State&, std::string_view);
};
constexpr parse_case parse_cases[] = {
    {"10,255", "255", 10, zepok_parse<10>},
    {"10,4294967294", "4294967294", 10, zepok_parse<10>},
    {"16,FFFFFFFE", "FFFFFFFE", 16, zepok_parse<16>},
    {"2,11111111111111111111111111111110", "11111111111111111111111111111110", 2, zepok_parse<2>},
};

template <unsigned base>
void zepok_render(benchmark::State& state) {
    char digits[40];
    for (auto _ : state) {
        std::uint32_t value = 0xFFFFFFFEu;
        benchmark::DoNotOptimize(value);
        zepok::render_digits<base>(value, digits + zepok::digit_count<base>(value));
        benchmark::ClobberMemory();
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

struct render_case {
    unsigned base;
    void (*zepok)(benchmark::State&);
};
constexpr render_case render_cases[] = {{16, zepok_render<16>}, {8, zepok_render<8>}, {2, zepok_render<2>}};

// write_result of a decimal number, against to_chars plus the copy into
// the result buffer.
APIRET zepok_write(RXSTRING& result, std::uint32_t value) noexcept {
    return zepok::write_result<10>(result, false, value);
}

APIRET std_write(RXSTRING& result, std::uint32_t value) noexcept {
    const auto end = std::to_chars(result.strptr, result.strptr + result.strlength, value).ptr;
    *end = '\0';
    result.strlength = static_cast<ULONG>(end - result.strptr);
    return 0;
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
        // The registration functions are the interpreter's work (here
        // the stand-in's), measured through regina only.
        if (zepok_bench::is_registration(c)) continue;
        benchmark::RegisterBenchmark(("zepok/" + c.text).c_str(), time_call, c);
        benchmark::RegisterBenchmark(("std/" + c.text).c_str(), time_standard_library, c);
    }
    for (const parse_case& c : parse_cases) {
        const std::string name = std::string("convert_argument(") + c.name + ")";
        benchmark::RegisterBenchmark((std::string("zepok/") + name).c_str(), c.zepok, c.text);
        benchmark::RegisterBenchmark((std::string("std/") + name).c_str(), std_parse, c.text, c.base);
    }
    for (const render_case& c : render_cases) {
        const std::string name = std::string("render_digits(4294967294,").append(std::to_string(c.base)).append(")");
        benchmark::RegisterBenchmark((std::string("zepok/") + name).c_str(), c.zepok);
        benchmark::RegisterBenchmark((std::string("std/") + name).c_str(), std_render, c.base);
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
