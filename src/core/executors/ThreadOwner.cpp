#include "core/executors/ThreadOwner.hpp"

#ifndef NDEBUG
#include <cstdio>
#include <cstdlib>

namespace kobble::core {

void ThreadOwner::wrongThread(std::string_view entry) const {
    // Straight to standard error: the log sink may itself belong to the thread we are not on.
    std::fprintf(stderr, "kobble: %.*s::%.*s called from a thread other than the one that made it\n",
                 static_cast<int>(owner_.size()), owner_.data(), static_cast<int>(entry.size()), entry.data());
    std::abort();
}

} // namespace kobble::core
#endif
