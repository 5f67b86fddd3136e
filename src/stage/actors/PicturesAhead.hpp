#pragma once

#include "core/Uuid.hpp"
#include "scene/textures/PetPicture.hpp"
#include "stage/actors/StageArt.hpp"
#include "stage/controller/StageActors.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace kobble::scene {
class PetSprite;
}

namespace kobble::stage {

class StageController;

// Draws into the texture cache the pictures the pets on the stage are likely to show next, a few
// at a time between frames, so that a frame seldom draws one itself: for each pet shown, the
// frames of its pose still to come, then the same in its other facing (mirrored, not drawn again,
// where the cache mirrors facings), then the pose that most often follows, in the facing it has
// (a walk ends sitting, a run slows to a walk, a pet sitting or napping gets up to walk; nothing
// after a scene's poses). A pet's pictures are worked out again when its look, pose, mood or size
// changes; a pet that left or hides has none drawn. Each pet is given at most two thirds of its
// share of the cache's count and bytes (a picture weighing what the held ones do on average), so
// the pictures drawn ahead for all of them fit beside those the pets show now, and the rest of
// the cache keeps the pictures they showed last.
class PicturesAhead {
public:
    PicturesAhead(const StageController& stage, StageArt art);

    // Draws at most `most` pictures the cache does not hold yet, looking at the pets as they stand;
    // how many it drew. For once a frame has gone out.
    std::size_t drawSome(std::size_t most);

private:
    // What a pet's pictures were worked out from (the sprite's `drawnFrom`), and the size they are
    // drawn at.
    struct Shown {
        std::uint64_t drawnFrom = 0;
        double pointSize = 0;
        double scale = 0;
    };
    struct Ahead {
        scene::PetPicture picture;
        std::size_t lookHash;
    };
    struct Plan {
        Shown shown;
        std::vector<Ahead> pictures; // the likeliest first
        std::size_t next = 0;        // the first not yet looked at
    };

    // Forgets the pets gone or hidden, and works out anew the pictures of those changed.
    void follow();
    Plan plan(const scene::PetSprite& sprite, std::size_t room) const;
    // How many pictures one pet may have drawn ahead, of `shown` pets.
    std::size_t room(std::size_t shown) const;

    const StageController& stage_;
    StageArt art_;
    std::map<core::Uuid, Plan, PetOrder> plans_;
};

} // namespace kobble::stage
