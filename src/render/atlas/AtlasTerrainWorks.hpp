#pragma once

#include "core/executors/SerialQueue.hpp"
#include "render/atlas/AtlasTerrainCache.hpp"

#include <functional>
#include <memory>
#include <stop_token>

namespace kobble::render::atlas {

// Paints and renders the terrain on a queue of its own, so the caller's thread only takes the
// finished image. Both caches live on that queue.
class AtlasTerrainWorks {
public:
    explicit AtlasTerrainWorks(std::shared_ptr<const FontLibrary> fonts = {});
    AtlasTerrainWorks(const AtlasTerrainWorks&) = delete;
    AtlasTerrainWorks& operator=(const AtlasTerrainWorks&) = delete;

    // Calls `ready` on the queue with the key's artwork, cached or made now; never when the key
    // cannot be painted, the request was stopped first or nothing could be rendered.
    void request(const AtlasTerrainKey& key, std::stop_token stop, std::function<void(AtlasTerrainArtwork)> ready);
    // Returns once every request made before has been answered.
    void drain() { queue_.drain(); }
    // Drops the terrain kept for later requests, after the requests made before; what they
    // handed out stays with its holders.
    void forget();

    struct Counts {
        int preparations = 0;
        int renders = 0;
        std::size_t bytes = 0;
    };
    // Read on the queue, after the requests made before.
    Counts counts();

private:
    AtlasTerrainGeometry geometry_;
    AtlasTerrainCache cache_;
    // Last, so it stops first, finishing its jobs while the caches still stand.
    core::SerialQueue queue_{"atlas terrain"};
};

} // namespace kobble::render::atlas
