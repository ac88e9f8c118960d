#include "fake_interpreter.h"
#include "zepok.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using zepok::all_ones;

std::vector<std::uint32_t> sample_values() {
    std::vector<std::uint32_t> values{0, 1, 7, 8, 15, 16, 255, 256, 0x7FFFFFFFu, 0x80000000u, all_ones - 1, all_ones};
    for (unsigned bit = 0; bit < 32; ++bit) values.push_back(1u << bit);
    // Each change in the number of decimal digits, from either side.
    for (std::uint32_t power = 10; power <= 1000000000u; power *= 10) {
        values.push_back(power - 1);
        values.push_back(power);
        if (power == 1000000000u) break;
    }
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) values.push_back(static_cast<std::uint32_t>(random() >> (i % 32)));
    return values;
}

std::string upper_to_chars(std::uint32_t value, int base) {
    char buffer[40];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, base).ptr);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST(RenderDigits, MatchesStandardLibrary) {
    for (unsigned base : {2u, 8u, 16u})
        for (std::uint32_t value : sample_values())
            ASSERT_EQ(zepok::render_digits(value, base).view(), upper_to_chars(value, static_cast<int>(base)))
                << value << " base " << base;
}

TEST(RenderDigits, WidestResults) {
    EXPECT_EQ(zepok::render_digits(all_ones - 1, 2).view(), std::string(31, '1') + "0");
    EXPECT_EQ(zepok::render_digits(all_ones - 1, 8).view(), "37777777776");
    EXPECT_EQ(zepok::render_digits(all_ones - 1, 16).view(), "FFFFFFFE");
    EXPECT_EQ(zepok::render_digits(0, 2).view(), "0");
}

class WriteResult : public testing::Test {
protected:
    void SetUp() override { fake_interpreter::reset(); }
    void TearDown() override { fake_interpreter::reset(); }

    char buffer[RXAUTOBUFLEN];
    RXSTRING result{RXAUTOBUFLEN, buffer};
};

// write_result prints exactly what printf prints under the format's text.
TEST_F(WriteResult, NumbersAsPrintfWould) {
    for (const auto format : {zepok::plain_number, zepok::marked_number}) {
        for (std::uint32_t value : sample_values()) {
            char expected[64];
            const int length = std::snprintf(expected, sizeof expected, format.printf_text,
                                             static_cast<unsigned long>(value));
            result = {RXAUTOBUFLEN, buffer};
            ASSERT_EQ(zepok::write_result(result, format, value), zepok::call_served);
            ASSERT_EQ(result.strlength, static_cast<ULONG>(length));
            ASSERT_STREQ(result.strptr, expected);
        }
    }
}

TEST_F(WriteResult, DigitsAsPrintfWould) {
    for (const auto format : {zepok::plain_digits, zepok::marked_digits}) {
        // Lengths on both sides of each step of the copy: 1-3, 4-7, 8-15, 16-32.
        for (const std::string& digits :
             std::vector<std::string>{"0", "FF", "777", "1FFF", "1111111", "11111110", "37777777776",
                                      std::string(15, '1'), std::string(16, '1'), std::string(17, '1'),
                                      std::string(31, '1') + "0"}) {
            char expected[64];
            const int length = std::snprintf(expected, sizeof expected, format.printf_text, digits.c_str());
            result = {RXAUTOBUFLEN, buffer};
            ASSERT_EQ(zepok::write_result(result, format, digits), zepok::call_served);
            ASSERT_EQ(result.strlength, static_cast<ULONG>(length));
            ASSERT_STREQ(result.strptr, expected);
        }
    }
}

// The result buffer's capacity is its strlength on entry; text and NUL
// must both fit, or the text goes to a block from the interpreter.
TEST_F(WriteResult, FitsExactlyInPlace) {
    result.strlength = 4;  // "123" and its NUL
    ASSERT_EQ(zepok::write_result(result, zepok::plain_number, 123), zepok::call_served);
    EXPECT_EQ(result.strptr, buffer);
    EXPECT_STREQ(buffer, "123");
    EXPECT_TRUE(fake_interpreter::current().allocation_sizes.empty());
}

TEST_F(WriteResult, TooSmallOrMissingBufferIsAllocated) {
    struct start {
        ULONG capacity;
        bool has_buffer;
    };
    for (const start s : {start{3, true}, start{0, true}, start{256, false}, start{0, false}}) {
        fake_interpreter::reset();
        buffer[0] = 'x';
        result = {s.capacity, s.has_buffer ? buffer : nullptr};
        ASSERT_EQ(zepok::write_result(result, zepok::marked_number, 123), zepok::call_served);
        EXPECT_NE(result.strptr, buffer);
        ASSERT_NE(result.strptr, nullptr);
        EXPECT_STREQ(result.strptr, ">123");
        EXPECT_EQ(result.strlength, 4u);
        EXPECT_EQ(fake_interpreter::current().allocation_sizes, std::vector<unsigned long>{5});
        EXPECT_EQ(buffer[0], 'x');
    }
}

TEST_F(WriteResult, FailedAllocationWritesNothing) {
    fake_interpreter::current().allocation_fails = true;
    buffer[0] = 'x';
    result.strlength = 2;
    EXPECT_EQ(zepok::write_result(result, zepok::plain_digits, "ABC"), zepok::invalid_call);
    EXPECT_EQ(result.strptr, buffer);
    EXPECT_EQ(result.strlength, 2u);
    EXPECT_EQ(buffer[0], 'x');
}

}  // namespace
