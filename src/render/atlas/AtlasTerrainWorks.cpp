/*
 * Runs terrain preparation, rendering and cache access as jobs on one serial queue, so the caches
 * are touched by one job at a time. A request tries the cache first and prepares and renders only
 * on a miss.
 */
#include "render/atlas/AtlasTerrainWorks.hpp"

namespace kobble::render::atlas {

AtlasTerrainWorks::AtlasTerrainWorks(std::shared_ptr<const FontLibrary> fonts) : geometry_(std::move(fonts)) {}

void AtlasTerrainWorks::request(const AtlasTerrainKey& key, std::stop_token stop,
                                std::function<void(AtlasTerrainArtwork)> ready) {
    if (!key.paintable()) return;
    queue_.post([this, key, stop = std::move(stop), ready = std::move(ready)] {
        if (stop.stop_requested()) return;
        std::optional<AtlasTerrainArtwork> artwork = cache_.artwork(key);
        if (!artwork) {
            const AtlasTerrainCommands commands = geometry_.prepare(key, stop);
            // A stop during preparation ends the job here, before rendering.
            if (stop.stop_requested()) return;
            artwork = cache_.render(commands, key);
        }
        if (artwork) ready(std::move(*artwork));
    });
}

void AtlasTerrainWorks::forget() {
    queue_.post([this] {
        geometry_.forget();
        cache_.forget();
    });
}

AtlasTerrainWorks::Counts AtlasTerrainWorks::counts() {
    Counts counts;
    queue_.post([this, &counts] { counts = {geometry_.preparationCount(), cache_.renderCount(), cache_.bytes()}; });
    // The job writes into the local `counts` by reference, so it must finish before this returns.
    queue_.drain();
    return counts;
}

} // namespace kobble::render::atlas
