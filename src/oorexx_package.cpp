// The package as Open Object Rexx loads its own libraries: a program that
// says
//   ::requires 'ZEPOK' LIBRARY
// has every function of the package in its own namespace, found without
// asking ooRexx's rxapi daemon on each call, and registered nowhere.
// ooRexx's RxFuncAdd of a ZEPOK function loads the same table into the
// process:
//   call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'   /* all of them loaded */
//   call numinit                                   /* '' (nothing to do) */
//   say numadd(2, 3)                               /* 5 */
//   call numdrop                                   /* '': they stay */
// Regina never asks for the entry; it registers and calls the exported
// functions by name, as before.
#include "zepok.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace {

using zepok::oorexx::classic_string;

// ooRexx calls every routine of the table in its classic form, which is
// the SAA form of the exports on every Linux ABI: the same integer widths
// and the same string layout, on 32- and 64-bit machines alike.
static_assert(std::is_unsigned_v<ULONG> && sizeof(ULONG) == sizeof(std::size_t));
static_assert(std::is_unsigned_v<APIRET> && sizeof(APIRET) == sizeof(std::size_t));
static_assert(std::is_same_v<PCSZ, const char*>);
static_assert(sizeof(RXSTRING) == sizeof(classic_string) &&
              offsetof(RXSTRING, strlength) == offsetof(classic_string, strlength) &&
              offsetof(RXSTRING, strptr) == offsetof(classic_string, strptr));

// numinit and numdrop of a package that ooRexx has loaded: all its
// functions are in the process already, and ooRexx cannot unload them, so
// there is nothing to register or deregister; registering them in rxapi
// would leave them there for every later program. They refuse arguments as
// the exported ones do.
APIRET APIENTRY loaded_package_registration(PCSZ, ULONG argc, PRXSTRING, PCSZ, PRXSTRING result) {
    if (argc != 0) return zepok::invalid_call;
    return zepok::write_result(*result);
}

using routine_entry = zepok::oorexx::routine_entry<RexxFunctionHandler>;
constexpr std::size_t function_count = std::size(zepok::package_functions);

// The package's table, in its order; the entry after the last, all zero,
// ends it.
constexpr std::array<routine_entry, function_count + 1> routines = [] {
    std::array<routine_entry, function_count + 1> table{};
    for (std::size_t i = 0; i < function_count; ++i) {
        const zepok::package_function& function = zepok::package_functions[i];
        RexxFunctionHandler* handler =
            function.kind == zepok::function_kind::registration ? loaded_package_registration : function.handler;
        table[i] = {zepok::oorexx::classic_routine_style, 0, function.name, handler, 0, 0};
    }
    return table;
}();

using package_entry = zepok::oorexx::package_entry<RexxFunctionHandler>;
constexpr package_entry package = {
    static_cast<int>(sizeof(package_entry)),
    zepok::oorexx::package_api_version,
    zepok::oorexx::any_interpreter_version,
    zepok::library_name,
    ZEPOK_VERSION,
    nullptr,
    nullptr,
    routines.data(),
    nullptr,
};

}  // namespace

extern "C" const package_entry* RexxGetPackage() { return &package; }
