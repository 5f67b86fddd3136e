#pragma once

namespace kobble::scene {
class PetArtist;
class TextureCache;
} // namespace kobble::scene

namespace kobble::stage {

// Where the stage draws pets from.
struct StageArt {
    scene::TextureCache& cache;
    const scene::PetArtist& artist;
};

} // namespace kobble::stage
