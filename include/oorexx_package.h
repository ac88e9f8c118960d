// Open Object Rexx's package entry, as ooRexx declares it in its
// oorexxapi.h: a library that exports RexxGetPackage is loaded by ooRexx as
// a package, whose routine table gives a program every function at once,
//   ::requires 'ZEPOK' LIBRARY
//   say numadd(2, 3)                     -> 5
// with no registration in ooRexx's rxapi daemon. The layouts are written
// out here so that the package builds without ooRexx. The test
// oorexx_package_loader reads the library as ooRexx does, through ooRexx's
// declarations written out apart from these; oorexx_package_layout
// compiles these against the header of an installed ooRexx.
//
// Only standard headers: this one is also compiled beside oorexxapi.h,
// whose names clash with those of the SAA header that zepok.h includes.
#ifndef ZEPOK_OOREXX_PACKAGE_H
#define ZEPOK_OOREXX_PACKAGE_H

#include <cstddef>

namespace zepok::oorexx {

// REXX_PACKAGE_API_NO: the version of the package interface.
inline constexpr int package_api_version = 20081030;
// ROUTINE_CLASSIC_STYLE: a routine called as an SAA external function.
inline constexpr int classic_routine_style = 2;
// The package asks for no particular interpreter version.
inline constexpr int any_interpreter_version = 0;

// ooRexx's RXSTRING, the argument and result of a classic routine.
struct classic_string {
    std::size_t strlength;
    char* strptr;
};

// RexxRoutineEntry, for routines of the type `routine_type` (whose pointers
// have the size of ooRexx's void* entry point); a null name ends a table.
template <typename routine_type>
struct routine_entry {
    int style;
    int reserved1;
    const char* name;
    routine_type* entry_point;
    int reserved2;
    int reserved3;
};

// RexxPackageEntry, with no loader, unloader or methods.
template <typename routine_type>
struct package_entry {
    int size;
    int api_version;
    int required_version;
    const char* package_name;
    const char* package_version;
    void (*loader)(void* thread_context);
    void (*unloader)(void* thread_context);
    const routine_entry<routine_type>* routines;
    const void* methods;
};

}  // namespace zepok::oorexx

#endif
