#include "signals/device/VolumeInfo.hpp"

#include "core/codec/Json.hpp"

#include <string_view>

KOBBLE_CODEC_DEFINE(kobble::signals::VolumeInfo);

namespace kobble::signals {

std::string VolumeInfo::id() const {
    constexpr std::string_view scheme = "file://";
    std::string_view path = url;
    if (path.starts_with(scheme)) path.remove_prefix(scheme.size());
    while (path.size() > 1 && path.ends_with('/'))
        path.remove_suffix(1);
    return std::string(path);
}

} // namespace kobble::signals
