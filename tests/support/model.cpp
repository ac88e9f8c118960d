/*
 * Answers a call by name: the name picks a row of one table, and the row's kind decides whether a
 * tagged number is rewritten in another base, two decimal numbers are combined, or the arguments
 * are merely counted. Both number paths share one reader, which turns text into a 32-bit value and
 * an overflow flag. From there values travel as 64-bit signed integers from 0 to 4294967295, so a
 * sum or difference is exact before it is folded back to 32 bits.
 */
#include "model.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace zepok_model {

namespace {

constexpr std::string_view whitespace = " \t\n\v\f\r";
constexpr std::string_view digit_alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";

// The largest value, 2^32 - 1, written in each base.
std::string_view largest_in(unsigned base) {
    switch (base) {
        case 2: return "11111111111111111111111111111111";
        case 8: return "37777777777";
        case 16: return "ffffffff";
        default: return "4294967295";
    }
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The digit's value, or 99 for a character that is no digit at all.
unsigned value_of(char c) {
    const std::size_t at = digit_alphabet.find(ascii_lower(c));
    return at == std::string_view::npos ? 99 : static_cast<unsigned>(at);
}

bool is_digit_in(char c, unsigned base) { return value_of(c) < base; }

}  // namespace

// Takes whitespace, one sign, the hexadecimal prefix and digits, in that order. Text with no digit
// where the digits should start gives 0 without overflow, as "--5" does: only its first sign is
// taken.
number read_number(std::string_view text, unsigned base) {
    std::size_t at = text.find_first_not_of(whitespace);
    if (at == std::string_view::npos) return {0, false};
    text.remove_prefix(at);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (base == 16 && text.size() >= 3 && text[0] == '0' && ascii_lower(text[1]) == 'x' &&
        is_digit_in(text[2], 16))
        text.remove_prefix(2);

    // The digit string, normalised to lower case without leading zeros.
    std::string digits;
    for (char c : text) {
        if (!is_digit_in(c, base)) break;
        // Leading zeros must not count towards the length compared below, or "0004294967295" would
        // pass for an overflow. A number of zeros alone leaves the string empty and the value 0.
        if (digits.empty() && c == '0') continue;
        digits.push_back(ascii_lower(c));
    }
    const std::string_view largest = largest_in(base);
    // At equal length, character order is numeric order, since ASCII puts 0 to 9 before a to f:
    // "4294967296" sorts after "4294967295" and overflows. The sign plays no part, so
    // "-4294967296" overflows too.
    if (digits.size() > largest.size() || (digits.size() == largest.size() && digits > largest))
        return {0xFFFFFFFFu, true};

    std::uint64_t value = 0;
    if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), value, static_cast<int>(base));
    if (negative && value != 0) value = (std::uint64_t{1} << 32) - value;
    return {static_cast<std::uint32_t>(value), false};
}

namespace {

constexpr unsigned long refused = 40;
constexpr std::int64_t two_to_32 = std::int64_t{1} << 32;
constexpr std::int64_t two_to_31 = std::int64_t{1} << 31;

std::string in_base(std::int64_t value, unsigned base) {
    char buffer[70];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, static_cast<int>(base)).ptr;
    std::string out(buffer, end);
    for (char& c : out)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Arguments after the first are ignored. The first character is taken as the tag whatever it is,
// and one other than b, o or h means decimal, so "12" reads as 2.
answer convert(unsigned output_base, const std::vector<argument>& arguments) {
    if (arguments.empty() || !arguments[0]) return {refused, {}};
    const std::string& source = *arguments[0];
    if (source.empty()) return {0, "0"};
    unsigned base = 10;
    if (source[0] == 'b') base = 2;
    if (source[0] == 'o') base = 8;
    if (source[0] == 'h') base = 16;
    // At most 32 characters after the tag are read, enough for a full binary number; whitespace
    // and a sign use up some of them. The overflow flag can be dropped because an overflow already
    // leaves 4294967295 as the value.
    const std::int64_t value = read_number(std::string_view(source).substr(1, 32), base).value;
    // The largest value and an overflow look the same here, so both are written as more than the
    // value below: "hFFFFFFFF" in base 10 gives ">4294967294".
    if (value == two_to_32 - 1) return {0, std::string(">").append(in_base(value - 1, output_base))};
    return {0, in_base(value, output_base)};
}

// Folds a 64-bit result into 32 bits, as two's complement.
std::int64_t wrap(std::int64_t v) { return ((v % two_to_32) + two_to_32) % two_to_32; }

// The size of the 32-bit two's-complement number v.
std::int64_t magnitude(std::int64_t v) {
    // Expects v from 0 to 2^32 - 1. For 3 - 5 the wrapped difference is 4294967294, which is read
    // as -2 and gives 2.
    const std::int64_t as_signed = v >= two_to_31 ? v - two_to_32 : v;
    return std::llabs(as_signed);
}

// The two operands of a two-operand function, read as decimal numbers.
struct operands {
    std::int64_t a;
    std::int64_t b;
    // Division, remainder and shifts do not look at this; they carry on with the 4294967295 that
    // an overflow leaves.
    bool overflow;  // either of them
};

// This is also a valid result: 7 / 0 and 4294967295 / 1 give the same text.
constexpr std::int64_t error = two_to_32 - 1;

// The shift count, capped at 32.
std::int64_t shift_of(const operands& o) { return o.b > 32 ? 32 : o.b; }

answer combine(std::int64_t (*operation)(const operands&), const std::vector<argument>& arguments) {
    if (arguments.size() < 2 || !arguments[0] || !arguments[1]) return {refused, {}};
    const number first = read_number(*arguments[0], 10);
    const number second = read_number(*arguments[1], 10);
    return {0, std::to_string(operation({first.value, second.value, first.overflowed || second.overflowed}))};
}

// A function the model knows: its name, its kind and its rule, which for a
// conversion function is the base of its result and for a two-operand
// function its operation.
struct rule {
    std::string_view name;
    std::string_view kind;
    unsigned base = 0;
    std::int64_t (*operation)(const operands&) = nullptr;
};

// In the order in which numinit registers them.
const rule rules[] = {
    {"num2dec", conversion, 10},
    {"num2hex", conversion, 16},
    {"num2oct", conversion, 8},
    {"num2bin", conversion, 2},
    {"numinit", registration},
    {"numdrop", registration},
    {"numadd", two_operand, 0, [](const operands& o) { return o.overflow ? error : wrap(o.a + o.b); }},
    {"numsub", two_operand, 0, [](const operands& o) { return o.overflow ? error : magnitude(wrap(o.a - o.b)); }},
    {"numprod", two_operand, 0,
     [](const operands& o) {
         // Unsigned, because the largest product, (2^32 - 1)^2, does not fit a signed 64-bit
         // integer but stays below 2^64.
         const std::uint64_t product = static_cast<std::uint64_t>(o.a) * static_cast<std::uint64_t>(o.b);
         return o.overflow ? error : static_cast<std::int64_t>(product % (std::uint64_t{1} << 32));
     }},
    {"numdiv", two_operand, 0, [](const operands& o) { return o.b == 0 ? error : o.a / o.b; }},
    {"nummod", two_operand, 0, [](const operands& o) { return o.b == 0 ? error : o.a % o.b; }},
    {"numor", two_operand, 0, [](const operands& o) { return o.overflow ? error : (o.a | o.b); }},
    {"numand", two_operand, 0, [](const operands& o) { return o.overflow ? error : (o.a & o.b); }},
    {"numxor", two_operand, 0, [](const operands& o) { return o.overflow ? error : (o.a ^ o.b); }},
    {"numshl", two_operand, 0,
     [](const operands& o) { return shift_of(o) == 32 ? 0 : wrap(o.a * (std::int64_t{1} << shift_of(o))); }},
    {"numshr", two_operand, 0,
     [](const operands& o) { return magnitude(shift_of(o) == 32 ? 0 : o.a / (std::int64_t{1} << shift_of(o))); }},
};

}  // namespace

const std::vector<function>& functions() {
    static const std::vector<function> known = [] {
        std::vector<function> all;
        for (const rule& r : rules) all.push_back({r.name, r.kind});
        return all;
    }();
    return known;
}

answer call(std::string_view function, const std::vector<argument>& arguments) {
    for (const rule& r : rules) {
        if (r.name != function) continue;
        if (r.kind == conversion) return convert(r.base, arguments);
        if (r.kind == registration) return {arguments.empty() ? 0 : refused, {}};
        // Only two-operand rows get this far, and each of them has an operation to call.
        return combine(r.operation, arguments);
    }
    throw std::invalid_argument("the model knows no function " + std::string(function) +
                                "; its rule belongs in tests/support/model.cpp");
}

}  // namespace zepok_model
