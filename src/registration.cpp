// numinit and numdrop: the package's functions made known to the
// interpreter, and taken away again.
//
// A REXX program makes the package known once and then calls its
// functions by name:
//   call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
//   call numinit          /* registers every function of the package */
//   say numadd(2, 3)      /* 5 */
//   call numdrop          /* removes them all, numinit included */
#include "zepok.h"

extern "C" {

// Registration goes through the whole table whatever the interpreter
// answers: a name it refuses must not keep the others unregistered.
APIRET APIENTRY numinit(PCSZ, ULONG argc, PRXSTRING, PCSZ, PRXSTRING result) {
    if (argc != 0) return zepok::invalid_call;
    for (const char* name : zepok::package_function_names) RexxRegisterFunctionDll(name, zepok::library_name, name);
    return zepok::write_result(*result);
}

APIRET APIENTRY numdrop(PCSZ, ULONG argc, PRXSTRING, PCSZ, PRXSTRING result) {
    if (argc != 0) return zepok::invalid_call;
    for (const char* name : zepok::package_function_names) RexxDeregisterFunction(name);
    return zepok::write_result(*result);
}

}  // extern "C"
