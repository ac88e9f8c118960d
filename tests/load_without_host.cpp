// A program that provides none of the interpreter's calls, loading the
// library as an interpreter would. The library is linked to be bound at
// load ("-z now"), so even a lazy dlopen must fail at once, with the
// loader's message naming a missing call, rather than at the first call
// of a function.
//   load_without_host LIBRARY   prints the loader's message; exits 0 when
//                               the library was refused, 1 when it loaded
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_LAZY | RTLD_LOCAL);
    if (library != nullptr) {
        std::printf("%s loaded in a program without the interpreter's calls\n", argv[1]);
        dlclose(library);
        return 1;
    }
    std::printf("%s\n", dlerror());  // NOLINT(concurrency-mt-unsafe): one thread
    return 0;
}
