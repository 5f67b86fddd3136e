#include "core/FreedMemory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kobble::core {

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace kobble::core
