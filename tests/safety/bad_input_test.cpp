// Everything a caller can get wrong, in one table. Each row's arguments go
// to every function of the package, with result buffers of every capacity
// from 0 to 40, the interpreter's usual 256 and none at all (strptr NULL),
// and with RexxAllocateMemory both working and failing (the 1 MiB texts,
// whose copying dominates, with the usual buffer and none only). Each call
// must give the model's result or 40, stay inside its result buffer and
// leave its arguments alone.
#include "call.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

using zepok_test::argument;

struct row {
    std::string group;
    std::vector<argument> arguments;
    bool every_buffer = true;
};

std::vector<row> bad_inputs() {
    std::vector<row> rows;
    auto add = [&rows](const std::string& group, std::vector<argument> arguments) {
        rows.push_back({group, std::move(arguments)});
    };

    // Argument counts, from none to far more than any function reads.
    for (std::size_t count : {0u, 1u, 2u, 3u, 4u, 5u, 8u, 16u, 17u, 64u, 255u, 1000u}) {
        add("count", std::vector<argument>(count, "d7"));
        add("count", std::vector<argument>(count, "7"));
    }

    // An omitted argument in every position, and all omitted.
    for (std::size_t count = 1; count <= 5; ++count) {
        for (std::size_t omitted = 0; omitted < count; ++omitted) {
            std::vector<argument> arguments(count, "h1f");
            arguments[omitted] = std::nullopt;
            add("omitted", arguments);
        }
        add("omitted", std::vector<argument>(count, std::nullopt));
    }

    // Empty texts, alone and beside others.
    add("empty", {""});
    add("empty", {"", ""});
    add("empty", {"", "9"});
    add("empty", {"9", ""});
    add("empty", {"", "", ""});
    add("empty", {"", std::nullopt});

    // Texts of 1 MiB: digits, whitespace, zeros before a digit, NULs.
    constexpr std::size_t mebibyte = std::size_t{1} << 20;
    const std::string digits(mebibyte, '9');
    const std::string spaces(mebibyte, ' ');
    const std::string zeros = std::string(mebibyte - 1, '0') + "7";
    const std::string nuls(mebibyte, '\0');
    for (const std::string& huge : {digits, spaces, zeros, nuls, spaces + "5"}) {
        for (std::vector<argument> arguments : std::vector<std::vector<argument>>{
                 {huge}, {"d" + huge}, {"h" + huge}, {huge, huge}, {"3", huge}}) {
            add("huge", std::move(arguments));
            rows.back().every_buffer = false;
        }
    }

    // Every byte value: alone, after each tag, before a digit, as an operand.
    for (unsigned value = 0; value < 256; ++value) {
        const std::string c(1, static_cast<char>(value));
        add("byte", {c});
        for (const char* tag : {"b", "o", "d", "h"}) add("byte", {tag + c});
        add("byte", {"d" + c + "7"});
        add("byte", {c, c});
        add("byte", {c + "1", "1" + c});
    }

    // NULs inside the text: the number ends at the first one.
    const std::string nul(1, '\0');
    for (const std::string& text : {nul, nul + "5", "d1" + nul + "2", "h" + nul + "ff", "d" + nul, nul + "d5",
                                    "4294967296" + nul, "d 0x" + nul + "1", "h0x" + nul + "1"}) {
        add("nul", {text});
        add("nul", {text, text});
        add("nul", {"8", text});
    }

    // Signs, prefixes and whitespace with no digit after them.
    for (const char* text : {"+", "-", "--", "+-", "-+", " -", "- ", "0x", "0X", "-0x", "+0x", "0xg", "x", "\t\r\n"}) {
        add("sign", {text});
        add("sign", {text, text});
        for (const char* tag : {"b", "o", "d", "h"}) add("sign", {tag + std::string(text)});
    }

    // Overflowing numbers, in one argument or both.
    const std::string overflowing = "99999999999";
    for (const std::string& text : {overflowing, "d" + overflowing, std::string("h100000000"),
                                    "b1" + std::string(32, '0'), std::string("o40000000000"),
                                    std::string("-4294967296"), std::string("d-4294967296")}) {
        add("overflow", {text});
        add("overflow", {text, "1"});
        add("overflow", {"0", text});
        add("overflow", {text, text});
    }
    return rows;
}

std::vector<zepok_test::result_buffer> result_buffers(bool every_capacity) {
    std::vector<zepok_test::result_buffer> buffers;
    for (bool fails : {false, true}) {
        for (std::size_t capacity = 0; capacity <= 40 && every_capacity; ++capacity)
            buffers.push_back({false, capacity, fails});
        buffers.push_back({false, 256, fails});
        buffers.push_back({true, 0, fails});
        if (every_capacity) buffers.push_back({true, 256, fails});
    }
    return buffers;
}

class BadInput : public testing::TestWithParam<const char*> {};

TEST_P(BadInput, EveryCallIsDefinedAndStaysInItsBuffer) {
    std::vector<row> rows = bad_inputs();
    std::erase_if(rows, [](const row& r) { return r.group != GetParam(); });
    const auto all_buffers = result_buffers(true);
    const auto some_buffers = result_buffers(false);
    std::size_t calls = 0;
    int reported = 0;
    for (const row& r : rows)
        for (const auto& function : zepok::package_functions)
            for (const auto& buffer : r.every_buffer ? all_buffers : some_buffers) {
                ++calls;
                const auto v = zepok_test::judge(function, r.arguments, buffer);
                if (v.fault.empty() || ++reported > 20) continue;
                ADD_FAILURE() << r.group << ": " << zepok_test::describe(function.name, r.arguments)
                              << (buffer.absent ? " result strptr NULL" : " capacity ")
                              << (buffer.absent ? std::string() : std::to_string(buffer.capacity))
                              << (buffer.allocation_fails ? ", allocation failing" : "") << ": " << v.fault;
            }
    // The calls made, accounted for: each row with its result buffers,
    // times the functions.
    const auto every =
        static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const row& r) { return r.every_buffer; }));
    std::cout << "(";
    if (every != 0) std::cout << every << " rows x " << all_buffers.size() << " result buffers";
    if (every != 0 && every != rows.size()) std::cout << " + ";
    if (every != rows.size())
        std::cout << rows.size() - every << " rows of 1 MiB texts x " << some_buffers.size() << " result buffers";
    std::cout << ") x " << std::size(zepok::package_functions) << " functions = " << calls << " calls\n";
}

INSTANTIATE_TEST_SUITE_P(Groups, BadInput,
                         testing::Values("count", "omitted", "empty", "huge", "byte", "nul", "sign", "overflow"),
                         [](const auto& instance) { return std::string(instance.param); });

}  // namespace
