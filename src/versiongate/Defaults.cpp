/*
 * Keeps values in a map. `read` returns a view into the stored bytes, not a copy, so writing that
 * key again can invalidate it.
 */
#include "versiongate/Defaults.hpp"

namespace kobble::versiongate {

Defaults::~Defaults() = default;

MemoryDefaults::~MemoryDefaults() = default;

std::optional<std::string_view> MemoryDefaults::read(std::string_view key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

void MemoryDefaults::write(std::string_view key, std::string_view bytes) {
    entries_[std::string(key)] = bytes;
}

} // namespace kobble::versiongate
