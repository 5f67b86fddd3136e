#pragma once

#include "render/atlas/AtlasPaintContext.hpp"

#include <QImage>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace kobble::render {
class FontLibrary;
}

namespace kobble::render::atlas {

// One painting of the terrain: the canvas in whole points, the detail, the appearance and the
// language its names are lettered in.
struct AtlasTerrainKey {
    int width = 0;
    int height = 0;
    int detail = 0;
    bool dark = false;
    std::string locale;
    bool operator==(const AtlasTerrainKey&) const = default;

    // A key under one point is never painted.
    bool paintable() const { return width >= 1 && height >= 1; }
    // Whole points for a length the view measured: 0 unless a finite length above 0 and at most
    // 16384 points, then at least 1.
    static int points(double length);
};

struct AtlasTerrainArtwork {
    QImage image;
};

// The recorded terrain of the last three keys, the least recently used forgotten first. Not
// thread-safe: it belongs to the one queue that paints the terrain.
class AtlasTerrainGeometry {
public:
    explicit AtlasTerrainGeometry(std::shared_ptr<const FontLibrary> fonts = {}) : fonts_(std::move(fonts)) {}

    // The key's commands, painted on a miss; empty for a key that cannot be painted or a
    // preparation stopped meanwhile, which then leaves nothing behind.
    AtlasTerrainCommands prepare(const AtlasTerrainKey& key, std::stop_token stop = {});
    int preparationCount() const { return preparationCount_; }
    std::vector<AtlasTerrainKey> keys() const;
    // Drops every recorded terrain, its memory with it.
    void forget() { entries_ = {}; }

    static constexpr std::size_t capacity = 3;

private:
    std::shared_ptr<const FontLibrary> fonts_;
    std::vector<std::pair<AtlasTerrainKey, AtlasTerrainCommands>> entries_;
    int preparationCount_ = 0;
};

// The rendered terrain of the last three keys, 32 MiB of pixels at most. The raster follows the
// detail, not the zoom: its longer side has 1024, 1536 or 2048 pixels. Not thread-safe either.
class AtlasTerrainCache {
public:
    // The cached artwork, which becomes the most recently used.
    std::optional<AtlasTerrainArtwork> artwork(const AtlasTerrainKey& key);
    std::optional<AtlasTerrainArtwork> render(const AtlasTerrainCommands& commands, const AtlasTerrainKey& key);
    int renderCount() const { return renderCount_; }
    std::size_t bytes() const;
    std::vector<AtlasTerrainKey> keys() const;
    // Drops every rendered terrain, its pixels with it.
    void forget() { entries_ = {}; }

    static constexpr std::size_t capacity = 3;
    static constexpr std::size_t byteLimit = 32U << 20U;
    static int longSide(int detail);

private:
    std::vector<std::pair<AtlasTerrainKey, AtlasTerrainArtwork>> entries_;
    int renderCount_ = 0;
};

} // namespace kobble::render::atlas
