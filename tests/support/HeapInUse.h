#pragma once
// HeapInUse: the bytes the program's heap holds in live allocations now. Under the address
// sanitizer its own allocator is asked (freed blocks wait in its quarantine, so the process's
// size says little); otherwise glibc's.
#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace test {

inline size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace test
