/*
 * Runs one exported function on memory filled with guard bytes and decides whether all it did was
 * right. observe builds the call, empties this thread's interpreter record, runs the function and
 * copies what can be seen afterwards into an observation; judge then sets that against the model's
 * answer. The record is the thread's own, so calls on different threads do not mix, but each
 * observe discards whatever the same thread had in its record.
 */
#include "call.h"

#include "model.h"

#include <algorithm>
#include <cstdlib>

namespace zepok_test {

prepared_call::prepared_call(const std::vector<argument>& arguments, const result_buffer& buffer)
    : capacity_(buffer.capacity) {
    for (const argument& text : arguments) {
        if (!text) {
            // A null pointer marks an omitted argument. An empty text takes the path below and
            // gets a pointer that is not null, even for a block of no bytes, so the two stay
            // distinct for the function called.
            argv_.push_back({0, nullptr});
            continue;
        }
        texts_.push_back(std::make_unique<char[]>(text->size()));
        std::copy(text->begin(), text->end(), texts_.back().get());
        // texts_ owns the characters. When it grows, the owning pointers move but the blocks stay,
        // so earlier entries of argv_ remain valid.
        argv_.push_back({static_cast<ULONG>(text->size()), texts_.back().get()});
    }
    if (!buffer.absent) {
        buffer_ = std::make_unique<char[]>(buffer.capacity);
        std::fill_n(buffer_.get(), buffer.capacity, guard);
    }
}

observation observe(RexxFunctionHandler* function, const std::vector<argument>& arguments,
                    const result_buffer& buffer) {
    prepared_call call(arguments, buffer);
    const std::vector<RXSTRING> argv_before = call.argv();
    // The record is emptied before the call so that blocks and names from an earlier one are not
    // counted, and before allocation_fails is set, because emptying the record would undo that
    // setting.
    standin_interpreter::clear();
    standin_interpreter::here().allocation_fails = buffer.allocation_fails;

    observation out;
    out.rc = call.run(function);
    const RXSTRING& result = call.result();
    const char* const begin = call.buffer();
    const char* const end = begin + (begin == nullptr ? 0 : call.capacity());
    const auto guarded = [](const char* from, const char* to) {
        return from >= to || std::all_of(from, to, [](char c) { return c == guard; });
    };

    out.buffer_replaced = result.strptr != begin;
    out.descriptor_kept = !out.buffer_replaced && result.strlength == call.capacity();
    out.buffer_untouched = guarded(begin, end);
    if (out.rc == 0 && result.strptr != nullptr) out.text.assign(result.strptr, result.strlength);
    // One byte after the text is allowed for its NUL: with "255" in a buffer of 256, the guard
    // must hold from byte 4 on. The min keeps the start inside the buffer when the text fills it,
    // and the empty range then passes.
    if (begin == nullptr)
        out.nothing_past_text = true;
    else if (out.buffer_replaced)
        out.nothing_past_text = out.buffer_untouched;
    else
        out.nothing_past_text = guarded(begin + std::min<std::size_t>(out.text.size() + 1, call.capacity()), end);

    out.arguments_intact = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const RXSTRING& now = call.argv()[i];
        const bool moved = now.strptr != argv_before[i].strptr || now.strlength != argv_before[i].strlength;
        // The text is read only through a descriptor that has not moved, so its address and length
        // are still those of the original block; an omitted argument has no text to compare.
        if (moved || (arguments[i] && std::string(now.strptr, now.strlength) != *arguments[i]))
            out.arguments_intact = false;
    }

    const standin_interpreter::record& interpreter = standin_interpreter::here();
    out.registered = interpreter.registered;
    out.deregistered = interpreter.deregistered;
    for (const auto& block : interpreter.blocks) out.allocations.push_back(block.size);
    out.result_in_block = !interpreter.blocks.empty() && interpreter.blocks.back().address == result.strptr &&
                          interpreter.blocks.back().size > out.text.size();
    // The byte after the text is read only where it lies in the memory that
    // holds the text: an empty result in a buffer of no capacity has none.
    const bool after_text_in_buffer = result.strptr == begin && result.strlength < call.capacity();
    if (out.rc == 0 && result.strptr != nullptr && (after_text_in_buffer || out.result_in_block))
        out.terminated = result.strptr[result.strlength] == '\0';
    // This may free the memory result points to, so everything needed from it must be in out by
    // now.
    standin_interpreter::clear();
    return out;
}

verdict judge(const zepok::package_function& function, const std::vector<argument>& arguments,
              const result_buffer& buffer) {
    verdict v{observe(function.handler, arguments, buffer), {}};
    const observation& seen = v.seen;
    const auto fault = [&v](const std::string& what) {
        // Only the first fault is kept, so the order of the checks decides what is reported; a
        // wrong return code comes before the rest.
        if (v.fault.empty()) v.fault = what;
    };

    // What the call should have done: the model's answer, or a refusal
    // where the result needs memory that the interpreter does not give.
    zepok_model::answer expected = zepok_model::call(function.name, arguments);
    const bool registration = function.kind == zepok::function_kind::registration;
    // The comparison is strict to leave room for the NUL: "255" needs a capacity of at least 4.
    const bool fits = !buffer.absent && buffer.capacity > expected.text.size();
    if (expected.rc == 0 && !registration && !fits && buffer.allocation_fails) expected = {40, {}};

    if (seen.rc != expected.rc) fault(std::string("rc ") + std::to_string(seen.rc) + ", expected " + std::to_string(expected.rc));
    if (!seen.arguments_intact) fault("changed an argument");
    // The return code seen, not the expected one, picks the checks from here on; where the two
    // differ, the fault is already recorded.
    if (seen.rc != 0) {
        if (!seen.descriptor_kept) fault("refused call changed the result descriptor");
        if (!seen.buffer_untouched) fault("refused call wrote into the result buffer");
        if (!seen.registered.empty() || !seen.deregistered.empty()) fault("refused call registered or deregistered");
        if (!seen.allocations.empty()) fault("refused call allocated");
        return v;
    }
    if (registration) {
        if (seen.buffer_replaced || !seen.text.empty()) fault("result is not empty");
        if (!seen.buffer_untouched) fault("wrote into the result buffer");
        // Whole vectors are compared, so a name that is missing, repeated or out of the table's
        // order is a fault.
        std::vector<standin_interpreter::registration> every;
        std::vector<std::string> names;
        for (const char* name : zepok::package_function_names) {
            every.push_back({name, "ZEPOK", name});
            names.emplace_back(name);
        }
        const bool init = std::string_view(function.name) == "numinit";
        if (init ? seen.registered != every || !seen.deregistered.empty()
                 : seen.deregistered != names || !seen.registered.empty())
            fault("did not go through the whole table, and only that");
        if (!seen.allocations.empty()) fault("allocated");
        return v;
    }
    if (seen.text != expected.text) fault(std::string("result '") + seen.text + "', expected '" + expected.text + "'");
    if (!seen.terminated) fault("result not followed by NUL");
    if (fits) {
        if (seen.buffer_replaced) fault("replaced a buffer that was large enough");
        if (!seen.nothing_past_text) fault("wrote past the result's NUL");
        if (!seen.allocations.empty()) fault("allocated although the buffer was large enough");
    } else {
        // A result that does not fit must leave the caller's buffer all guard bytes and take
        // exactly one block, the one the result then points to.
        if (!seen.buffer_untouched) fault("wrote into a buffer too small for the result");
        if (seen.allocations.size() != 1 || !seen.result_in_block)
            fault("result is not in one block from RexxAllocateMemory large enough for it");
    }
    return v;
}

const zepok::package_function& function_named(std::string_view name) {
    for (const auto& function : zepok::package_functions)
        if (name == function.name) return function;
    std::abort();  // a test names a function the package does not have
}

}  // namespace zepok_test
