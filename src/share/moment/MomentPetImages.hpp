#pragma once

#include "audio/reels/ReplayRecords.hpp"

#include <QImage>
#include <cstddef>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace kobble::share {

// The pets' pictures of one moment video, by look, pose, mood, animation frame, pixel size and
// facing. Any thread may ask; a picture is drawn outside the lock, so two threads may draw the
// same one and the later keeps it. Holds at most `limit`: emptied, not trimmed, when full.
class MomentPetImages {
public:
    static constexpr std::size_t limit = 400;

    // None when the art makes no picture at that size; such a pet is left out, and not kept.
    std::optional<QImage> image(const audio::ReplayPet& pet, int pixels);

private:
    struct Key {
        render::PetLook look;
        core::Pose pose;
        core::Mood mood;
        int frame;
        int pixels;
        bool flipped;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::mutex lock_;
    std::unordered_map<Key, QImage, KeyHash> images_;
};

} // namespace kobble::share
