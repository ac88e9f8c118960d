/*
 * Runs one package function on prepared arguments and a guarded result buffer, and reports the
 * first way it departs from the model. One index picks both the model's name and the handler to
 * call. After the call, the return code, the argument descriptors and texts, the buffer's bytes
 * and the interpreter's record are compared with what the model and the buffer's size lead to.
 * That record belongs to the calling thread and is emptied before and after the call, so one
 * observation does not count in another.
 */
#include "harness.h"

#include "argument_array.h"

#include "standin_interpreter.h"
#include "zepok.h"

#include <algorithm>
#include <array>
#include <memory>

namespace zepok_safety {

namespace {

// Fills the result buffer before the call, so a byte that no longer equals it was written by the
// function.
constexpr char guard = '\xA5';

// Shares its index with zepok_model::function_names, so the order must match: a swapped pair would
// judge one function by another's answers. Only at() on the names checks the index, before this
// array is read.
constexpr std::array<RexxFunctionHandler*, 16> handlers = {
    num2dec, num2hex, num2oct, num2bin, numinit, numdrop, numadd, numsub,
    numprod, numdiv,  nummod,  numor,   numand,  numxor,  numshl, numshr};

// An empty range counts as untouched, which covers an absent buffer, where both pointers are null.
bool all_guard(const char* begin, const char* end) {
    return std::all_of(begin, end, [](char c) { return c == guard; });
}

std::string registrations_expected() {
    std::string all;
    for (const std::string& name : zepok_model::function_names) all.append(name).append(" ZEPOK ").append(name) += ';';
    return all;
}

// The record's entries in the form registrations_expected() gives; a
// deregistration records the bare name.
std::string joined(const std::vector<std::string>& entries, bool bare_names) {
    std::string all;
    for (const std::string& entry : entries) {
        all += entry;
        // Expands "numadd" to "numadd ZEPOK numadd", so one expected string serves both
        // directions.
        if (bare_names) all.append(" ZEPOK ").append(entry);
        all += ';';
    }
    return all;
}

}  // namespace

observation observe(std::size_t function, const std::vector<zepok_model::argument>& arguments,
                    const result_buffer& buffer) {
    const std::string& name = zepok_model::function_names.at(function);
    zepok_test::argument_array argv(arguments);
    const std::vector<RXSTRING> argv_before = argv.descriptors;

    std::unique_ptr<char[]> interpreter_buffer;
    if (!buffer.absent) {
        interpreter_buffer = std::make_unique<char[]>(buffer.capacity);
        std::fill_n(interpreter_buffer.get(), buffer.capacity, guard);
    }
    const char* const buffer_begin = interpreter_buffer.get();
    const char* const buffer_end = buffer_begin + (buffer.absent ? 0 : buffer.capacity);
    RXSTRING result{buffer.capacity, interpreter_buffer.get()};

    // Leftovers on this thread would count against this call. The failure switch is set after
    // clear(), because clear() empties the record that holds it.
    standin_interpreter::clear();
    standin_interpreter::here().allocation_fails = buffer.allocation_fails;

    observation out;
    out.rc = handlers[function](name.c_str(), static_cast<ULONG>(argv.descriptors.size()),
                                argv.descriptors.data(), "SESSION", &result);
    // Keeps the first fault only, so the order of the checks below decides which one is reported.
    auto fault = [&out](const std::string& what) {
        if (out.fault.empty()) out.fault = what;
    };

    // What the call should have done.
    zepok_model::answer expected = zepok_model::call(name, arguments);
    const bool registration = name == "numinit" || name == "numdrop";
    // Strictly greater, because a NUL follows the text: "FF" fits a capacity of 3 but not 2.
    const bool fits = !buffer.absent && buffer.capacity > expected.text.size();
    // A result that does not fit needs a new block, so with allocation failing the call must be
    // refused with 40. Registration calls return an empty text and need no block.
    if (expected.rc == 0 && !registration && !fits && buffer.allocation_fails) expected = {40, {}};

    const auto& interpreter = standin_interpreter::here();
    if (out.rc != expected.rc) fault("rc " + std::to_string(out.rc) + ", expected " + std::to_string(expected.rc));

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const RXSTRING& now = argv.descriptors[i];
        // The text is read back only if its descriptor is unchanged, since a changed pointer or
        // length could lead outside the block.
        if (now.strptr != argv_before[i].strptr || now.strlength != argv_before[i].strlength)
            fault("argument descriptor " + std::to_string(i) + " changed");
        else if (arguments[i] && std::string(now.strptr, now.strlength) != *arguments[i])
            fault("argument text " + std::to_string(i) + " changed");
    }

    const bool descriptor_kept = result.strptr == buffer_begin && result.strlength == buffer.capacity;
    if (out.rc != 0) {
        if (!descriptor_kept) fault("refused call changed the result descriptor");
        if (!all_guard(buffer_begin, buffer_end)) fault("refused call wrote into the result buffer");
        if (!interpreter.registered.empty() || !interpreter.deregistered.empty())
            fault("refused call registered or deregistered");
    } else if (registration) {
        if (result.strptr != buffer_begin || result.strlength != 0) fault("result is not empty");
        if (!all_guard(buffer_begin, buffer_end)) fault("wrote into the result buffer");
        const bool init = name == "numinit";
        const std::string done = init ? joined(interpreter.registered, false) : joined(interpreter.deregistered, true);
        if (done != registrations_expected()) fault("(de)registered " + done);
        if (!(init ? interpreter.deregistered : interpreter.registered).empty()) fault("did the opposite too");
    } else {
        const std::size_t length = result.strlength;
        if (result.strptr == nullptr) {
            fault("served call left no result");
        } else {
            out.text.assign(result.strptr, length);
            if (length != expected.text.size() || out.text != expected.text)
                fault("result '" + out.text + "', expected '" + expected.text + "'");
            else if (result.strptr[length] != '\0')
                fault("result not followed by NUL");
        }
        if (fits) {
            if (result.strptr != buffer_begin) fault("replaced a buffer that was large enough");
            else if (!all_guard(buffer_begin + length + 1, buffer_end)) fault("wrote past the result's NUL");
            if (!interpreter.blocks.empty()) fault("allocated although the buffer was large enough");
        } else {
            if (!all_guard(buffer_begin, buffer_end)) fault("wrote into a buffer too small for the result");
            if (interpreter.blocks.size() != 1 || interpreter.blocks[0].address != result.strptr ||
                interpreter.blocks[0].size < length + 1)
                fault("result is not in one block from RexxAllocateMemory large enough for it");
        }
    }
    // One block is due only for a served result that did not fit. This also catches a block taken
    // by a call that was then refused.
    if (interpreter.blocks.size() > (out.rc == 0 && !registration && !fits ? 1u : 0u))
        fault("allocated a block it does not return");
    if (out.rc != 0) out.text.clear();
    // Frees the block the result may lie in, so it must come after the text is copied into out.
    standin_interpreter::clear();
    return out;
}

}  // namespace zepok_safety
