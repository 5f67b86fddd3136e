#pragma once

#include "core/Mood.hpp"
#include "core/Pose.hpp"
#include "render/look/PetLook.hpp"

#include <optional>
#include <string>

namespace kobble::scene {

// One distinct drawing of a pet: what the texture cache keys on, whole (never by a hash alone).
struct PetPicture {
    render::PetLook look;
    core::Pose pose = core::Pose::sit;
    core::Mood mood = core::Mood::neutral;
    int frame = 0;
    bool flipped = false;
    bool silhouette = false;
    std::optional<std::string> box{}; // the named box the pet hides in, drawn instead of the pet

    // The named box of a look: never mirrored nor a silhouette, the same in every mood.
    static PetPicture boxOf(std::string name, render::PetLook look, int frame) {
        return {std::move(look), core::Pose::box, core::Mood::neutral, frame, false, false, std::move(name)};
    }

    friend bool operator==(const PetPicture&, const PetPicture&) = default;
};

} // namespace kobble::scene
