// Registration and the calling contract of the ZEPOK package.
//
// A REXX program makes the package known once and then calls its
// functions by name:
//   call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
//   call numinit          /* registers all sixteen functions */
//   say numadd(2, 3)      /* 5 */
//   call numdrop          /* removes all sixteen, numinit included */
#include "zepok.h"

#include <cstring>

namespace zepok {

argument read_argument(ULONG argc, const RXSTRING* argv, std::size_t index) noexcept {
    if (index >= argc || argv[index].strptr == nullptr) return {false, {}};
    return {true, {argv[index].strptr, static_cast<std::size_t>(argv[index].strlength)}};
}

namespace {

// Puts the text (and a NUL) where the result may go; see write_result.
APIRET store_result(RXSTRING& result, std::string_view marker, std::string_view text) noexcept {
    const std::size_t length = marker.size() + text.size();
    char* buffer = result.strptr;
    if (buffer == nullptr || result.strlength <= length) {
        buffer = static_cast<char*>(RexxAllocateMemory(static_cast<ULONG>(length + 1)));
        if (buffer == nullptr) return invalid_call;
        result.strptr = buffer;
    }
    std::memcpy(buffer, marker.data(), marker.size());
    std::memcpy(buffer + marker.size(), text.data(), text.size());
    buffer[length] = '\0';
    result.strlength = static_cast<ULONG>(length);
    return call_served;
}

std::string_view marker_for(bool marked) noexcept { return marked ? ">" : ""; }

}  // namespace

APIRET write_result(RXSTRING& result, number_format format, std::uint32_t value) noexcept {
    std::array<char, 10> digits;  // 4294967295 has ten
    std::size_t start = digits.size();
    do {
        digits[--start] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return store_result(result, marker_for(format.marked),
                        {digits.data() + start, digits.size() - start});
}

APIRET write_result(RXSTRING& result, digits_format format, std::string_view digits) noexcept {
    return store_result(result, marker_for(format.marked), digits);
}

}  // namespace zepok

extern "C" {

// Registration goes through the whole table whatever the interpreter
// answers: a name it refuses must not keep the others unregistered.
APIRET APIENTRY numinit(PCSZ, ULONG argc, PRXSTRING, PCSZ, PRXSTRING result) {
    if (argc != 0) return zepok::invalid_call;
    result->strlength = 0;
    for (const char* name : zepok::package_function_names)
        RexxRegisterFunctionDll(name, zepok::library_name, name);
    return zepok::call_served;
}

APIRET APIENTRY numdrop(PCSZ, ULONG argc, PRXSTRING, PCSZ, PRXSTRING result) {
    if (argc != 0) return zepok::invalid_call;
    result->strlength = 0;
    for (const char* name : zepok::package_function_names) RexxDeregisterFunction(name);
    return zepok::call_served;
}

}  // extern "C"
