// libZEPOKNOP.so: one external function, nopcall, that reads nothing and
// returns the one-character result "0". Timed through the interpreter with
// the same arguments as a ZEPOK function, it is the floor that the
// interpreter's own call machinery sets. Bench only; never installed.
#define INCL_RXFUNC
#include <rexxsaa.h>

extern "C" {

__attribute__((visibility("default"))) RexxFunctionHandler nopcall;

APIRET APIENTRY nopcall(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING result) {
    result->strptr[0] = '0';
    result->strptr[1] = '\0';
    result->strlength = 1;
    return 0;
}

}  // extern "C"
