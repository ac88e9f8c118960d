#ifndef ZEPOK_BENCH_HOST_STUB_H
#define ZEPOK_BENCH_HOST_STUB_H

#include "zepok.h"

namespace zepok_bench {
// Blocks the package asked the interpreter for (RexxAllocateMemory).
extern unsigned long host_allocations;
}

#endif
