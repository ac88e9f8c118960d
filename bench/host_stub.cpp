// The interpreter's services, reduced to nothing, so that the in-process
// benchmarks time the package alone (the interpreter's own cost is what
// the REXX benchmark measures). Counts allocations: an ordinary call makes
// none.
#include "host_stub.h"

#include <cstdlib>

namespace zepok_bench {
unsigned long host_allocations = 0;
}

extern "C" {

APIRET APIENTRY RexxRegisterFunctionDll(PCSZ, PCSZ, PCSZ) { return 0; }

APIRET APIENTRY RexxDeregisterFunction(PCSZ) { return 0; }

PVOID APIENTRY RexxAllocateMemory(ULONG size) {
    ++zepok_bench::host_allocations;
    return std::malloc(size);
}

APIRET APIENTRY RexxFreeMemory(PVOID block) {
    std::free(block);
    return 0;
}

}  // extern "C"
