// Repeatable figures for each benchmarked call, which noisy timings cannot
// give:
//   zepok_call_counts instructions N   N calls per case, one callgrind dump
//                                      per case (run under callgrind)
//   zepok_call_counts memory N         N calls of every case of the
//                                      computing functions; prints the
//                                      blocks asked of the interpreter
//                                      (run under memcheck to count malloc)
//   zepok_call_counts stack            the stack each case uses, beyond
//                                      the frame of an empty call
#include "cases.h"
#include "standin_interpreter.h"

#include <valgrind/callgrind.h>

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using zepok_bench::call_case;

// The frame of a call that does nothing: subtracted from every count.
const call_case empty_call{"", zepok_bench::no_baseline, {"d255"}, ""};

RexxFunctionHandler* handler_of(const call_case& c) {
    return c.function[0] == '\0' ? zepok_bench::no_baseline : zepok_test::function_named(c.function).handler;
}

__attribute__((noinline)) void run(zepok_test::prepared_call& call, RexxFunctionHandler* function, long times) {
    for (long i = 0; i < times; ++i) {
        APIRET rc = call.run(function);
        asm volatile("" : : "r"(rc) : "memory");
    }
}

void dump(const call_case& c, const std::string& name, RexxFunctionHandler* function, long times) {
    auto call = zepok_bench::prepare(c);
    run(call, function, 1);  // resolve lazy bindings outside the count
    CALLGRIND_ZERO_STATS;
    run(call, function, times);
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

int instructions(long times) {
    dump(empty_call, "empty/empty", handler_of(empty_call), times);
    for (const call_case& c : zepok_bench::cases_in_table_order()) {
        // numinit and numdrop are the interpreter's work (here the
        // stand-in's), measured through regina only.
        if (zepok_test::function_named(c.function).kind == zepok::function_kind::registration) continue;
        dump(c, "zepok/" + zepok_bench::case_name(c), handler_of(c), times);
        if (c.baseline != zepok_bench::no_baseline) dump(c, "std/" + zepok_bench::case_name(c), c.baseline, times);
    }
    return EXIT_SUCCESS;
}

int memory(long times) {
    // The ordinary calls, of the computing functions: numinit and numdrop
    // make the stand-in interpreter keep every name it is given.
    std::size_t cases = 0;
    for (const call_case& c : zepok_bench::cases_in_table_order()) {
        if (zepok_test::function_named(c.function).kind == zepok::function_kind::registration) continue;
        auto call = zepok_bench::prepare(c);
        run(call, handler_of(c), times);
        ++cases;
    }
    const std::size_t blocks = standin_interpreter::here().blocks.size();
    std::printf("%ld calls of each of %zu cases; blocks from RexxAllocateMemory: %zu\n", times, cases, blocks);
    return blocks == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Stack depth by painting: each case runs once on a thread whose stack is
// a block painted with a pattern; afterwards the untouched part of the
// block, counted from its far end, tells how deep the call went.
constexpr std::size_t stack_size = 256 * 1024;
constexpr unsigned char paint = 0xA5;

struct stack_job {
    zepok_test::prepared_call* call;
    RexxFunctionHandler* function;
};

void* run_once(void* job) {
    const stack_job& j = *static_cast<stack_job*>(job);
    run(*j.call, j.function, 1);
    return nullptr;
}

std::size_t stack_depth(const call_case& c) {
    static unsigned char block[stack_size] __attribute__((aligned(4096)));
    std::memset(block, paint, sizeof block);
    auto call = zepok_bench::prepare(c);  // made here, so that the thread only calls
    stack_job job{&call, handler_of(c)};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, block, sizeof block);
    pthread_t thread;
    if (pthread_create(&thread, &attributes, run_once, &job) != 0) std::abort();
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    std::size_t untouched = 0;
    while (untouched < sizeof block && block[untouched] == paint) ++untouched;
    return sizeof block - untouched;
}

int stack() {
    stack_depth(empty_call);  // the first thread sets up more than the others
    const std::size_t floor = stack_depth(empty_call);
    std::printf("%-46s %s\n", "call", "stack bytes beyond an empty call");
    std::size_t deepest = 0;
    for (const call_case& c : zepok_bench::cases_in_table_order()) {
        if (zepok_test::function_named(c.function).kind == zepok::function_kind::registration) continue;
        const std::size_t used = stack_depth(c) - floor;
        deepest = used > deepest ? used : deepest;
        std::printf("%-46s %zu\n", zepok_bench::case_name(c).c_str(), used);
    }
    std::printf("%-46s %zu\n", "deepest", deepest);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    const long times = argc > 2 ? std::atol(argv[2]) : 1000;
    if (std::strcmp(mode, "instructions") == 0) return instructions(times);
    if (std::strcmp(mode, "memory") == 0) return memory(times);
    if (std::strcmp(mode, "stack") == 0) return stack();
    std::fprintf(stderr, "usage: %s instructions|memory [calls] | stack\n", argv[0]);
    return 2;
}
