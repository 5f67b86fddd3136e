/*
 * Holds one party piece as plain data, together with the word lists its text values are checked
 * against. Those values stay strings rather than enums, which lets a piece with an unknown word be
 * loaded first and reported afterwards by issues(). Optional members keep "absent" apart from
 * "present", and the checks skip the absent ones. Each fields() ties stored keys to members for
 * the codec.
 */
#pragma once

#include "content/catalogs/FixedList.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::content {

// A short choreographed group celebration after a win: a formation behind a leader, props,
// clothes, a beat, timed effects, a sign and a finale. Values outside the vocabularies load;
// only issues() reports them.
struct PartyPiece {
    // These lists are what issues() accepts, so adding a word here makes it pass the check at
    // once.
    static constexpr FixedList formations{"conga", "wall", "huddle", "march", "pyramid", "lap", "circle"};
    static constexpr FixedList leaderProps{"speaker",   "mug",   "trophy",   "drum",   "flag",
                                           "megaphone", "scarf", "umbrella", "guitar", "maracas"};
    // Kept apart from leaderProps: "foamFinger" passes for followers but is reported for a leader,
    // and "speaker" the other way round.
    static constexpr FixedList followerProps{"scarf", "flag", "foamFinger", "maracas", "balloon"};
    static constexpr FixedList wears{"sunglasses", "crown", "scarf", "headband"};
    static constexpr FixedList moves{"hop", "wiggle", "spin", "bounce", "march", "sway", "wave"};
    static constexpr FixedList effectKinds{"notes",  "confetti", "foam",  "streamers",
                                           "hearts", "sparkle",  "flash", "fireworks"};
    static constexpr FixedList beats{"drums", "tune", "kazoo", "horn", "keys", "bell", "whistle", "cheer"};
    static constexpr FixedList finales{"bow", "pileUp", "freeze", "trophy", "shower", "jump"};

    // Prop and wear are independent; either, both or neither may be given, and "scarf" is valid as
    // both.
    struct Leader {
        std::optional<std::string> prop{};
        std::optional<std::string> wear{};

        bool operator==(const Leader&) const = default;

        // With Self as a template parameter, the member pointers are looked up only when fields()
        // is instantiated. The strings are the stored keys, so renaming one changes the file
        // format, while renaming a member does not.
        template <class Self = Leader>
        static constexpr auto fields() {
            return core::fields(core::field("prop", &Self::prop), core::field("wear", &Self::wear));
        }
    };

    // Once followers are present their move counts: an empty one is reported, since it is not in
    // moves.
    struct Followers {
        std::string move;
        std::optional<std::string> prop{};

        bool operator==(const Followers&) const = default;

        template <class Self = Followers>
        static constexpr auto fields() {
            return core::fields(core::field("move", &Self::move), core::field("prop", &Self::prop));
        }
    };

    struct Effect {
        // At 0.5 in a piece of 20 seconds, the effect comes 10 seconds in.
        double at = 0;    // fraction of the piece's length
        // The member cannot share its key's name because "do" is a C++ keyword.
        std::string does; // the effect kind, written "do"

        bool operator==(const Effect&) const = default;

        template <class Self = Effect>
        static constexpr auto fields() {
            return core::fields(core::field("at", &Self::at), core::field("do", &Self::does));
        }
    };

    struct Sign {
        std::string text;           // may hold "{tla}" and "{score}"
        std::optional<double> at{}; // the stage raises it at 0.25 when absent

        bool operator==(const Sign&) const = default;

        template <class Self = Sign>
        static constexpr auto fields() {
            return core::fields(core::field("text", &Self::text), core::field("at", &Self::at));
        }
    };

    std::string id;
    std::string name;
    // The default of 0 lies outside the accepted 8 to 40, so a piece left without a length is
    // reported.
    double seconds = 0;
    std::string formation;
    std::optional<std::string> beat{};
    // Checked against 60 to 180 only when given, and independently of beat.
    std::optional<double> bpm{};
    std::optional<Leader> leader{};
    std::optional<Followers> followers{};
    // An absent list and an empty one both pass the checks, yet they compare as different pieces.
    std::optional<std::vector<Effect>> effects{};
    std::optional<Sign> sign{};
    // Has three states, since absent differs from false in comparisons; issues() does not look at
    // it.
    std::optional<bool> taunt{};
    std::optional<std::string> finale{};

    // Compares member by member, the doubles exactly, with no tolerance.
    bool operator==(const PartyPiece&) const = default;

    template <class Self = PartyPiece>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("seconds", &Self::seconds), core::field("formation", &Self::formation),
                            core::field("beat", &Self::beat), core::field("bpm", &Self::bpm),
                            core::field("leader", &Self::leader), core::field("followers", &Self::followers),
                            core::field("effects", &Self::effects), core::field("sign", &Self::sign),
                            core::field("taunt", &Self::taunt), core::field("finale", &Self::finale));
    }

    // What is wrong with the piece, one plain message each, in a fixed order; empty when fine.
    std::vector<std::string> issues() const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::PartyPiece::Leader);
KOBBLE_CODEC(kobble::content::PartyPiece::Followers);
KOBBLE_CODEC(kobble::content::PartyPiece::Effect);
KOBBLE_CODEC(kobble::content::PartyPiece::Sign);
KOBBLE_CODEC(kobble::content::PartyPiece);
