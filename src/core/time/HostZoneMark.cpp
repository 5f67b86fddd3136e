#include "core/time/HostZoneMark.hpp"

#include <cstdlib>
#include <sys/stat.h>

namespace kobble::core {

HostZoneMark hostZoneMark(const char* zoneFile) {
    HostZoneMark mark;
    if (const char* tz = std::getenv("TZ")) mark.tz = tz;
    // Of the link itself: the zone is named by where it points.
    struct stat file {};
    if (lstat(zoneFile, &file) == 0) {
        mark.zoneFile = {true,
                         std::uint64_t(file.st_dev),
                         std::uint64_t(file.st_ino),
                         std::int64_t(file.st_size),
                         std::int64_t(file.st_mtim.tv_sec),
                         std::int64_t(file.st_mtim.tv_nsec)};
    }
    return mark;
}

} // namespace kobble::core
