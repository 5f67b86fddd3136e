#pragma once

#include <fstream>
#include <unistd.h>

namespace kobble::bench {

// What the process holds in memory now, in megabytes (its resident pages).
inline double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace kobble::bench
