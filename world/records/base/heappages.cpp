#include "world/records/base/heappages.h"

#include <cstdlib>
#include <cstring>

#if defined(__linux__) && defined(__GLIBC__)
#include <unistd.h>

void RestartWithHugeHeapPages(char** argv) {
  if (!argv || !argv[0]) return;
  if (std::getenv("GLIBC_TUNABLES") || std::getenv("VKR_SMALL_PAGES")) return;
  // Valgrind preloads its own objects; a restart would leave its control.
  if (const char* preload = std::getenv("LD_PRELOAD"); preload && std::strstr(preload, "vgpreload")) return;
  if (setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1) != 0) return;
  execv("/proc/self/exe", argv);
  unsetenv("GLIBC_TUNABLES");  // the restart failed
}
#else
void RestartWithHugeHeapPages(char**) {}
#endif
