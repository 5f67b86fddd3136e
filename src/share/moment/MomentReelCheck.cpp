/*
 * Turns down a reel whose counts, numbers or length are out of bounds, with a message for the
 * first test that fails. The counts are tested first, which bounds the walk over the frames and
 * sounds that follows. The overloads of fine() lead down to the one that takes a list of doubles.
 */
#include "share/moment/MomentReelCheck.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kobble::share::MomentReelCheck {

namespace {

bool fine(std::initializer_list<double> values) {
    return std::ranges::all_of(values, [](double v) { return std::isfinite(v) && std::abs(v) <= maxReach; });
}

// The braces pick the list overload, an exact match, rather than building a point and calling this
// function again.
bool fine(const audio::ReelPoint& p) {
    return fine({p.x, p.y});
}
bool fine(const audio::ReelSize& s) {
    return fine({s.width, s.height});
}
bool fine(const audio::ReelRect& r) {
    return fine({r.x, r.y, r.width, r.height});
}

bool fine(const audio::ReplayPet& pet) {
    return fine(pet.position) && fine(pet.scale) && fine({pet.rotation, pet.alpha, pet.pointSize, pet.z});
}

bool fine(const audio::ReplayProp& prop) {
    return fine(prop.position) && fine(prop.bounds) && fine(prop.scale) &&
           fine({prop.rotation, prop.alpha, prop.z});
}

bool fine(const audio::ReplayFrame& frame) {
    return fine({frame.time}) && std::ranges::all_of(frame.zida, [](const auto& pet) { return fine(pet); }) &&
           std::ranges::all_of(frame.props, [](const auto& prop) { return fine(prop); }) &&
           std::ranges::all_of(frame.ledges, [](const auto& ledge) { return fine(ledge.rect); });
}

// For lines and sounds the time is the one number tested.
template <class Timed>
bool timesFine(const std::vector<Timed>& items) {
    return std::ranges::all_of(items, [](const Timed& item) { return fine({item.time}); });
}

} // namespace

std::expected<void, std::string> check(const audio::MomentReel& reel) {
    // Exactly 2,000 frames still pass.
    if (reel.frames().size() > maxFrames) return std::unexpected("The moment has more than 2,000 frames.");
    if (reel.sounds().size() > maxSounds) return std::unexpected("The moment has more than 400 sounds.");
    // An empty list passes, as all_of is true for it.
    if (!std::ranges::all_of(reel.frames(), [](const auto& frame) { return fine(frame); }) ||
        !timesFine(reel.lines()) || !timesFine(reel.sounds()))
        return std::unexpected("The moment holds a number that is not finite or out of reach.");
    // With the slack, 20.0005 s passes and 20.002 s does not.
    if (reel.duration() > maxSeconds + secondsSlack)
        return std::unexpected("The moment is longer than 20 seconds.");
    return {};
}

} // namespace kobble::share::MomentReelCheck
