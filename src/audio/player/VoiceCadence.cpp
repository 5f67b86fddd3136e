/*
 * Lets a voice start by moving nextCall beyond its end, and leaves nextCall alone when refusing
 * one.
 */
#include "audio/player/VoiceCadence.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::audio {

bool VoiceCadence::admit(double duration, double now) {
    if (!(std::isfinite(duration) && duration > 0) || now < nextCall) return false;
    // A voice of 0.1 s gives only 0.25, so minSpacing applies and the next waits 0.4 s.
    nextCall = now + std::max(duration + breath, minSpacing);
    return true;
}

} // namespace kobble::audio
