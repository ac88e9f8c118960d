// numinit and numdrop go through the whole table, in the order of the
// functions that the model knows, whatever the interpreter answers.
#include "call.h"
#include "model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zepok_test::observe;

std::vector<standin_interpreter::registration> every_registration() {
    std::vector<standin_interpreter::registration> expected;
    for (const auto& function : zepok_model::functions())
        expected.push_back({std::string(function.name), "ZEPOK", std::string(function.name)});
    return expected;
}

std::vector<std::string> every_name() {
    std::vector<std::string> expected;
    for (const auto& function : zepok_model::functions()) expected.emplace_back(function.name);
    return expected;
}

TEST(Registration, NuminitRegistersEveryFunctionInOrder) {
    const auto out = observe(numinit, {});
    EXPECT_EQ(out.rc, zepok::call_served);
    EXPECT_EQ(out.text, "");
    EXPECT_FALSE(out.buffer_replaced);
    EXPECT_EQ(out.registered, every_registration());
    EXPECT_TRUE(out.deregistered.empty());
}

TEST(Registration, NumdropDeregistersEveryFunctionInOrder) {
    const auto out = observe(numdrop, {});
    EXPECT_EQ(out.rc, zepok::call_served);
    EXPECT_EQ(out.text, "");
    EXPECT_EQ(out.deregistered, every_name());
    EXPECT_TRUE(out.registered.empty());
}

// An interpreter that refuses every name still sees every name, each
// time; the call is still served.
TEST(Registration, RefusedRegistrationsGoThroughTheTable) {
    standin_interpreter::clear();
    standin_interpreter::here().answer = 30;
    zepok_test::prepared_call call({});
    EXPECT_EQ(call.run(numinit), zepok::call_served);
    EXPECT_EQ(call.run(numinit), zepok::call_served);
    EXPECT_EQ(call.run(numdrop), zepok::call_served);
    const auto once = every_registration();
    auto twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(standin_interpreter::here().registered, twice);
    EXPECT_EQ(standin_interpreter::here().deregistered, every_name());
    standin_interpreter::clear();
}

}  // namespace
