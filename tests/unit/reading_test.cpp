// convert_argument: how every function reads a number.
#include "model.h"
#include "number_reading.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace {

using zepok::all_ones;

zepok::argument_value read(std::string_view text, unsigned base) {
    switch (base) {
        case 2: return zepok::convert_argument<2>(text);
        case 8: return zepok::convert_argument<8>(text);
        case 16: return zepok::convert_argument<16>(text);
        default: return zepok::convert_argument<10>(text);
    }
}

struct reading_case {
    std::string text;
    unsigned base;
    std::uint32_t value;
    bool overflowed;
};

void PrintTo(const reading_case& c, std::ostream* os) {
    *os << testing::PrintToString(c.text) << " base " << c.base;
}

class ReadingCases : public testing::TestWithParam<reading_case> {};

TEST_P(ReadingCases, ValueAndIndicator) {
    const auto& c = GetParam();
    const auto got = read(c.text, c.base);
    EXPECT_EQ(got.value(), c.value) << '"' << c.text << "\" base " << c.base;
    EXPECT_EQ(got.overflowed(), c.overflowed) << '"' << c.text << "\" base " << c.base;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ReadingCases,
    testing::Values(
        // Leading whitespace (tab to carriage return, space) is skipped;
        // anything after the number is ignored.
        reading_case{"  42", 10, 42, false}, reading_case{"\t\n\v\f\r 9", 10, 9, false},
        reading_case{"+7", 10, 7, false}, reading_case{"12abc", 10, 12, false},
        reading_case{"abc", 10, 0, false}, reading_case{"", 10, 0, false},
        reading_case{"   ", 10, 0, false}, reading_case{"+", 10, 0, false},
        reading_case{"-", 10, 0, false},
        // One sign at most, and no whitespace after it.
        reading_case{"-1", 10, all_ones, false}, reading_case{"-0", 10, 0, false},
        reading_case{"- 5", 10, 0, false}, reading_case{"--5", 10, 0, false},
        reading_case{"+-5", 10, 0, false}, reading_case{"-4294967295", 10, 1, false},
        // The largest value, and the first that overflows, whatever the sign.
        reading_case{"4294967295", 10, all_ones, false}, reading_case{"4294967296", 10, all_ones, true},
        reading_case{"-4294967296", 10, all_ones, true}, reading_case{"99999999999", 10, all_ones, true},
        reading_case{"9999999999999999", 10, all_ones, true},
        reading_case{"000000000000004294967295", 10, all_ones, false},
        reading_case{"0000000000000001", 10, 1, false},
        // Overflow keeps reading digits: what follows them is still ignored.
        reading_case{"429496729600000000000000000000x", 10, all_ones, true},
        // Base 16 and its prefix, which needs a hex digit after it.
        reading_case{"0x1f", 16, 31, false}, reading_case{"0X1F", 16, 31, false},
        reading_case{"ff", 16, 255, false}, reading_case{"FFFFFFFF", 16, all_ones, false},
        reading_case{"FFFFFFFFF", 16, all_ones, true}, reading_case{"0xg", 16, 0, false},
        reading_case{"0x", 16, 0, false}, reading_case{"-0x10", 16, 0xFFFFFFF0u, false},
        reading_case{" 0x0x1", 16, 0, false}, reading_case{"0x1f", 10, 0, false},
        reading_case{"00000000FFFFFFFF", 16, all_ones, false},
        // Bases 2 and 8 end at the first digit too large for them.
        reading_case{"1012", 2, 5, false}, reading_case{"0b101", 2, 0, false}, reading_case{"778", 8, 63, false},
        reading_case{"37777777777", 8, all_ones, false}, reading_case{"40000000000", 8, all_ones, true},
        reading_case{std::string(32, '1'), 2, all_ones, false},
        reading_case{"1" + std::string(32, '0'), 2, all_ones, true},
        // Letters beyond the base, bytes from 128 up and NUL end a number.
        reading_case{"9z", 16, 9, false}, reading_case{"7\xB7", 10, 7, false},
        reading_case{"\xA0" "5", 10, 0, false}, reading_case{std::string("12\0" "34", 5), 10, 12, false}));

// Every value written by the standard library in each base, in either case,
// reads back as itself; one digit more than fits overflows.
TEST(Reading, ReadsWhatToCharsWrites) {
    std::mt19937 random(20261222);
    for (unsigned base : {2u, 8u, 10u, 16u}) {
        for (int i = 0; i < 2000; ++i) {
            const std::uint32_t value = i < 2 ? (i == 0 ? 0u : all_ones) : static_cast<std::uint32_t>(random());
            char buffer[40];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, static_cast<int>(base)).ptr;
            std::string text(buffer, end);
            if (i % 2 != 0)
                for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const auto got = read(text, base);
            ASSERT_EQ(got.value(), value) << text << " base " << base;
            ASSERT_FALSE(got.overflowed()) << text << " base " << base;

            const std::uint64_t wider = std::uint64_t{value} * base + 1;
            if (wider > all_ones) {
                const auto over = read(text + "1", base);
                ASSERT_EQ(over.value(), all_ones) << text << "1 base " << base;
                ASSERT_TRUE(over.overflowed()) << text << "1 base " << base;
            }
        }
    }
}

// Short texts are read several characters at a time. Digits of every
// length up to 24, with a character that is no digit at each place (the
// codes just below "0", just above "9", below and above the letters, NUL
// and bytes from 128 up), must read as the model reads them.
TEST(Reading, AgreesWithTheModelAtEveryLengthAndEnd) {
    std::mt19937 random(7);
    const std::string enders = std::string("/:@G`gxz \x7F\x80\xB0\xFF-+") + '\0';
    for (unsigned base : {2u, 8u, 10u, 16u}) {
        const std::string digits = std::string("0123456789abcdefABCDEF").substr(0, base <= 10 ? base : 22);
        for (std::size_t length = 1; length <= 24; ++length) {
            for (int trial = 0; trial < 20; ++trial) {
                std::string text;
                for (std::size_t i = 0; i < length; ++i) text += digits[random() % digits.size()];
                if (trial == 0) text[0] = '0';
                for (std::size_t at = 0; at <= length; ++at) {
                    std::string ended = text;
                    if (at < length) ended[at] = enders[random() % enders.size()];
                    const auto got = read(ended, base);
                    const auto want = zepok_model::read_number(ended, base);
                    ASSERT_EQ(got.value(), want.value) << testing::PrintToString(ended) << " base " << base;
                    ASSERT_EQ(got.overflowed(), want.overflowed) << testing::PrintToString(ended) << " base " << base;
                }
            }
        }
    }
}

// A negative number is the two's complement of its magnitude.
TEST(Reading, NegativeIsTwosComplement) {
    for (std::uint32_t magnitude : {1u, 2u, 255u, 0x80000000u, all_ones}) {
        const auto got = read("-" + std::to_string(magnitude), 10);
        EXPECT_EQ(got.value(), 0u - magnitude) << magnitude;
        EXPECT_FALSE(got.overflowed());
    }
}

// Reading stops at the text's length: the digits beyond it, which a read
// of several characters at once could reach, are not part of it.
TEST(Reading, ReadsOnlyWithinLength) {
    const std::string_view digits = "12345678901234567890123";
    for (std::size_t length = 0; length <= 16; ++length) {
        const std::string_view text = digits.substr(0, length);
        EXPECT_EQ(read(text, 10).value(), zepok_model::read_number(text, 10).value) << length;
        EXPECT_EQ(read(text, 16).value(), zepok_model::read_number(text, 16).value) << length;
    }
    const char prefix[] = "0x1";
    EXPECT_EQ(read(std::string_view(prefix, 2), 16).value(), 0u);
}

}  // namespace
