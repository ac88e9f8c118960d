// How every function treats its caller: argument counts, omitted
// arguments, the result descriptor on refusal, small or missing buffers.
#include "call.h"
#include "fake_interpreter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zepok_test::call;
using zepok_test::text;

struct named_function {
    const char* name;
    RexxFunctionHandler* function;
};

const named_function conversions[] = {{"num2dec", num2dec}, {"num2hex", num2hex},
                                      {"num2oct", num2oct}, {"num2bin", num2bin}};
const named_function two_operand[] = {{"numadd", numadd}, {"numsub", numsub}, {"numprod", numprod},
                                      {"numdiv", numdiv}, {"nummod", nummod}, {"numor", numor},
                                      {"numand", numand}, {"numxor", numxor}, {"numshl", numshl},
                                      {"numshr", numshr}};
const named_function registration[] = {{"numinit", numinit}, {"numdrop", numdrop}};

class Contract : public testing::Test {
protected:
    void SetUp() override { fake_interpreter::reset(); }
    void TearDown() override { fake_interpreter::reset(); }

    static void expect_refused(const named_function& f, const std::vector<text>& arguments) {
        const auto out = call(f.function, arguments);
        EXPECT_EQ(out.rc, zepok::invalid_call) << f.name << " with " << arguments.size() << " arguments";
        EXPECT_TRUE(out.untouched) << f.name;
        EXPECT_TRUE(out.arguments_intact) << f.name;
    }
};

TEST_F(Contract, RefusedCallsLeaveTheResultUntouched) {
    for (const auto& f : conversions) {
        expect_refused(f, {});
        expect_refused(f, {std::nullopt});
        expect_refused(f, {std::nullopt, "d1"});
    }
    for (const auto& f : two_operand) {
        expect_refused(f, {});
        expect_refused(f, {"1"});
        expect_refused(f, {std::nullopt, "1"});
        expect_refused(f, {"1", std::nullopt});
        expect_refused(f, {std::nullopt, std::nullopt, "1"});
    }
    for (const auto& f : registration) {
        expect_refused(f, {""});
        expect_refused(f, {std::nullopt});
        expect_refused(f, {"1", "2"});
    }
    EXPECT_TRUE(fake_interpreter::current().registered.empty());
    EXPECT_TRUE(fake_interpreter::current().deregistered.empty());
}

TEST_F(Contract, AcceptedArgumentCounts) {
    for (const auto& f : conversions)
        for (std::size_t count = 1; count <= 5; ++count) {
            const auto out = call(f.function, std::vector<text>(count, "d9"));
            EXPECT_EQ(out.rc, zepok::call_served) << f.name << " with " << count;
            EXPECT_EQ(out.result, std::string(f.name) == "num2bin" ? "1001" : std::string(f.name) == "num2oct" ? "11" : "9");
        }
    for (const auto& f : two_operand)
        for (std::size_t count = 2; count <= 5; ++count)
            EXPECT_EQ(call(f.function, std::vector<text>(count, "6")).rc, zepok::call_served)
                << f.name << " with " << count;
}

// A result buffer smaller than the text, or none at all, is replaced by a
// block from the interpreter; the interpreter's buffer is never overrun.
TEST_F(Contract, SmallResultBufferIsReplaced) {
    for (std::size_t capacity = 0; capacity <= 40; ++capacity) {
        const auto out = call(num2bin, {"hFFFFFFFF"}, capacity);
        ASSERT_EQ(out.rc, zepok::call_served) << capacity;
        EXPECT_EQ(out.result, ">" + std::string(31, '1') + "0") << capacity;
        EXPECT_EQ(out.buffer_replaced, capacity < 34) << capacity;
        EXPECT_TRUE(out.guard_intact) << capacity;
        EXPECT_TRUE(out.terminated) << capacity;
    }
}

TEST_F(Contract, FailedAllocationIsRefused) {
    fake_interpreter::current().allocation_fails = true;
    for (const auto& f : conversions) {
        const auto out = call(f.function, {"d1"}, 1);
        EXPECT_EQ(out.rc, zepok::invalid_call) << f.name;
        EXPECT_TRUE(out.untouched) << f.name;
    }
    for (const auto& f : two_operand) {
        const auto out = call(f.function, {"1", "1"}, 0);
        EXPECT_EQ(out.rc, zepok::invalid_call) << f.name;
        EXPECT_TRUE(out.untouched) << f.name;
    }
}

TEST_F(Contract, OrdinaryCallAllocatesNothing) {
    for (const auto& f : conversions) call(f.function, {"b" + std::string(32, '1')});
    for (const auto& f : two_operand) call(f.function, {"4294967295", "4294967295"});
    EXPECT_TRUE(fake_interpreter::current().allocation_sizes.empty());
}

// Arguments are read within their length; a NUL inside ends the number.
TEST_F(Contract, ArgumentsNeedNoTerminatingNul) {
    EXPECT_EQ(call(num2dec, {std::string("d12\0" "34", 5)}).result, "12");
    EXPECT_EQ(call(numadd, {std::string("1\0" "9", 3), std::string("\0" "5", 2)}).result, "1");
    EXPECT_EQ(call(num2hex, {std::string(1, '\0')}).result, "0");
}

}  // namespace
