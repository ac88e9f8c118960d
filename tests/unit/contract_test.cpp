// How every function treats its caller: argument counts, omitted
// arguments, the result descriptor on refusal, small or missing buffers.
#include "call.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zepok::function_kind;
using zepok::package_function;
using zepok_test::argument;
using zepok_test::observe;

// The copies keep the order of the package's table. A kind with no function gives an empty vector,
// and the loops over it would then pass without checking anything.
std::vector<package_function> of_kind(function_kind kind) {
    std::vector<package_function> functions;
    for (const auto& function : zepok::package_functions)
        if (function.kind == kind) functions.push_back(function);
    return functions;
}

// The return code alone does not prove a clean refusal: a function could register names or write
// to the result before it gives up, so the record of registrations, the descriptor and the buffer
// are checked too. Each message carries the call, because a failure is reported at these shared
// lines and not at the caller's.
void expect_refused(const package_function& f, const std::vector<argument>& arguments) {
    const auto out = observe(f.handler, arguments);
    const std::string call = zepok_test::describe(f.name, arguments);
    EXPECT_EQ(out.rc, zepok::invalid_call) << call;
    EXPECT_TRUE(out.descriptor_kept) << call;
    EXPECT_TRUE(out.buffer_untouched) << call;
    EXPECT_TRUE(out.arguments_intact) << call;
    EXPECT_TRUE(out.registered.empty() && out.deregistered.empty()) << call;
}

TEST(Contract, RefusedCallsLeaveTheResultUntouched) {
    for (const auto& f : of_kind(function_kind::conversion)) {
        expect_refused(f, {});
        expect_refused(f, {std::nullopt});
        // A valid second argument does not make up for an omitted first one.
        expect_refused(f, {std::nullopt, "d1"});
    }
    for (const auto& f : of_kind(function_kind::two_operand)) {
        expect_refused(f, {});
        expect_refused(f, {"1"});
        expect_refused(f, {std::nullopt, "1"});
        expect_refused(f, {"1", std::nullopt});
        // Three arguments pass a bare count check, so this refusal must come from looking at the
        // first two themselves.
        expect_refused(f, {std::nullopt, std::nullopt, "1"});
    }
    for (const auto& f : of_kind(function_kind::registration)) {
        // An empty string still counts as an argument, and these functions accept none.
        expect_refused(f, {""});
        expect_refused(f, {std::nullopt});
        expect_refused(f, {"1", "2"});
    }
}

TEST(Contract, AcceptedArgumentCounts) {
    for (const auto& f : of_kind(function_kind::conversion))
        for (std::size_t count = 1; count <= 5; ++count) {
            const auto out = observe(f.handler, std::vector<argument>(count, "d9"));
            EXPECT_EQ(out.rc, zepok::call_served) << f.name << " with " << count;
        }
    for (const auto& f : of_kind(function_kind::two_operand))
        for (std::size_t count = 2; count <= 5; ++count)
            EXPECT_EQ(observe(f.handler, std::vector<argument>(count, "6")).rc, zepok::call_served)
                << f.name << " with " << count;
}

// A result buffer smaller than the text, or none at all, is replaced by a
// block from the interpreter; the interpreter's buffer is never overrun.
TEST(Contract, SmallResultBufferIsReplaced) {
    // The text has 33 characters, ">" with 31 ones and a zero, and its NUL makes 34 bytes.
    // Capacity 33 therefore still needs a block, while 34 is the first that is filled in place.
    for (std::size_t capacity = 0; capacity <= 40; ++capacity) {
        const auto out = observe(num2bin, {"hFFFFFFFF"}, {false, capacity, false});
        ASSERT_EQ(out.rc, zepok::call_served) << capacity;
        EXPECT_EQ(out.text, ">" + std::string(31, '1') + "0") << capacity;
        EXPECT_EQ(out.buffer_replaced, capacity < 34) << capacity;
        EXPECT_EQ(out.result_in_block, capacity < 34) << capacity;
        EXPECT_TRUE(out.nothing_past_text) << capacity;
        EXPECT_TRUE(out.terminated) << capacity;
    }
}

TEST(Contract, FailedAllocationIsRefused) {
    for (const auto& f : of_kind(function_kind::conversion)) {
        // The result "1" needs two bytes with its NUL, so a capacity of 1 forces the allocation
        // that is made to fail.
        const auto out = observe(f.handler, {"d1"}, {false, 1, true});
        EXPECT_EQ(out.rc, zepok::invalid_call) << f.name;
        EXPECT_TRUE(out.descriptor_kept && out.buffer_untouched) << f.name;
    }
    for (const auto& f : of_kind(function_kind::two_operand)) {
        const auto out = observe(f.handler, {"1", "1"}, {false, 0, true});
        EXPECT_EQ(out.rc, zepok::invalid_call) << f.name;
        EXPECT_TRUE(out.descriptor_kept && out.buffer_untouched) << f.name;
    }
}

TEST(Contract, OrdinaryCallAllocatesNothing) {
    // Thirty-two ones give num2bin its longest text, the marked form of the all-ones value.
    for (const auto& f : of_kind(function_kind::conversion))
        EXPECT_TRUE(observe(f.handler, {"b" + std::string(32, '1')}).allocations.empty()) << f.name;
    for (const auto& f : of_kind(function_kind::two_operand))
        EXPECT_TRUE(observe(f.handler, {"4294967295", "4294967295"}).allocations.empty()) << f.name;
}

// Arguments are read within their length; a NUL inside ends the number.
TEST(Contract, ArgumentsNeedNoTerminatingNul) {
    // Length 5 covers "d12", the NUL and the "3", so the "3" is within reach and must still be
    // ignored. The literal is split because "\034" would be read as one octal escape.
    EXPECT_EQ(observe(num2dec, {std::string("d12\0" "34", 5)}).text, "12");
    // The second operand starts with its NUL and reads as 0, so the sum is 1 + 0.
    EXPECT_EQ(observe(numadd, {std::string("1\0" "9", 3), std::string("\0" "5", 2)}).text, "1");
    // Here the NUL takes the tag's place and no digits follow.
    EXPECT_EQ(observe(num2hex, {std::string(1, '\0')}).text, "0");
}

}  // namespace
