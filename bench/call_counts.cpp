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
//   zepok_call_counts not-called       the functions of the package that
//                                      calls.txt does not call, which no
//                                      benchmark measures, one a line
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

// A call that does nothing: its frame is subtracted from every count.
APIRET APIENTRY empty_function(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING) { return 0; }

// Keeps a value that nothing else uses from being optimised away.
template <typename value_type>
void keep(value_type value) {
    asm volatile("" : : "r"(value) : "memory");
}

__attribute__((noinline)) void run(zepok_test::prepared_call& call, RexxFunctionHandler* function, long times) {
    for (long i = 0; i < times; ++i) keep(call.run(function));
}

__attribute__((noinline)) void run_standard_library(const call_case& c, zepok_test::prepared_call& call, long times) {
    char buffer[RXAUTOBUFLEN];
    for (long i = 0; i < times; ++i) {
        RXSTRING result{RXAUTOBUFLEN, buffer};
        keep(zepok_bench::standard_library_call(c, call.argv().data(), result));
    }
}

// One callgrind dump of `times` runs of `body`, after one run outside the
// count, which resolves lazy bindings.
template <typename body_type>
void dump(const std::string& name, long times, body_type body) {
    body(1);
    CALLGRIND_ZERO_STATS;
    body(times);
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

int instructions(long times) {
    zepok_test::prepared_call empty_call({"d255"});
    dump("empty/empty", times, [&](long n) { run(empty_call, empty_function, n); });
    for (const call_case& c : zepok_bench::call_cases()) {
        // The registration functions are the interpreter's work (here
        // the stand-in's), measured through regina only.
        if (zepok_bench::is_registration(c)) continue;
        auto call = zepok_bench::prepare(c);
        dump("zepok/" + c.text, times, [&](long n) { run(call, c.function->handler, n); });
        dump("std/" + c.text, times, [&](long n) { run_standard_library(c, call, n); });
    }
    return EXIT_SUCCESS;
}

int memory(long times) {
    // The ordinary calls, of the computing functions: the registration
    // functions make the stand-in interpreter keep every name it is given.
    std::size_t cases = 0;
    for (const call_case& c : zepok_bench::call_cases()) {
        if (zepok_bench::is_registration(c)) continue;
        auto call = zepok_bench::prepare(c);
        run(call, c.function->handler, times);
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

std::size_t stack_depth(const std::vector<zepok_test::argument>& arguments, RexxFunctionHandler* function) {
    static unsigned char block[stack_size] __attribute__((aligned(4096)));
    std::memset(block, paint, sizeof block);
    zepok_test::prepared_call call(arguments);  // made here, so that the thread only calls
    stack_job job{&call, function};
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
    stack_depth({"d255"}, empty_function);  // the first thread sets up more than the others
    const std::size_t floor = stack_depth({"d255"}, empty_function);
    std::printf("%-46s %s\n", "call", "stack bytes beyond an empty call");
    std::size_t deepest = 0;
    for (const call_case& c : zepok_bench::call_cases()) {
        if (zepok_bench::is_registration(c)) continue;
        const std::size_t used = stack_depth(c.arguments, c.function->handler) - floor;
        deepest = used > deepest ? used : deepest;
        std::printf("%-46s %zu\n", c.text.c_str(), used);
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
    if (std::strcmp(mode, "not-called") == 0) {
        for (const char* name : zepok_bench::functions_not_called()) std::printf("%s\n", name);
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "usage: %s instructions|memory [calls] | stack | not-called\n", argv[0]);
    return 2;
}
