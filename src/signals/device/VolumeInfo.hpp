#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::signals {

// One mounted volume that can leave the computer.
struct VolumeInfo {
    std::string name; // the display name
    std::string url;  // where it is mounted, a file URL
    bool isRemovable = false;
    bool isExternal = false;
    bool isEjectable = false;

    bool operator==(const VolumeInfo&) const = default;

    // The mount path, the volume's identity in lists.
    std::string id() const;

    template <class Self = VolumeInfo>
    static constexpr auto fields() {
        return core::fields(core::field("name", &Self::name), core::field("url", &Self::url),
                            core::field("isRemovable", &Self::isRemovable),
                            core::field("isExternal", &Self::isExternal),
                            core::field("isEjectable", &Self::isEjectable));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::VolumeInfo);
