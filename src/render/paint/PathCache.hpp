#pragma once

#include "render/paint/Path.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kobble::render {

// The process-wide cache of parsed path texts. Each distinct text is parsed once (under the
// lock, so never twice) and kept until the cache is cleared; thread-safe.
class PathCache {
public:
    // The parsed path of `text`; malformed text gives the part read before the fault.
    std::shared_ptr<const Path> path(std::string_view text);
    // How many texts are stored.
    std::size_t size() const;
    // Forgets every stored text: a path still held stays valid, and a text asked for again is
    // parsed anew.
    void clear();

    // Texts are stored until they add up to this many bytes; after that new texts are still
    // parsed for every call but no longer kept, so outside path data cannot grow the cache
    // without bound.
    static constexpr std::size_t maxStoredBytes = 8 * 1024 * 1024;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    mutable std::mutex lock_;
    std::unordered_map<std::string, std::shared_ptr<const Path>, Hash, std::equal_to<>> paths_;
    std::size_t storedBytes_ = 0;
};

} // namespace kobble::render
