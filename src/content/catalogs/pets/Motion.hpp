#pragma once

#include "core/Mood.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// A short keyframed motion a pet performs on the desktop. Values are read as written; issues()
// reports those outside the sets and ranges below.
struct Motion {
    static constexpr double maxDuration = 12; // seconds
    static constexpr double maxReach = 4;     // pet sizes from the start, on either axis

    // The poses a motion may use: every pose but "run", "climb" and "dance".
    static constexpr std::array<std::string_view, 16> poses{
        "sit",   "walk", "clap",    "grabbed", "sleep",    "peek", "fight",  "fly",
        "carry", "box",  "stretch", "hang",    "standoff", "jump", "teeter", "dizzy",
    };
    static constexpr auto moods = core::EnumIds<core::Mood>::ids;
    static constexpr std::array<std::string_view, 5> effects{"confetti", "hearts", "sparkle", "puff",
                                                             "label"};
    static constexpr std::array<std::string_view, 12> props{
        "sign",  "plug", "umbrella",  "fan",  "cup",  "clock",
        "cloud", "box",  "newspaper", "bulb", "flag", "ball",
    };
    static constexpr std::array<std::string_view, 4> anchors{"aboveHead", "inFront", "behind", "ground"};
    static constexpr std::array<std::string_view, 7> sounds{"cheer",  "whistle", "pop", "boop",
                                                            "whoosh", "chime",   "poof"};
    static constexpr std::array<std::string_view, 3> uses{"reaction", "celebration", "any"};
    static constexpr std::array<std::string_view, 4> eases{"linear", "in", "out", "inOut"};

    // Every key's `t` is seconds from the start of the motion.
    struct PoseKey {
        double t = 0;
        std::string pose;
        std::optional<int> frame{}; // 0 or 1 holds that frame of the pose's drawing

        bool operator==(const PoseKey&) const = default;
        template <class Self = PoseKey>
        static constexpr auto fields() {
            return core::fields(core::field("t", &Self::t), core::field("pose", &Self::pose),
                                core::field("frame", &Self::frame));
        }
    };

    // Absent values keep the previous key's; offsets are in pet sizes, forward and up positive.
    struct MoveKey {
        double t = 0;
        std::optional<double> x{};
        std::optional<double> y{};
        std::optional<double> rotation{}; // degrees
        std::optional<double> scaleX{};
        std::optional<double> scaleY{};
        std::optional<std::string> ease{}; // absent means "linear"

        bool operator==(const MoveKey&) const = default;
        template <class Self = MoveKey>
        static constexpr auto fields() {
            return core::fields(core::field("t", &Self::t), core::field("x", &Self::x),
                                core::field("y", &Self::y), core::field("rotation", &Self::rotation),
                                core::field("scaleX", &Self::scaleX),
                                core::field("scaleY", &Self::scaleY), core::field("ease", &Self::ease));
        }
    };

    struct FlipKey {
        double t = 0;
        bool flip = false; // true turns the pet around

        bool operator==(const FlipKey&) const = default;
        template <class Self = FlipKey>
        static constexpr auto fields() {
            return core::fields(core::field("t", &Self::t), core::field("flip", &Self::flip));
        }
    };

    struct MoodKey {
        double t = 0;
        std::string mood;

        bool operator==(const MoodKey&) const = default;
        template <class Self = MoodKey>
        static constexpr auto fields() {
            return core::fields(core::field("t", &Self::t), core::field("mood", &Self::mood));
        }
    };

    struct EffectKey {
        double t = 0;
        std::string effect;
        std::optional<std::string> text{};  // a "label" shows "!" without one
        std::optional<std::string> color{}; // a "label" uses "#241F2B" without one

        bool operator==(const EffectKey&) const = default;
        template <class Self = EffectKey>
        static constexpr auto fields() {
            return core::fields(core::field("t", &Self::t), core::field("effect", &Self::effect),
                                core::field("text", &Self::text),
                                core::field("color", &Self::color));
        }
    };

    struct PropKey {
        double t = 0;
        std::string prop;
        std::optional<double> until{};       // seconds shown from `t`; to the end when absent
        std::optional<std::string> at{};     // an anchor; absent means "inFront"
        std::optional<std::string> text{};   // a "sign" shows "!" without one
        std::optional<std::string> color{};  // else the caller's first colour, else "#FF9A62"
        std::optional<std::string> color2{}; // else the caller's second colour, else "#FFFFFF"

        bool operator==(const PropKey&) const = default;
        template <class Self = PropKey>
        static constexpr auto fields() {
            return core::fields(core::field("t", &Self::t), core::field("prop", &Self::prop),
                                core::field("until", &Self::until), core::field("at", &Self::at),
                                core::field("text", &Self::text), core::field("color", &Self::color),
                                core::field("color2", &Self::color2));
        }
    };

    struct SoundKey {
        double t = 0;
        std::string sound;

        bool operator==(const SoundKey&) const = default;
        template <class Self = SoundKey>
        static constexpr auto fields() {
            return core::fields(core::field("t", &Self::t), core::field("sound", &Self::sound));
        }
    };

    // Each track is optional: an empty list and a missing one play alike, but the record keeps
    // which it was so the file writes back unchanged.
    struct Tracks {
        std::optional<std::vector<PoseKey>> pose{};
        std::optional<std::vector<MoveKey>> move{};
        std::optional<std::vector<FlipKey>> face{};
        std::optional<std::vector<MoodKey>> mood{};
        std::optional<std::vector<EffectKey>> effects{};
        std::optional<std::vector<PropKey>> props{};
        std::optional<std::vector<SoundKey>> sounds{};

        bool operator==(const Tracks&) const;
        template <class Self = Tracks>
        static constexpr auto fields() {
            return core::fields(core::field("pose", &Self::pose), core::field("move", &Self::move),
                                core::field("face", &Self::face), core::field("mood", &Self::mood),
                                core::field("effects", &Self::effects),
                                core::field("props", &Self::props), core::field("sounds", &Self::sounds));
        }
    };

    std::string id;
    std::string name;
    double duration = 0;
    std::optional<bool> loop{};
    std::optional<std::string> use{};
    Tracks tracks;

    bool operator==(const Motion&) const = default;
    template <class Self = Motion>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("duration", &Self::duration), core::field("loop", &Self::loop),
                            core::field("use", &Self::use), core::field("tracks", &Self::tracks));
    }

    // What is wrong with this motion, as short English messages in a fixed order; empty when
    // it is sound.
    std::vector<std::string> issues() const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::Motion::PoseKey);
KOBBLE_CODEC(kobble::content::Motion::MoveKey);
KOBBLE_CODEC(kobble::content::Motion::FlipKey);
KOBBLE_CODEC(kobble::content::Motion::MoodKey);
KOBBLE_CODEC(kobble::content::Motion::EffectKey);
KOBBLE_CODEC(kobble::content::Motion::PropKey);
KOBBLE_CODEC(kobble::content::Motion::SoundKey);
KOBBLE_CODEC(kobble::content::Motion::Tracks);
KOBBLE_CODEC(kobble::content::Motion);
