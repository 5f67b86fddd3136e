#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kobble::core {

// What the system's time zone is read from: the TZ variable, and the zone file the C library and
// ICU read while it is unset. While the mark stays the same so does the zone, so a zone asked for
// every second is looked up (the zone files read, the zone's rules loaded) only when it changes.
struct HostZoneMark {
    // The identity of a file as the directory names it: a link replaced by another (how a zone is
    // set) or a file written over shows as a new inode or a new time.
    struct FileMark {
        bool exists = false;
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
        bool operator==(const FileMark&) const = default;
    };

    std::optional<std::string> tz;
    FileMark zoneFile;
    bool operator==(const HostZoneMark&) const = default;
};

// The mark as it is now; `zoneFile` is the system's zone file, a link as a rule.
HostZoneMark hostZoneMark(const char* zoneFile = "/etc/localtime");

} // namespace kobble::core
