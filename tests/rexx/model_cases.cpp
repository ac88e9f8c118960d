// Writes what the REXX tests need of the model of the package
// (tests/support/model.h), the one statement of the functions and of what
// each computes. First the functions that it knows, one "NAME KIND" a line
// in registration order, read by functions.rexx. Then a case file for
// run_cases.rexx whose results come from the model, so that the REXX tests
// check the interpreter's view of the package against it:
//   - random calls of the conversion and the two-operand functions, with
//     numbers as users write them and mangle them: whitespace, signs, "0x",
//     leading zeros, either case, junk after the number, values near every
//     bound and far past 2**32, and digit texts near the 32-character limit;
//   - every byte value in each place where a number is read.
// The seed is fixed, so every build writes the same file, and a failure
// repeats.
//   zepok_model_cases FUNCTIONS CASES
#include "model.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::mt19937_64 generator(20240611);

// A whole number from low to high, both included.
std::uint64_t random_between(std::uint64_t low, std::uint64_t high) { return low + generator() % (high - low + 1); }

// A count or a place from low to high, both included.
std::size_t random_size(std::size_t low, std::size_t high) {
    return static_cast<std::size_t>(random_between(low, high));
}

bool one_in(std::uint64_t n) { return random_between(1, n) == 1; }

template <typename item>
const item& any_of(const std::vector<item>& items) {
    return items[random_size(0, items.size() - 1)];
}

const std::string whitespace = "\t\n\v\f\r ";
const std::string lower_digits = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string in_base(std::uint64_t value, unsigned base) {
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789ABCDEF"[value % base]);
        value /= base;
    } while (value != 0);
    return digits;
}

// A number as a user might write it in the base, sometimes mangled, with
// `zeros` zeros before its digits.
std::string number_text(unsigned base, std::size_t zeros = 0) {
    static const std::vector<std::string> signs = {"--", "+-", "-+", "- "};
    static const std::vector<std::uint64_t> bounds = {
        0,          1,          2,          7,          8,          9,           10,         15,
        16,         255,        256,        65535,      65536,      2147483647,  2147483648, 2147483649,
        4294967294, 4294967295, 4294967296, 4294967297, 68719476735, 99999999999};
    static const std::vector<std::string> junk = {"x", "X", "g", "z", "9", "8", "2", ".5", "-", "+", "0x",
                                                  " 5", "\xA0", "\xFF"};
    std::string text;
    if (one_in(4))
        for (auto n = random_size(1, 2); n > 0; --n) text += whitespace[random_size(0, whitespace.size() - 1)];
    const auto sign = random_between(1, 20);
    if (sign > 18)
        text += any_of(signs);
    else if (sign > 16)
        text += '+';
    else if (sign > 12)
        text += '-';
    if (base == 16 && one_in(3)) text += one_in(2) ? "0x" : "0X";
    text.append(zeros, '0');
    if (one_in(5)) {
        // Any digits of the base.
        for (auto n = random_size(0, 12); n > 0; --n) text += lower_digits[random_size(0, base - 1)];
    } else {
        std::uint64_t value;
        if (one_in(3)) {
            value = any_of(bounds);
        } else if (one_in(4)) {
            value = random_between(0, 1000);
        } else if (one_in(6)) {
            const auto high = random_between(1, 99999);
            value = (high << 32) + random_between(0, 99999);
        } else {
            const auto high = random_between(0, 65535);
            value = high * 65536 + random_between(0, 65535);
        }
        std::string digits = in_base(value, base);
        if (one_in(4)) digits.insert(0, random_size(1, 3), '0');
        if (one_in(2))
            for (char& c : digits)
                if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        text += digits;
    }
    if (one_in(3)) text += any_of(junk);
    return text;
}

unsigned base_of_tag(char tag) { return tag == 'b' ? 2 : tag == 'o' ? 8 : tag == 'h' ? 16 : 10; }

// The text as a REXX expression: printable characters in quotes, the others
// as hexadecimal strings, joined by ||.
std::string rexx_literal(std::string_view text) {
    std::string out;
    std::string plain;
    const auto flush = [&] {
        if (plain.empty()) return;
        out.append(out.empty() ? "" : " || ").append("'").append(plain).append("'");
        plain.clear();
    };
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code < 127) {
            plain += c;
            if (c == '\'') plain += c;
            continue;
        }
        flush();
        char hex[8];
        (void)std::snprintf(hex, sizeof hex, "'%02X'x", code);
        out.append(out.empty() ? "" : " || ").append(hex);
    }
    flush();
    return out.empty() ? "''" : out;
}

std::vector<std::string> functions_of(std::string_view kind) {
    std::vector<std::string> names;
    for (const auto& function : zepok_model::functions())
        if (function.kind == kind) names.emplace_back(function.name);
    return names;
}

bool write_functions(const char* path) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& function : zepok_model::functions()) out << function.name << " " << function.kind << "\n";
    return out.good();
}

class case_writer {
public:
    explicit case_writer(const char* path) : out_(path, std::ios::binary) {}

    bool good() const { return out_.good(); }
    void comment(const std::string& text) { out_ << "\n# " << text << "\n"; }

    void call(const std::string& function, const std::vector<std::string>& arguments) {
        std::string written = function + "(";
        for (std::size_t i = 0; i < arguments.size(); ++i)
            written.append(i == 0 ? "" : ", ").append(rexx_literal(arguments[i]));
        written += ")";
        std::vector<zepok_model::argument> given(arguments.begin(), arguments.end());
        const zepok_model::answer answer = zepok_model::call(function, given);
        out_ << written << " => " << (answer.rc == 0 ? rexx_literal(answer.text) : "'SYNTAX 40'") << "\n";
    }

private:
    std::ofstream out_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        (void)std::fprintf(stderr, "usage: %s FUNCTIONS CASES\n", argv[0]);
        return 2;
    }
    if (!write_functions(argv[1])) {
        (void)std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    case_writer cases(argv[2]);
    cases.comment("Written by zepok_model_cases from the model of the package; do not edit.");

    cases.comment("Conversion functions: a random tag, then a number as users write it.");
    const std::vector<std::string> conversions = functions_of(zepok_model::conversion);
    const std::vector<char> tags = {'b', 'o', 'd', 'h', 'b', 'o', 'd', 'h', 'D', 'H', 'O', 'B', 'x', '7'};
    for (int i = 0; i < 2000; ++i) {
        const std::string& function = any_of(conversions);
        const char tag = any_of(tags);
        const std::size_t zeros = one_in(8) ? random_size(22, 34) : 0;  // near the 32-character limit
        cases.call(function, {tag + number_text(base_of_tag(tag), zeros)});
    }

    cases.comment("Two-operand functions: two decimal numbers as users write them.");
    const std::vector<std::string> operations = functions_of(zepok_model::two_operand);
    const std::vector<std::string> no_divisors = {"0", "-0", "", "abc", "000", "+0"};
    for (int i = 0; i < 3000; ++i) {
        const std::string& function = any_of(operations);
        const std::string a = number_text(10);
        std::string b;
        if ((function == "numshl" || function == "numshr") && random_between(1, 10) <= 7) {
            const auto count = random_between(0, 40);
            b = std::to_string(random_between(1, 4) > 1 ? count : 0);  // a quarter of them 0
        } else if ((function == "numdiv" || function == "nummod") && one_in(6)) {
            b = any_of(no_divisors);
        } else {
            b = number_text(10);
        }
        cases.call(function, {a, b});
    }

    cases.comment("Every byte value: after a tag, alone, before a digit, as an operand.");
    for (unsigned code = 0; code < 256; ++code) {
        const std::string c(1, static_cast<char>(code));
        cases.call("num2dec", {"d" + c});
        cases.call("num2hex", {"h" + c});
        cases.call("num2dec", {c});
        cases.call("num2dec", {"d" + c + "7"});
        cases.call("numadd", {c, "1"});
    }
    if (!cases.good()) {
        (void)std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
