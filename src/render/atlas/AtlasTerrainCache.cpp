/*
 * Keeps terrain in two stages, both found by the same key: painting is recorded as commands, then
 * the commands are replayed into an image. Each stage holds a short list ordered from least to
 * most recently used, so a hit moves its entry to the back and eviction takes the front. A caller
 * prepares the commands first and hands them to the render step with the same key.
 */
#include "render/atlas/AtlasTerrainCache.hpp"

#include "render/atlas/AtlasPainter.hpp"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kobble::render::atlas {
namespace {

constexpr double kLargestView = 16384;

// Finds the key and moves its entry to the back, keeping the others in order: touching A in [A, B,
// C] leaves [B, C, A]. The pointer returned is good only until the list next changes; a miss gives
// null.
template <class Entries>
auto* touch(Entries& entries, const AtlasTerrainKey& key) {
    const auto found = std::ranges::find(entries, key, &Entries::value_type::first);
    if (found == entries.end()) return static_cast<typename Entries::value_type*>(nullptr);
    std::rotate(found, found + 1, entries.end());
    return &entries.back();
}

template <class Entries>
std::vector<AtlasTerrainKey> keysOf(const Entries& entries) {
    std::vector<AtlasTerrainKey> keys;
    for (const auto& entry : entries) keys.push_back(entry.first);
    return keys;
}

} // namespace

int AtlasTerrainKey::points(double length) {
    if (!std::isfinite(length) || length <= 0 || length > kLargestView) return 0;
    // A length such as 0.3 would round to 0, which marks an unusable key, so it is raised to 1.
    return std::max(1, static_cast<int>(std::lround(length)));
}

AtlasTerrainCommands AtlasTerrainGeometry::prepare(const AtlasTerrainKey& key, std::stop_token stop) {
    if (!key.paintable() || stop.stop_requested()) return {};
    if (auto* hit = touch(entries_, key)) return hit->second;
    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    ++preparationCount_;
    AtlasPainter painter = AtlasPainter::over(AtlasPaintContext::recording(recorder), key.width, key.height, key.dark,
                                              std::clamp(key.detail, 0, 2));
    painter.fonts = fonts_;
    painter.language = key.locale;
    painter.paint();
    // A stop during painting is noticed only here; the result is dropped before it can enter the
    // list, though the preparation has been counted.
    if (stop.stop_requested()) return {};
    entries_.emplace_back(key, std::move(recorder->commands));
    if (entries_.size() > capacity) entries_.erase(entries_.begin());
    return entries_.back().second;
}

std::vector<AtlasTerrainKey> AtlasTerrainGeometry::keys() const { return keysOf(entries_); }

int AtlasTerrainCache::longSide(int detail) { return 1024 + 512 * std::clamp(detail, 0, 2); }

std::optional<AtlasTerrainArtwork> AtlasTerrainCache::artwork(const AtlasTerrainKey& key) {
    if (auto* hit = touch(entries_, key)) return hit->second;
    return std::nullopt;
}

std::optional<AtlasTerrainArtwork> AtlasTerrainCache::render(const AtlasTerrainCommands& commands,
                                                             const AtlasTerrainKey& key) {
    // A hit ignores the commands passed in: the key alone must identify the picture.
    if (auto cached = artwork(key)) return cached;
    if (!key.paintable() || commands.empty()) return std::nullopt;
    // Fits the longer side: 800 by 600 at detail 1 scales by 1.92 to 1536 by 1152 pixels.
    const double scale = static_cast<double>(longSide(key.detail)) / std::max(key.width, key.height);
    QImage image(std::max(1, static_cast<int>(std::lround(key.width * scale))),
                 std::max(1, static_cast<int>(std::lround(key.height * scale))), QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        replay(commands, painter);
    }
    ++renderCount_;
    // The newest entry sits at the back and so goes last. A 2048-pixel square takes 16 MiB, so two
    // just fit the limit and a third drops the oldest.
    entries_.emplace_back(key, AtlasTerrainArtwork{image});
    while (!entries_.empty() && (entries_.size() > capacity || bytes() > byteLimit)) entries_.erase(entries_.begin());
    return AtlasTerrainArtwork{std::move(image)};
}

std::size_t AtlasTerrainCache::bytes() const {
    std::size_t total = 0;
    for (const auto& entry : entries_) total += static_cast<std::size_t>(entry.second.image.sizeInBytes());
    return total;
}

std::vector<AtlasTerrainKey> AtlasTerrainCache::keys() const { return keysOf(entries_); }

} // namespace kobble::render::atlas
