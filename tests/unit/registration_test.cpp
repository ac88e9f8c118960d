#include "call.h"
#include "fake_interpreter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zepok_test::call;

class Registration : public testing::Test {
protected:
    void SetUp() override { fake_interpreter::reset(); }
    void TearDown() override { fake_interpreter::reset(); }

    static std::vector<fake_interpreter::registration> every_function() {
        std::vector<fake_interpreter::registration> expected;
        expected.reserve(zepok::package_function_names.size());
        for (const char* name : zepok::package_function_names) expected.push_back({name, "ZEPOK", name});
        return expected;
    }
    static std::vector<std::string> every_name() {
        return {zepok::package_function_names.begin(), zepok::package_function_names.end()};
    }
};

TEST_F(Registration, NuminitRegistersAllSixteenInOrder) {
    const auto out = call(numinit, {});
    EXPECT_EQ(out.rc, zepok::call_served);
    EXPECT_EQ(out.result, "");
    EXPECT_FALSE(out.buffer_replaced);
    EXPECT_EQ(fake_interpreter::current().registered, every_function());
    EXPECT_TRUE(fake_interpreter::current().deregistered.empty());
}

TEST_F(Registration, NumdropDeregistersAllSixteenInOrder) {
    const auto out = call(numdrop, {});
    EXPECT_EQ(out.rc, zepok::call_served);
    EXPECT_EQ(out.result, "");
    EXPECT_EQ(fake_interpreter::current().deregistered, every_name());
    EXPECT_TRUE(fake_interpreter::current().registered.empty());
}

TEST_F(Registration, RepeatedAndRefusedRegistrationsGoThroughTheTable) {
    fake_interpreter::current().answer = 30;  // the interpreter refuses every name
    EXPECT_EQ(call(numinit, {}).rc, zepok::call_served);
    EXPECT_EQ(call(numinit, {}).rc, zepok::call_served);
    EXPECT_EQ(call(numdrop, {}).rc, zepok::call_served);
    const auto once = every_function();
    auto twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(fake_interpreter::current().registered, twice);
    EXPECT_EQ(fake_interpreter::current().deregistered, every_name());
}

}  // namespace
