#include "render/paint/PathCache.hpp"

#include "render/paint/SVGPath.hpp"

namespace kobble::render {

std::shared_ptr<const Path> PathCache::path(std::string_view text) {
    const std::lock_guard guard(lock_);
    if (const auto hit = paths_.find(text); hit != paths_.end()) return hit->second;
    // Parsing under the lock: a text is never parsed twice, even when threads race for it.
    auto parsed = std::make_shared<const Path>(SVGPath::path(text));
    if (storedBytes_ + text.size() <= maxStoredBytes) {
        storedBytes_ += text.size();
        paths_.emplace(std::string(text), parsed);
    }
    return parsed;
}

std::size_t PathCache::size() const {
    const std::lock_guard guard(lock_);
    return paths_.size();
}

void PathCache::clear() {
    const std::lock_guard guard(lock_);
    paths_.clear();
    storedBytes_ = 0;
}

} // namespace kobble::render
