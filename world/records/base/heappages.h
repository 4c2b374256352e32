#pragma once

// The day advance walks records that lie far apart in a heap of several hundred megabytes: with
// the usual small pages most of its time goes to address translation. Called first in main(),
// this starts the program again with glibc's allocator asked to back the heap with transparent
// huge pages (GLIBC_TUNABLES "glibc.malloc.hugetlb=1"); the program then runs as before, on
// fewer, larger pages. Nothing happens when GLIBC_TUNABLES is set already (the user's own
// choice, or the restarted program), when VKR_SMALL_PAGES is set, under valgrind, or off
// Linux/glibc; if the restart fails the program goes on as it is.
void RestartWithHugeHeapPages(char** argv);
