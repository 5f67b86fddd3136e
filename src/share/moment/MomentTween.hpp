#pragma once

#include "audio/reels/MomentReel.hpp"
#include "audio/reels/ReplayRecords.hpp"

#include <variant>
#include <vector>

// The stage between two recorded frames.
namespace kobble::share::MomentTween {

// The pets of `a` moved the fraction `f` towards their places in `b`, in `a`'s order. A pet's
// look, pose, mood, facing, size and depth are `b`'s from halfway on; a pet that jumped six of its
// sizes or more does not glide but changes place halfway. Pets only in `b` are not there yet.
std::vector<audio::ReplayPet> pets(const audio::ReplayFrame& a, const audio::ReplayFrame& b, double f);
// The props of `a` moved towards the first prop of `b` showing the same picture within 200 points.
std::vector<audio::ReplayProp> props(const audio::ReplayFrame& a, const audio::ReplayFrame& b, double f);

// The pets and props at `time` (nothing without frames), with the earlier frame for its ledges.
struct Scene {
    const audio::ReplayFrame* earlier = nullptr;
    std::vector<audio::ReplayPet> pets;
    std::vector<audio::ReplayProp> props;
};
Scene sceneAt(const audio::MomentReel& reel, double time);

using Item = std::variant<const audio::ReplayPet*, const audio::ReplayProp*>;
// Back to front by depth; at equal depths pets come before props, each in recorded order.
std::vector<Item> depthOrder(const std::vector<audio::ReplayPet>& pets,
                             const std::vector<audio::ReplayProp>& props);

} // namespace kobble::share::MomentTween
