/*
 * Looks a picture up under the lock, releases the lock while the artwork is drawn, and takes it
 * again to store the result.
 */
#include "share/moment/MomentPetImages.hpp"

#include "core/codec/RecordHash.hpp"
#include "render/pet/PetArtwork.hpp"

namespace kobble::share {

// Mixes in the same six fields that equality compares.
std::size_t MomentPetImages::KeyHash::operator()(const Key& key) const {
    std::size_t seed = core::hashValue(key.look);
    core::hashInto(seed, key.pose);
    core::hashInto(seed, key.mood);
    core::hashInto(seed, key.frame);
    core::hashInto(seed, key.pixels);
    core::hashInto(seed, key.flipped);
    return seed;
}

std::optional<QImage> MomentPetImages::image(const audio::ReplayPet& pet, int pixels) {
    Key key{pet.look, pet.pose, pet.mood, pet.frame, pixels, pet.flipped};
    {
        const std::scoped_lock held(lock_);
        if (const auto found = images_.find(key); found != images_.end()) return found->second;
    }
    std::optional<QImage> drawn =
        render::PetArtwork::image(pet.look, pet.pose, pet.mood, pet.frame, pixels, 1, pet.flipped);
    if (!drawn) return std::nullopt;
    const std::scoped_lock held(lock_);
    // Tested before inserting, so the map never grows past the limit. Pictures already handed out
    // survive the clearing, because QImage shares its pixels by reference count.
    if (images_.size() >= limit) images_.clear();
    images_.insert_or_assign(std::move(key), *drawn);
    return drawn;
}

} // namespace kobble::share
