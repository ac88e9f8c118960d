// Many threads call every function of the package at once, overflowing
// arguments and replaced result buffers included. The package keeps no
// state between calls, so every thread must see exactly what one thread
// alone sees; the ThreadSanitizer build runs this test to show that no
// call touches memory another call uses.
#include "call.h"

#include <gtest/gtest.h>

#include <iostream>
#include <thread>

namespace {

using zepok::function_kind;
using zepok_test::argument;
using zepok_test::result_buffer;

struct work {
    const zepok::package_function* function;
    std::vector<argument> arguments;
    result_buffer buffer;
};

// Every function, each with an ordinary call, an overflowing argument, a
// result that does not fit its buffer and one with no buffer at all.
std::vector<work> work_list() {
    const result_buffer usual{};
    const result_buffer tiny{false, 2, false};
    const result_buffer none{true, 0, false};
    std::vector<work> list;
    for (const auto& f : zepok::package_functions) {
        switch (f.kind) {
            case function_kind::conversion:
                list.push_back({&f, {"h7fffffff"}, usual});
                list.push_back({&f, {"d99999999999"}, usual});
                list.push_back({&f, {"b" + std::string(31, '1')}, tiny});
                list.push_back({&f, {"d-1"}, none});
                break;
            case function_kind::registration:
                list.push_back({&f, {}, usual});
                list.push_back({&f, {"1"}, usual});
                break;
            case function_kind::two_operand:
                list.push_back({&f, {"4000000000", "3"}, usual});
                list.push_back({&f, {"99999999999", "7"}, usual});
                list.push_back({&f, {"12", "99999999999"}, tiny});
                list.push_back({&f, {"-5", "0"}, none});
                list.push_back({&f, {"1"}, usual});
                break;
        }
    }
    return list;
}

TEST(Threads, ConcurrentCallsGiveTheSingleThreadedResults) {
    constexpr std::size_t thread_count = 32;
    constexpr std::size_t rounds = 200;
    const std::vector<work> list = work_list();

    std::vector<zepok_test::verdict> alone;
    for (const work& w : list) {
        alone.push_back(zepok_test::judge(*w.function, w.arguments, w.buffer));
        ASSERT_EQ(alone.back().fault, "") << zepok_test::describe(w.function->name, w.arguments);
    }

    std::vector<std::string> first_difference(thread_count);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < thread_count; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t round = 0; round < rounds; ++round)
                for (std::size_t i = 0; i < list.size(); ++i) {
                    const std::size_t at = (i + t * 7 + round) % list.size();  // threads out of step
                    const work& w = list[at];
                    const auto seen = zepok_test::judge(*w.function, w.arguments, w.buffer);
                    if (seen.seen.rc == alone[at].seen.rc && seen.seen.text == alone[at].seen.text &&
                        seen.fault.empty())
                        continue;
                    if (first_difference[t].empty())
                        first_difference[t] = zepok_test::describe(w.function->name, w.arguments) + ": rc " +
                                              std::to_string(seen.seen.rc) + " '" + seen.seen.text + "' " + seen.fault;
                }
        });
    }
    for (auto& thread : threads) thread.join();
    for (std::size_t t = 0; t < thread_count; ++t) EXPECT_EQ(first_difference[t], "") << "thread " << t;
    std::cout << thread_count << " threads x " << rounds * list.size() << " calls\n";
}

}  // namespace
