// libZEPOKNOP.so, the floor that the benchmarks measure ZEPOK against:
//   nopcall(...)    reads nothing and returns a result of the length that
//                   nopsize set, as cheaply as a result can be made: the
//                   interpreter's own cost of an external call
//   nopsize(n)      sets that length (0 to 39)
//   nopzero()       zeroes callgrind's counters (outside callgrind: nothing)
//   nopdump(name)   writes callgrind's counters under that name
// It has a package entry as libZEPOK.so has, so that ooRexx loads both the
// same way (by ::requires 'ZEPOKNOP' LIBRARY, or whole by RxFuncAdd).
// Bench only; never installed.
#define INCL_RXFUNC
#include <rexxsaa.h>

#include "oorexx_package.h"

#include <valgrind/callgrind.h>

#include <cstdlib>
#include <cstring>

namespace {

std::size_t result_length = 1;
constexpr char zeros[40] = "000000000000000000000000000000000000000";

APIRET empty_result(PRXSTRING result) {
    result->strlength = 0;
    return 0;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) RexxFunctionHandler nopcall;
__attribute__((visibility("default"))) RexxFunctionHandler nopsize;
__attribute__((visibility("default"))) RexxFunctionHandler nopzero;
__attribute__((visibility("default"))) RexxFunctionHandler nopdump;
__attribute__((visibility("default"))) const zepok::oorexx::package_entry<RexxFunctionHandler>* RexxGetPackage();

// Forty characters in fixed moves (the interpreter's buffer holds 256),
// then the end where the length says: no call, no loop.
APIRET APIENTRY nopcall(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING result) {
    std::memcpy(result->strptr, zeros, sizeof zeros);
    result->strptr[result_length] = '\0';
    result->strlength = result_length;
    return 0;
}

APIRET APIENTRY nopsize(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    if (argc != 1 || argv[0].strptr == nullptr) return 40;
    const unsigned long length = std::strtoul(argv[0].strptr, nullptr, 10);
    if (length >= sizeof zeros) return 40;
    result_length = length;
    return empty_result(result);
}

APIRET APIENTRY nopzero(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING result) {
    CALLGRIND_ZERO_STATS;
    return empty_result(result);
}

APIRET APIENTRY nopdump(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result) {
    char name[128] = "";
    if (argc == 1 && argv[0].strptr != nullptr) {
        const std::size_t length = argv[0].strlength < sizeof name - 1 ? argv[0].strlength : sizeof name - 1;
        std::memcpy(name, argv[0].strptr, length);
        name[length] = '\0';
    }
    CALLGRIND_DUMP_STATS_AT(name);
    return empty_result(result);
}

}  // extern "C"

// The four as classic routines, for ooRexx.
namespace {

using routine_entry = zepok::oorexx::routine_entry<RexxFunctionHandler>;
constexpr int classic = zepok::oorexx::classic_routine_style;
constexpr routine_entry routines[] = {
    {classic, 0, "nopcall", nopcall, 0, 0}, {classic, 0, "nopsize", nopsize, 0, 0},
    {classic, 0, "nopzero", nopzero, 0, 0}, {classic, 0, "nopdump", nopdump, 0, 0},
    {0, 0, nullptr, nullptr, 0, 0},
};
using package_entry = zepok::oorexx::package_entry<RexxFunctionHandler>;
constexpr package_entry package = {
    static_cast<int>(sizeof(package_entry)), zepok::oorexx::package_api_version, zepok::oorexx::any_interpreter_version,
    "ZEPOKNOP", "0", nullptr, nullptr, routines, nullptr,
};

}  // namespace

extern "C" const package_entry* RexxGetPackage() { return &package; }
