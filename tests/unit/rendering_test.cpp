// render_digits and write_result: how every result leaves the package.
#include "result_writing.h"
#include "standin_interpreter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using zepok::all_ones;

// Values where a rendering is likeliest to go wrong: zero, the ends of the range, and both sides
// of each point where a base gains a digit. Each power of two with the value below it covers bases
// 2, 8 and 16, as 255 and 256 do for FF and 100.
std::vector<std::uint32_t> sample_values() {
    std::vector<std::uint32_t> values{0, 1, 7, 8, 15, 16, 255, 256, 0x7FFFFFFFu, 0x80000000u, all_ones - 1, all_ones};
    for (unsigned bit = 0; bit < 32; ++bit) {
        values.push_back(1u << bit);
        values.push_back((1u << bit) - 1);
    }
    // Each change in the number of decimal digits, from either side.
    for (std::uint64_t power = 10; power <= all_ones; power *= 10) {
        // The power is 64 bits wide so that it can pass all_ones and end the loop; the last pair
        // added is 999999999 and 1000000000.
        values.push_back(static_cast<std::uint32_t>(power - 1));
        values.push_back(static_cast<std::uint32_t>(power));
    }
    std::mt19937 random(7);
    // Shifting by 0 to 31 bits spreads the values over all lengths; unshifted, nearly all would
    // have nine or ten decimal digits.
    for (int i = 0; i < 3000; ++i) values.push_back(static_cast<std::uint32_t>(random() >> (i % 32)));
    return values;
}

// The expected digits come from std::to_chars, which writes letters in lower case, so they are
// raised to match the package's upper case. The longest text, 32 binary digits, fits the 40 bytes.
std::string upper_to_chars(std::uint32_t value, unsigned base) {
    char buffer[40];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, static_cast<int>(base)).ptr);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The digits render_digits writes for the value, in a buffer guarded on
// both sides, which it must leave alone.
template <unsigned base>
std::string rendered(std::uint32_t value) {
    // Sixteen guard characters, up to 32 digits, then at least sixteen more guards.
    std::string buffer(64, '#');
    const std::size_t count = zepok::digit_count<base>(value);
    // The pointer passed is the end of the digits, not their start: 255 in base 16 has a count of
    // 2, so the end is offset 18 and the digits fill 16 and 17. A wrong digit_count shows up as a
    // damaged guard or a stray '#'.
    zepok::render_digits<base>(value, buffer.data() + 16 + count);
    EXPECT_EQ(buffer.substr(0, 16), std::string(16, '#')) << value;
    EXPECT_EQ(buffer.substr(16 + count), std::string(48 - count, '#')) << value;
    return buffer.substr(16, count);
}

TEST(RenderDigits, MatchesTheStandardLibraryInEveryBase) {
    for (std::uint32_t value : sample_values()) {
        ASSERT_EQ(rendered<2>(value), upper_to_chars(value, 2)) << value;
        ASSERT_EQ(rendered<8>(value), upper_to_chars(value, 8)) << value;
        ASSERT_EQ(rendered<10>(value), upper_to_chars(value, 10)) << value;
        ASSERT_EQ(rendered<16>(value), upper_to_chars(value, 16)) << value;
    }
}

class WriteResult : public testing::Test {
protected:
    void SetUp() override { standin_interpreter::clear(); }
    void TearDown() override { standin_interpreter::clear(); }

    char buffer[RXAUTOBUFLEN];
    RXSTRING result{RXAUTOBUFLEN, buffer};

    // write_result in the base, checked against printf under the format
    // text the result follows: "%lu"/">%lu" for decimal numbers, "%s"/">%s"
    // for the digit text of the other bases.
    template <unsigned base>
    void expect_as_printf(std::uint32_t value, bool marked) {
        char expected[64];
        const int length = base == 10 ? std::snprintf(expected, sizeof expected, marked ? ">%lu" : "%lu",
                                                      static_cast<unsigned long>(value))
                                      : std::snprintf(expected, sizeof expected, marked ? ">%s" : "%s",
                                                      upper_to_chars(value, base).c_str());
        // The call before left its text's length in strlength, which write_result would now take
        // for the capacity.
        result = {RXAUTOBUFLEN, buffer};
        ASSERT_EQ(zepok::write_result<base>(result, marked, value), zepok::call_served);
        ASSERT_EQ(result.strptr, buffer);
        ASSERT_EQ(result.strlength, static_cast<ULONG>(length)) << value;
        // Comparing as a C string also proves the NUL, which strlength does not count.
        ASSERT_STREQ(result.strptr, expected) << value;
    }
};

TEST_F(WriteResult, WritesWhatPrintfWrites) {
    for (std::uint32_t value : sample_values())
        for (bool marked : {false, true}) {
            expect_as_printf<10>(value, marked);
            expect_as_printf<16>(value, marked);
            expect_as_printf<8>(value, marked);
            expect_as_printf<2>(value, marked);
        }
    // The longest text, '>' with 32 binary digits and a NUL, takes 34 bytes, so the fixture's
    // buffer always suffices.
    EXPECT_TRUE(standin_interpreter::here().blocks.empty());
}

// The result buffer's capacity is its strlength on entry; text and NUL
// must both fit, or the text goes to a block from the interpreter.
TEST_F(WriteResult, FitsExactlyInPlace) {
    result.strlength = 4;  // "123" and its NUL
    ASSERT_EQ(zepok::write_result<10>(result, false, 123), zepok::call_served);
    EXPECT_EQ(result.strptr, buffer);
    EXPECT_STREQ(buffer, "123");
    EXPECT_TRUE(standin_interpreter::here().blocks.empty());
}

TEST_F(WriteResult, TooSmallOrMissingBufferIsAllocated) {
    struct start {
        ULONG capacity;
        bool has_buffer;
    };
    // ">123" needs five bytes with its NUL, so a capacity of 4 is one short; a capacity of 256
    // counts for nothing when the pointer is null.
    for (const start s : {start{4, true}, start{0, true}, start{256, false}, start{0, false}}) {
        // Each round starts with no blocks, so that the count of 1 below belongs to this call
        // alone.
        standin_interpreter::clear();
        buffer[0] = 'x';
        result = {s.capacity, s.has_buffer ? buffer : nullptr};
        ASSERT_EQ(zepok::write_result<10>(result, true, 123), zepok::call_served);
        EXPECT_NE(result.strptr, buffer);
        ASSERT_NE(result.strptr, nullptr);
        EXPECT_STREQ(result.strptr, ">123");
        EXPECT_EQ(result.strlength, 4u);
        ASSERT_EQ(standin_interpreter::here().blocks.size(), 1u);
        EXPECT_EQ(standin_interpreter::here().blocks[0].size, 5u);
        EXPECT_EQ(buffer[0], 'x');
    }
}

TEST_F(WriteResult, FailedAllocationWritesNothing) {
    standin_interpreter::here().allocation_fails = true;
    buffer[0] = 'x';
    // "ABC" and its NUL need four bytes, so a capacity of 2 forces the allocation that fails.
    result.strlength = 2;
    EXPECT_EQ(zepok::write_result<16>(result, false, 0xABC), zepok::invalid_call);
    // A refused call leaves the caller's pointer, length and bytes as they were, with no partial
    // text.
    EXPECT_EQ(result.strptr, buffer);
    EXPECT_EQ(result.strlength, 2u);
    EXPECT_EQ(buffer[0], 'x');
}

}  // namespace
