// The documented calls of the case files (tests/rexx/*.cases), called as
// the interpreter calls them; the model that judges the safety tests and
// writes the random cases must give the same.
#include "call.h"
#include "case_file.h"
#include "model.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zepok_test {
void PrintTo(const documented_call& c, std::ostream* os) { *os << c.where << ": " << describe(c.function.c_str(), c.arguments); }
}  // namespace zepok_test

namespace {

using zepok_test::documented_call;
using zepok_test::function_named;

class DocumentedCalls : public testing::TestWithParam<documented_call> {};

TEST_P(DocumentedCalls, PackageGivesTheResult) {
    const documented_call& c = GetParam();
    const auto out = zepok_test::observe(function_named(c.function).handler, c.arguments);
    const std::string call = c.where + ": " + zepok_test::describe(c.function.c_str(), c.arguments);
    if (!c.result) {
        EXPECT_EQ(out.rc, zepok::invalid_call) << call;
        EXPECT_TRUE(out.descriptor_kept && out.buffer_untouched) << call;
        return;
    }
    ASSERT_EQ(out.rc, zepok::call_served) << call;
    EXPECT_EQ(out.text, *c.result) << call;
    // The registration functions only set the length to 0; the others end
    // their text with a NUL and write nothing after it.
    if (function_named(c.function).kind == zepok::function_kind::registration)
        EXPECT_TRUE(out.buffer_untouched) << call;
    else
        EXPECT_TRUE(out.terminated && out.nothing_past_text) << call;
    EXPECT_FALSE(out.buffer_replaced) << call;
    EXPECT_TRUE(out.arguments_intact) << call;
}

// A fault in the judge would hide faults in the package.
TEST_P(DocumentedCalls, ModelGivesTheResult) {
    const documented_call& c = GetParam();
    const auto answer = zepok_model::call(c.function, c.arguments);
    const std::string call = c.where + ": " + zepok_test::describe(c.function.c_str(), c.arguments);
    EXPECT_EQ(answer.rc, c.result ? 0u : 40u) << call;
    if (c.result) {
        EXPECT_EQ(answer.text, *c.result) << call;
    }
}

INSTANTIATE_TEST_SUITE_P(CaseFiles, DocumentedCalls, testing::ValuesIn(zepok_test::documented_calls()));

// A function without its rule in the model has nothing to be judged by:
// the model stops the test that asks about it, rather than answer.
TEST(Model, StopsOnAFunctionItDoesNotKnow) {
    EXPECT_THROW(zepok_model::call("numfoo", {"1", "2"}), std::invalid_argument);
}

// What each function gives is written down, apart from the model that
// judges the other tests: the case files call every function by its name.
TEST(CaseFiles, NameEveryFunction) {
    for (const char* name : zepok::package_function_names) {
        bool named = false;
        for (const documented_call& c : zepok_test::documented_calls()) named = named || (c.named && c.function == name);
        EXPECT_TRUE(named) << name << " is named in no case of tests/rexx/*.cases";
    }
}

// The overflow of one call is gone by the next.
TEST(Indicator, BelongsToOneCall) {
    const auto result = [](const char* function, const std::vector<zepok_test::argument>& arguments) {
        return zepok_test::observe(function_named(function).handler, arguments).text;
    };
    ASSERT_EQ(result("numor", {"99999999999", "1"}), "4294967295");
    EXPECT_EQ(result("numor", {"1", "2"}), "3");
    ASSERT_EQ(result("num2dec", {"d99999999999"}), ">4294967294");
    EXPECT_EQ(result("numand", {"12", "10"}), "8");
}

}  // namespace
