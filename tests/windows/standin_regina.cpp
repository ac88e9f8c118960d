// A stand-in for Regina for Windows's regina.exe, for the check that a
// Windows row has every test of the Linux row (row_parity.cmake): asked
// for its version (-v), it says it on standard error as Regina 3.9.5 for
// Windows does; it runs no program.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "-v") == 0) {
    std::fputs("REXX-Regina_3.9.5(MT MINGW) 5.00 25 Jun 2022\n", stderr);
    return 0;
  }
  std::fputs("a stand-in for regina.exe: it runs no program\n", stderr);
  return 1;
}
