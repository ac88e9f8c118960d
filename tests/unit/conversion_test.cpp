#include "zepok.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace {

using zepok::all_ones;
using zepok::convert_argument;

struct conversion_case {
    std::string text;
    unsigned base;
    std::uint32_t value;
    bool overflowed;
};

class ConversionCases : public testing::TestWithParam<conversion_case> {};

TEST_P(ConversionCases, ValueAndIndicator) {
    const auto& c = GetParam();
    const auto got = convert_argument(c.text, c.base);
    EXPECT_EQ(got.value, c.value) << '"' << c.text << "\" base " << c.base;
    EXPECT_EQ(got.overflowed, c.overflowed) << '"' << c.text << "\" base " << c.base;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ConversionCases,
    testing::Values(
        // Leading whitespace (tab to carriage return, space) is skipped;
        // anything after the number is ignored.
        conversion_case{"  42", 10, 42, false}, conversion_case{"\t\n\v\f\r 9", 10, 9, false},
        conversion_case{"+7", 10, 7, false}, conversion_case{"12abc", 10, 12, false},
        conversion_case{"abc", 10, 0, false}, conversion_case{"", 10, 0, false},
        conversion_case{"   ", 10, 0, false}, conversion_case{"+", 10, 0, false},
        conversion_case{"-", 10, 0, false},
        // One sign at most, and no whitespace after it.
        conversion_case{"-1", 10, all_ones, false}, conversion_case{"-0", 10, 0, false},
        conversion_case{"- 5", 10, 0, false}, conversion_case{"--5", 10, 0, false},
        conversion_case{"+-5", 10, 0, false},
        conversion_case{"-4294967295", 10, 1, false},
        // The largest value, and the first that overflows, whatever the sign.
        conversion_case{"4294967295", 10, all_ones, false},
        conversion_case{"4294967296", 10, all_ones, true},
        conversion_case{"-4294967296", 10, all_ones, true},
        conversion_case{"99999999999", 10, all_ones, true},
        conversion_case{"000000000000004294967295", 10, all_ones, false},
        // Overflow keeps reading digits: what follows them is still ignored.
        conversion_case{"429496729600000000000000000000x", 10, all_ones, true},
        // Base 16 and its prefix, which needs a hex digit after it.
        conversion_case{"0x1f", 16, 31, false}, conversion_case{"0X1F", 16, 31, false},
        conversion_case{"ff", 16, 255, false}, conversion_case{"FFFFFFFF", 16, all_ones, false},
        conversion_case{"FFFFFFFFF", 16, all_ones, true}, conversion_case{"0xg", 16, 0, false},
        conversion_case{"0x", 16, 0, false}, conversion_case{"-0x10", 16, 0xFFFFFFF0u, false},
        conversion_case{" 0x0x1", 16, 0, false}, conversion_case{"0x1f", 10, 0, false},
        // Bases 2 and 8 end at the first digit too large for them.
        conversion_case{"1012", 2, 5, false}, conversion_case{"0b101", 2, 0, false},
        conversion_case{"778", 8, 63, false},
        conversion_case{"37777777777", 8, all_ones, false},
        conversion_case{"40000000000", 8, all_ones, true},
        conversion_case{std::string(32, '1'), 2, all_ones, false},
        conversion_case{"1" + std::string(32, '0'), 2, all_ones, true},
        // Letters beyond the base, bytes from 128 up and NUL end a number.
        conversion_case{"9z", 16, 9, false}, conversion_case{"7\xB7", 10, 7, false},
        conversion_case{"\xA0" "5", 10, 0, false}, conversion_case{std::string("12\0" "34", 5), 10, 12, false}));

// Every value written by the standard library in each base, in either case,
// reads back as itself; one digit more than fits overflows.
TEST(Conversion, ReadsWhatToCharsWrites) {
    std::mt19937 random(20261222);
    for (unsigned base : {2u, 8u, 10u, 16u}) {
        for (int i = 0; i < 2000; ++i) {
            const std::uint32_t value = i < 2 ? (i == 0 ? 0u : all_ones) : static_cast<std::uint32_t>(random());
            char buffer[40];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, static_cast<int>(base)).ptr;
            std::string text(buffer, end);
            if (i % 2 != 0)
                for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const auto got = convert_argument(text, base);
            ASSERT_EQ(got.value, value) << text << " base " << base;
            ASSERT_FALSE(got.overflowed) << text << " base " << base;

            const std::uint64_t wider = std::uint64_t{value} * base + 1;
            if (wider > all_ones) {
                const auto over = convert_argument(text + "1", base);
                ASSERT_EQ(over.value, all_ones) << text << "1 base " << base;
                ASSERT_TRUE(over.overflowed) << text << "1 base " << base;
            }
        }
    }
}

// Eight decimal digits are read in one step: a character that ends the
// number anywhere among the first eight, including those whose codes lie
// just below "0", just above "9" or far above, still ends it there.
TEST(Conversion, NumberEndsAnywhereInTheFirstEightDigits) {
    for (std::size_t at = 0; at < 8; ++at) {
        for (char end : {'/', ':', '?', '@', 'a', '\0', '\xB0', '\xFF'}) {
            std::string text = "123456789";
            text[at] = end;
            const std::uint32_t expected = at == 0 ? 0 : static_cast<std::uint32_t>(std::stoul(text.substr(0, at)));
            const auto got = convert_argument(text, 10);
            ASSERT_EQ(got.value, expected) << "end " << static_cast<int>(end) << " at " << at;
            ASSERT_FALSE(got.overflowed);
        }
    }
}

// A negative number is the two's complement of its magnitude.
TEST(Conversion, NegativeIsTwosComplement) {
    for (std::uint32_t magnitude : {1u, 2u, 255u, 0x80000000u, all_ones}) {
        const auto got = convert_argument("-" + std::to_string(magnitude), 10);
        EXPECT_EQ(got.value, 0u - magnitude) << magnitude;
        EXPECT_FALSE(got.overflowed);
    }
}

// Reading stops at the text's length: bytes beyond it are not part of it.
TEST(Conversion, ReadsOnlyWithinLength) {
    const char text[] = "123456";
    EXPECT_EQ(convert_argument(std::string_view(text, 3), 10).value, 123u);
    EXPECT_EQ(convert_argument(std::string_view(text).substr(0, 0), 10).value, 0u);
    const char prefix[] = "0x1";
    EXPECT_EQ(convert_argument(std::string_view(prefix, 2), 16).value, 0u);
}

}  // namespace
