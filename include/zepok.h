// ZEPOK: unsigned 32-bit number functions for REXX programs.
//
// The interpreter loads this library by the name "ZEPOK" and calls the
// functions declared below by their REXX names, for example
//   num2hex('d255')      -> 'FF'
//   numsub(3, 5)         -> '2'
//   num2dec('d-1')       -> '>4294967294'   (the all-ones value is marked)
//
// This header is the library's interface, for its own code and its tests:
// the exported entry points and the table that names them, ooRexx's
// package entry, and what the one way in which numbers are read
// (convert_argument) and the one door through which every result leaves
// (write_result) promise. How the two read and write a machine word at a
// time is private to the library: src/number_reading.h and
// src/result_writing.h, which the code that uses them includes.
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
// checks every definition against the form the interpreter calls. The
// table below names each of them.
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

#if !defined(_WIN32) && !defined(__OS2__)
#include "oorexx_package.h"

extern "C" {
// Open Object Rexx's package entry (src/oorexx_package.cpp): the
// functions as classic routines, for ::requires 'ZEPOK' LIBRARY. Regina
// never asks for it; the Windows DLL has none.
ZEPOK_EXPORT const zepok::oorexx::package_entry<RexxFunctionHandler>* RexxGetPackage();
}
#endif

namespace zepok {

inline constexpr const char* library_name = "ZEPOK";

// The conversion functions take one tagged number; the two-operand
// functions two decimal ones; the registration functions none.
enum class function_kind { conversion, registration, two_operand };

struct package_function {
    const char* name;  // the REXX name, the exported symbol and the entry point registered
    RexxFunctionHandler* handler;
    function_kind kind;
};

// The functions, in the order in which numinit registers them and
// numdrop removes them.
inline constexpr package_function package_functions[] = {
    {"num2dec", num2dec, function_kind::conversion},   {"num2hex", num2hex, function_kind::conversion},
    {"num2oct", num2oct, function_kind::conversion},   {"num2bin", num2bin, function_kind::conversion},
    {"numinit", numinit, function_kind::registration}, {"numdrop", numdrop, function_kind::registration},
    {"numadd", numadd, function_kind::two_operand},    {"numsub", numsub, function_kind::two_operand},
    {"numprod", numprod, function_kind::two_operand},  {"numdiv", numdiv, function_kind::two_operand},
    {"nummod", nummod, function_kind::two_operand},    {"numor", numor, function_kind::two_operand},
    {"numand", numand, function_kind::two_operand},    {"numxor", numxor, function_kind::two_operand},
    {"numshl", numshl, function_kind::two_operand},    {"numshr", numshr, function_kind::two_operand},
};

// Their names alone, in the same order: what numinit registers and numdrop
// removes.
inline constexpr std::array<const char*, std::size(package_functions)> package_function_names = [] {
    std::array<const char*, std::size(package_functions)> names{};
    auto name = names.begin();
    for (const package_function& function : package_functions) *name++ = function.name;
    return names;
}();

inline constexpr APIRET call_served = 0;
inline constexpr APIRET invalid_call = 40;  // REXX: incorrect call to routine

// The all-ones value: the error value of the two-operand functions and the
// value that the conversion functions show with the overflow marker.
inline constexpr std::uint32_t all_ones = 0xFFFFFFFFu;

// ">" followed by 32 binary digits, plus the terminating NUL.
inline constexpr std::size_t longest_result_with_nul = 34;
static_assert(longest_result_with_nul <= RXAUTOBUFLEN, "the interpreter's default result buffer holds every result");

// ---- Reading arguments -------------------------------------------------

// The interpreter's argument array is only ever read through these two:
// an omitted argument has strptr NULL, and a present one's text is bounded
// by its length, NUL or no NUL.
inline bool omitted(const RXSTRING& argument) noexcept { return argument.strptr == nullptr; }

inline std::string_view text_of(const RXSTRING& argument) noexcept {
    return {argument.strptr, static_cast<std::size_t>(argument.strlength)};
}

// A number's value together with the conversion error indicator, in one
// word: the value in the low 32 bits, the indicator in bit 32, so that a
// caller folds the indicators of its arguments with one "or". The flag
// belongs to the call that reads the number and never outlives it.
//
// Not a plain struct {value, overflowed}: with g++ 12 that makes calls
// dearer. With a bool flag, g++ keeps its three bytes of padding through
// each merge of the fast and the general path, and every call of a
// function that gives the error value pays for it; with a 32-bit flag,
// which has none, g++ packs the two into one register at each return of
// the general path, and the calls cost about what they cost now.
// doc/performance.md ("Why the code is shaped so") has the counts.
class argument_value {
public:
    static constexpr argument_value of(std::uint32_t value) noexcept { return argument_value{value}; }
    static constexpr argument_value overflow() noexcept { return argument_value{std::uint64_t{1} << 32 | all_ones}; }
    // An exact value, saturated: above all_ones, an overflow.
    static constexpr argument_value saturated(std::uint64_t value) noexcept {
        return value > all_ones ? overflow() : argument_value{value};
    }

    constexpr std::uint32_t value() const noexcept { return static_cast<std::uint32_t>(word_); }
    constexpr bool overflowed() const noexcept { return word_ >> 32 != 0; }
    friend constexpr bool either_overflowed(argument_value a, argument_value b) noexcept {
        return (a.word_ | b.word_) >> 32 != 0;
    }

private:
    constexpr explicit argument_value(std::uint64_t word) noexcept : word_(word) {}
    std::uint64_t word_;  // an overflow saturates: its value is all_ones
};

// Text to value in base 2, 8, 10 or 16: leading whitespace, one optional
// sign, "0x" in base 16 when a hex digit follows, then digits until the
// first character that is none. A minus sign negates modulo 2^32 ("-1"
// reads as all_ones); overflow saturates at all_ones, whatever the sign,
// and sets the indicator. A text with no digits reads as 0. Defined in
// src/number_reading.h.
template <unsigned base>
inline argument_value convert_argument(std::string_view text) noexcept;

// ---- Writing results ---------------------------------------------------

// Writes the value's digits in base 2, 8, 10 or 16, upper case, after the
// overflow marker ">" if `marked`, and a NUL into the result buffer, and
// sets its length: the text of printf's "%lu" or ">%lu" in base 10, of
// "%s" or ">%s" with the digit text in the others. The buffer's capacity is
// the result's strlength on entry; where that is too small, or strptr is
// NULL, the text goes into a block from RexxAllocateMemory, which the
// interpreter frees. Returns invalid_call, having written nothing, only
// when that allocation fails; otherwise call_served. Defined in
// src/result_writing.h.
template <unsigned base>
inline APIRET write_result(RXSTRING& result, bool marked, std::uint32_t value) noexcept;

// The empty result: its length set to 0, nothing written into the buffer,
// which may be none. Always call_served.
inline APIRET write_result(RXSTRING& result) noexcept {
    result.strlength = 0;
    return call_served;
}

}  // namespace zepok

#endif
