// How the package reads a number, in any of its functions:
//   '  42' -> 42     '+7' -> 7      '12abc' -> 12    'abc' -> 0
//   '-1'   -> 4294967295 (two's complement)
//   '0x1f' in base 16 -> 31;  '4294967296' -> 4294967295, with overflow
// Character classes are fixed, whatever the locale or code page.
#include "reading.h"

namespace zepok {

conversion convert_argument(std::string_view text, unsigned base) noexcept {
    switch (base) {
        case 2: return reading::convert_in_base<2>(text);
        case 8: return reading::convert_in_base<8>(text);
        case 16: return reading::convert_in_base<16>(text);
        default: return reading::convert_in_base<10>(text);
    }
}

}  // namespace zepok
