#pragma once

#include <cstdint>
#include <string>

namespace kobble::render::atlas {

// What a small mover of the life looks like, whole: two marks share a picture only when their
// keys are equal in every field, never because they hash alike.
struct AtlasStampKey {
    enum class Kind : std::uint8_t { boat, kite, trailDot, puff, gull, glint };
    Kind kind = Kind::boat;
    // The colour the marks are drawn in, as written (a sail, a trail's tint); empty when fixed.
    std::string colour;
    // Which of a kind's fixed shapes (a kite of the table, a gull's size).
    int shape = 0;
    // How far a moving part stands, in steps of its own (a gull's wing tips, in half pixels).
    long pose = 0;
    // The radius in quarters of a pixel, for shapes drawn at many sizes.
    long quarters = 0;
    bool operator==(const AtlasStampKey&) const = default;
};

} // namespace kobble::render::atlas
