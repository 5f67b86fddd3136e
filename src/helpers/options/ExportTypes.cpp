/*
 * Finds a type by its exact name in a small fixed table and hands out a pointer to its extensions.
 */
#include "helpers/options/ExportTypes.hpp"

#include <array>
#include <utility>

namespace kobble::helpers {

const std::vector<std::string_view>* exportExtensions(std::string_view type) {
    using Extensions = std::vector<std::string_view>;
    // Static, so the returned pointer stays valid after the call; callers share the list and must
    // not delete it.
    static const std::array<std::pair<std::string_view, Extensions>, 3> types{{
        {"Video", {"mov", "mp4", "m4v", "mkv", "webm", "avi", "mxf"}},
        {"Audio", {"wav", "mp3", "aif", "aiff", "m4a", "flac", "aac"}},
        {"Images", {"png", "jpg", "jpeg", "heic", "tif", "tiff", "psd", "gif", "webp"}},
    }};
    for (const auto& [name, extensions] : types)
        if (name == type) return &extensions;
    // Names match by case too: "video" ends up here just as an unknown type does.
    return nullptr;
}

} // namespace kobble::helpers
