// ZEPOK: unsigned 32-bit number functions for REXX programs.
//
// The interpreter loads this library by the name "ZEPOK" and calls the
// sixteen functions declared below by their REXX names, for example
//   num2hex('d255')      -> 'FF'
//   numsub(3, 5)         -> '2'
//   num2dec('d-1')       -> '>4294967294'   (the all-ones value is marked)
//
// This header is the library's inside view: the exported entry points, the
// one door through which results leave (write_result) and the one way in
// which numbers are read (convert_argument).
#ifndef ZEPOK_H
#define ZEPOK_H

#define INCL_RXFUNC
#include <rexxsaa.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(_WIN32) || defined(__OS2__)
// The module-definition file in exports/ decides what is exported.
#define ZEPOK_EXPORT
#else
#define ZEPOK_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// Declared through the interpreter's own handler type, so the compiler
// checks every definition against the form the interpreter calls.
ZEPOK_EXPORT RexxFunctionHandler num2dec;
ZEPOK_EXPORT RexxFunctionHandler num2hex;
ZEPOK_EXPORT RexxFunctionHandler num2oct;
ZEPOK_EXPORT RexxFunctionHandler num2bin;
ZEPOK_EXPORT RexxFunctionHandler numinit;
ZEPOK_EXPORT RexxFunctionHandler numdrop;
ZEPOK_EXPORT RexxFunctionHandler numadd;
ZEPOK_EXPORT RexxFunctionHandler numsub;
ZEPOK_EXPORT RexxFunctionHandler numprod;
ZEPOK_EXPORT RexxFunctionHandler numdiv;
ZEPOK_EXPORT RexxFunctionHandler nummod;
ZEPOK_EXPORT RexxFunctionHandler numor;
ZEPOK_EXPORT RexxFunctionHandler numand;
ZEPOK_EXPORT RexxFunctionHandler numxor;
ZEPOK_EXPORT RexxFunctionHandler numshl;
ZEPOK_EXPORT RexxFunctionHandler numshr;
}

namespace zepok {

inline constexpr const char* library_name = "ZEPOK";

// Registration and deregistration order. Each name is at once the REXX
// function name, the exported symbol and the entry-point name registered.
inline constexpr std::array<const char*, 16> package_function_names = {
    "num2dec", "num2hex", "num2oct", "num2bin", "numinit", "numdrop",
    "numadd",  "numsub",  "numprod", "numdiv",  "nummod",  "numor",
    "numand",  "numxor",  "numshl",  "numshr",
};

inline constexpr APIRET call_served = 0;
inline constexpr APIRET invalid_call = 40;  // REXX: incorrect call to routine

// The all-ones value: the error value of the two-operand functions and the
// value that the conversion functions show with the overflow marker.
inline constexpr std::uint32_t all_ones = 0xFFFFFFFFu;

// ">" followed by 32 binary digits, plus the terminating NUL.
inline constexpr std::size_t longest_result = 34;
static_assert(longest_result <= RXAUTOBUFLEN,
              "the interpreter's default result buffer holds every result");

// ---- Reading arguments -------------------------------------------------

// An argument's text, bounded by its length. The interpreter's own array
// and strings are only ever read through one of these.
struct argument {
    bool present;           // false for an omitted argument (strptr NULL)
    std::string_view text;  // empty when omitted
};

// Inline: every function reads its arguments through it, once a call.
inline argument read_argument(ULONG argc, const RXSTRING* argv, std::size_t index) noexcept {
    if (index >= argc || argv[index].strptr == nullptr) return {false, {}};
    return {true, {argv[index].strptr, static_cast<std::size_t>(argv[index].strlength)}};
}

// The value of a number's text together with the conversion error
// indicator. The caller folds the flag into its own call's indicator, so an
// overflow never outlives the call that saw it.
struct conversion {
    std::uint32_t value;
    bool overflowed;
};

// Text to value in base 2, 8, 10 or 16: leading whitespace, one optional
// sign, "0x" in base 16 when a hex digit follows, then digits until the
// first character that is none. Overflow saturates at all_ones.
conversion convert_argument(std::string_view text, unsigned base) noexcept;

// ---- Writing results ---------------------------------------------------

// The four result formats. `printf_text` is the printf format whose output
// write_result reproduces byte for byte; `marked` puts ">" first.
struct number_format {
    const char* printf_text;
    bool marked;
};
struct digits_format {
    const char* printf_text;
    bool marked;
};
inline constexpr number_format plain_number{"%lu", false};
inline constexpr number_format marked_number{">%lu", true};
inline constexpr digits_format plain_digits{"%s", false};
inline constexpr digits_format marked_digits{">%s", true};

// Writes the text and a NUL into the result buffer and sets its length.
// The buffer's capacity is the result's strlength on entry; where that is
// too small, or strptr is NULL, the text goes into a block from
// RexxAllocateMemory, which the interpreter frees. Returns invalid_call,
// having written nothing, only when that allocation fails.
APIRET write_result(RXSTRING& result, number_format format, std::uint32_t value) noexcept;
APIRET write_result(RXSTRING& result, digits_format format, std::string_view digits) noexcept;

// ---- Digits ------------------------------------------------------------

// At most 32 digits, without leading zeros but at least one.
struct digit_text {
    std::array<char, 32> chars;
    std::size_t length;
    std::string_view view() const noexcept { return {chars.data(), length}; }
};

// The value's digits in base 2, 8 or 16, upper case.
digit_text render_digits(std::uint32_t value, unsigned base) noexcept;

}  // namespace zepok

#endif
