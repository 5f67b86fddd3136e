#pragma once

#include "audio/Samples.hpp"
#include "audio/names/SoundEffect.hpp"
#include "audio/pets/PetVoice.hpp"
#include "audio/reels/ReelGeometry.hpp"
#include "core/codec/Codec.hpp"
#include "core/Mood.hpp"
#include "core/Pose.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"
#include "core/Uuid.hpp"
#include "render/look/PetLook.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a moment reel holds: snapshots of the stage, the lines said and the sounds heard. Times are
// seconds from the start of the reel; positions are global desktop points; angles are radians,
// counter-clockwise; values "as seen" combine a node's own with those of every node containing it.
namespace kobble::audio {

// A pet as it was drawn.
struct ReplayPet {
    core::Uuid id;
    render::PetLook look;
    core::Pose pose = core::Pose::sit;
    core::Mood mood = core::Mood::neutral;
    int frame = 0;        // animation frame within the pose
    bool flipped = false; // facing left
    ReelPoint position;
    double rotation = 0;
    ReelSize scale{1, 1}; // absolute: the facing is carried by `flipped` alone
    double alpha = 1;
    double pointSize = 0; // drawn at this size before scaling
    double z = 0;

    bool operator==(const ReplayPet&) const = default;
    template <class Self = ReplayPet>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("look", &Self::look),
                            core::field("pose", &Self::pose), core::field("mood", &Self::mood),
                            core::field("frame", &Self::frame), core::field("flipped", &Self::flipped),
                            core::field("position", &Self::position),
                            core::field("rotation", &Self::rotation), core::field("scale", &Self::scale),
                            core::field("alpha", &Self::alpha), core::field("pointSize", &Self::pointSize),
                            core::field("z", &Self::z));
    }
};

// Any other visible node, as one of the reel's pictures.
struct ReplayProp {
    int image = 0; // key into the reel's pictures
    ReelPoint position;
    ReelRect bounds; // relative to the position, before rotation and scale
    double rotation = 0;
    ReelSize scale{1, 1}; // signed: a mirrored prop has a negative component
    double alpha = 1;
    double z = 0; // the stage's effects count 100 higher, above every pet

    bool operator==(const ReplayProp&) const = default;
    template <class Self = ReplayProp>
    static constexpr auto fields() {
        return core::fields(core::field("image", &Self::image), core::field("position", &Self::position),
                            core::field("bounds", &Self::bounds), core::field("rotation", &Self::rotation),
                            core::field("scale", &Self::scale), core::field("alpha", &Self::alpha),
                            core::field("z", &Self::z));
    }
};

// A surface pets stood on, for drawing the scenery lines.
struct ReplayLedge {
    enum class Kind { window, dock, ground };

    Kind kind = Kind::ground;
    ReelRect rect;
    std::optional<std::uint32_t> window; // the window number of a `window` ledge

    bool operator==(const ReplayLedge&) const = default;
    template <class Self = ReplayLedge>
    static constexpr auto fields() {
        return core::fields(core::field("kind", &Self::kind), core::field("rect", &Self::rect),
                            core::field("window", &Self::window));
    }
};

// One snapshot of the stage.
struct ReplayFrame {
    double time = 0;
    std::vector<ReplayPet> zida;
    std::vector<ReplayProp> props;
    std::vector<ReplayLedge> ledges; // in no particular order

    bool operator==(const ReplayFrame&) const = default;
    template <class Self = ReplayFrame>
    static constexpr auto fields() {
        return core::fields(core::field("time", &Self::time), core::field("zida", &Self::zida),
                            core::field("props", &Self::props), core::field("ledges", &Self::ledges));
    }
};

// A line a pet said, with the speaker's name at that moment.
struct ReplayLine {
    double time = 0;
    core::Uuid pet;
    std::string name;
    std::string text;

    bool operator==(const ReplayLine&) const = default;
    template <class Self = ReplayLine>
    static constexpr auto fields() {
        return core::fields(core::field("time", &Self::time), core::field("pet", &Self::pet),
                            core::field("name", &Self::name), core::field("text", &Self::text));
    }
};

namespace replaysound {

struct Effect {
    static constexpr std::string_view tag = "effect";
    SoundEffect effect = SoundEffect::pop;
    bool operator==(const Effect&) const = default;
    template <class Self = Effect>
    static constexpr auto fields() {
        return core::fields(core::field("effect", &Self::effect));
    }
};

struct Voice {
    static constexpr std::string_view tag = "voice";
    PetVoice voice;
    bool operator==(const Voice&) const = default;
    template <class Self = Voice>
    static constexpr auto fields() {
        return core::fields(core::field("voice", &Self::voice));
    }
};

} // namespace replaysound

// A sound heard: an effect or a pet's call, synthesized again when the clip is made.
struct ReplaySound {
    struct Source : core::Tagged<replaysound::Effect, replaysound::Voice> {
        using Tagged::Tagged;
        KOBBLE_OUTLINED_VARIANT(Source);
    };

    double time = 0;
    Source source;

    Samples samples() const;

    bool operator==(const ReplaySound&) const = default;
    template <class Self = ReplaySound>
    static constexpr auto fields() {
        return core::fields(core::field("time", &Self::time), core::field("source", &Self::source));
    }
};

} // namespace kobble::audio

template <>
struct kobble::core::EnumIds<kobble::audio::ReplayLedge::Kind> {
    static constexpr std::array<std::string_view, 3> ids{"window", "dock", "ground"};
};

KOBBLE_CODEC(kobble::audio::ReplayPet);
KOBBLE_CODEC(kobble::audio::ReplayProp);
KOBBLE_CODEC(kobble::audio::ReplayLedge);
KOBBLE_CODEC(kobble::audio::ReplayFrame);
KOBBLE_CODEC(kobble::audio::ReplayLine);
KOBBLE_CODEC(kobble::audio::ReplaySound::Source);
KOBBLE_CODEC(kobble::audio::ReplaySound);
