// Ends with the exit status that its one argument gives (exit_status 3
// ends with 3): a Windows program of the tree, run under wine by the
// tests of wine-run (tests/windows), which must hand that status back.
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    return 2;
  }
  return static_cast<int>(std::strtol(argv[1], nullptr, 10));
}
