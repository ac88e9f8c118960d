// Number reading in every base: the first byte chooses the base, the rest
// is the text, held in a block of exactly its length.
#include "model.h"
#include "number_reading.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// Runs one text through convert_argument and the model's read_number, and aborts on a difference,
// which the fuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    constexpr unsigned bases[] = {2, 8, 10, 16};
    // Any byte is a valid choice: 7 % 4 = 3 picks base 16.
    const unsigned base = bases[data[0] % 4];
    const std::size_t length = size - 1;
    // No NUL follows the text, so a memory checker can catch a read past its end.
    const auto text = std::make_unique<char[]>(length);
    if (length != 0) std::memcpy(text.get(), data + 1, length);
    const std::string_view view(text.get(), length);

    // The base is a template argument, so a run-time choice needs one branch per instantiation.
    const zepok::argument_value got = base == 2    ? zepok::convert_argument<2>(view)
                                      : base == 8  ? zepok::convert_argument<8>(view)
                                      : base == 10 ? zepok::convert_argument<10>(view)
                                                   : zepok::convert_argument<16>(view);
    const zepok_model::number want = zepok_model::read_number(view, base);
    // The value alone is not enough: 4294967295 and an overflow both read as all_ones, and only
    // the indicator differs.
    if (got.value() != want.value || got.overflowed() != want.overflowed) {
        (void)std::fprintf(stderr, "base %u: got %lu%s, expected %lu%s\n", base,
                           static_cast<unsigned long>(got.value()), got.overflowed() ? " (overflow)" : "",
                           static_cast<unsigned long>(want.value), want.overflowed ? " (overflow)" : "");
        std::abort();
    }
    return 0;
}
