#include "platform/Heaps.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's own headers
#ifdef __GLIBC__
#include <malloc.h>
#endif

void UseTwoHeaps() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
