#pragma once

#include "content/catalogs/FixedList.hpp"
#include "core/Record.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::content {

// A short choreographed group celebration after a win: a formation behind a leader, props,
// clothes, a beat, timed effects, a sign and a finale. Values outside the vocabularies load;
// only issues() reports them.
struct PartyPiece {
    static constexpr FixedList formations{"conga", "wall", "huddle", "march", "pyramid", "lap", "circle"};
    static constexpr FixedList leaderProps{"speaker",   "mug",   "trophy",   "drum",   "flag",
                                           "megaphone", "scarf", "umbrella", "guitar", "maracas"};
    static constexpr FixedList followerProps{"scarf", "flag", "foamFinger", "maracas", "balloon"};
    static constexpr FixedList wears{"sunglasses", "crown", "scarf", "headband"};
    static constexpr FixedList moves{"hop", "wiggle", "spin", "bounce", "march", "sway", "wave"};
    static constexpr FixedList effectKinds{"notes",  "confetti", "foam",  "streamers",
                                           "hearts", "sparkle",  "flash", "fireworks"};
    static constexpr FixedList beats{"drums", "tune", "kazoo", "horn", "keys", "bell", "whistle", "cheer"};
    static constexpr FixedList finales{"bow", "pileUp", "freeze", "trophy", "shower", "jump"};

    struct Leader {
        std::optional<std::string> prop{};
        std::optional<std::string> wear{};

        bool operator==(const Leader&) const = default;

        static constexpr auto fields() {
            return core::fields(core::field("prop", &Leader::prop), core::field("wear", &Leader::wear));
        }
    };

    struct Followers {
        std::string move;
        std::optional<std::string> prop{};

        bool operator==(const Followers&) const = default;

        static constexpr auto fields() {
            return core::fields(core::field("move", &Followers::move), core::field("prop", &Followers::prop));
        }
    };

    struct Effect {
        double at = 0;    // fraction of the piece's length
        std::string does; // the effect kind, written "do"

        bool operator==(const Effect&) const = default;

        static constexpr auto fields() {
            return core::fields(core::field("at", &Effect::at), core::field("do", &Effect::does));
        }
    };

    struct Sign {
        std::string text;           // may hold "{tla}" and "{score}"
        std::optional<double> at{}; // the stage raises it at 0.25 when absent

        bool operator==(const Sign&) const = default;

        static constexpr auto fields() {
            return core::fields(core::field("text", &Sign::text), core::field("at", &Sign::at));
        }
    };

    std::string id;
    std::string name;
    double seconds = 0;
    std::string formation;
    std::optional<std::string> beat{};
    std::optional<double> bpm{};
    std::optional<Leader> leader{};
    std::optional<Followers> followers{};
    std::optional<std::vector<Effect>> effects{};
    std::optional<Sign> sign{};
    std::optional<bool> taunt{};
    std::optional<std::string> finale{};

    bool operator==(const PartyPiece&) const = default;

    static constexpr auto fields() {
        using T = PartyPiece;
        return core::fields(core::field("id", &T::id), core::field("name", &T::name),
                            core::field("seconds", &T::seconds), core::field("formation", &T::formation),
                            core::field("beat", &T::beat), core::field("bpm", &T::bpm),
                            core::field("leader", &T::leader), core::field("followers", &T::followers),
                            core::field("effects", &T::effects), core::field("sign", &T::sign),
                            core::field("taunt", &T::taunt), core::field("finale", &T::finale));
    }

    // What is wrong with the piece, one plain message each, in a fixed order; empty when fine.
    std::vector<std::string> issues() const;
};

} // namespace kobble::content
