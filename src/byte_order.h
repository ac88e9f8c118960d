// Eight characters in one 64-bit word, the first character in the lowest
// byte on every machine. The reader of numbers and the writer of results
// work on such words, one lane a character, so that one add or multiply
// acts on eight characters at once. Only the loads and stores below know
// the machine's byte order: on a big-endian one (s390x) they swap the
// bytes, and everything built on them stays the same. So the reading and
// the writing are written once for either byte order, and cost nothing for
// it on a little-endian machine, where the loads and stores are plain
// moves. Private to the library, like the reading and the writing that
// include it.
#ifndef ZEPOK_BYTE_ORDER_H
#define ZEPOK_BYTE_ORDER_H

#include <bit>
#include <cstdint>
#include <cstring>

namespace zepok::detail {

// 0x01 in each lane: `c * every_byte` is the character c in all eight.
inline constexpr std::uint64_t every_byte = 0x0101010101010101u;

// Words whose lowest byte stands first in memory, on any machine.
template <typename word_type>
constexpr word_type low_byte_first(word_type word) noexcept {
    if constexpr (std::endian::native == std::endian::little)
        return word;
    else if constexpr (sizeof word == 8)
        return __builtin_bswap64(word);
    else if constexpr (sizeof word == 4)
        return __builtin_bswap32(word);
    else
        return __builtin_bswap16(word);
}

template <typename word_type>
inline word_type load_low_first(const char* at) noexcept {
    word_type word;
    std::memcpy(&word, at, sizeof word);
    return low_byte_first(word);
}

template <typename word_type>
inline void store_low_first(char* at, word_type word) noexcept {
    word = low_byte_first(word);
    std::memcpy(at, &word, sizeof word);
}

}  // namespace zepok::detail

#endif
