#pragma once

#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// One trait of "traits.json". Every tunable is optional and stays absent when its key is missing,
// so that absent, false and 0 stay apart and the file writes back as it was read. Multipliers are
// neutral at 1, flags count only when true.
struct TraitDefinition {
    std::string id;
    std::string label;
    std::optional<double> moodChange{};
    std::optional<double> sulk{};
    std::optional<double> grudgeDecay{};
    std::optional<double> affinityDrift{};
    std::optional<double> startTrust{}; // the lowest among a pet's traits wins
    std::optional<double> trustGainPet{};
    std::optional<double> ignoredDecay{};
    std::optional<bool> canMoveOut{};
    std::optional<double> reactionSize{};
    std::optional<double> showUpGain{};
    std::optional<bool> waitsAfterBrb{};
    std::optional<double> jealousy{};
    std::optional<double> chasePointer{};
    std::optional<double> prank{};
    std::optional<double> fightChance{};
    std::optional<bool> nightLines{};
    std::optional<double> instigate{};
    std::optional<double> finaleTrust{};
    std::optional<double> intervene{};
    std::optional<double> baseAffinityAll{}; // summed over a pet's traits
    std::optional<bool> heist{};
    std::optional<double> treatGain{};
    std::optional<bool> hidesInFights{};
    std::optional<bool> pettingCalms{};
    std::optional<bool> hidesOnArrival{};
    std::optional<int> windowCountComment{};
    std::optional<double> sulkWhenLosing{};
    std::optional<double> explore{};
    std::optional<double> nap{};
    std::optional<double> lingers{};

    bool operator==(const TraitDefinition&) const = default;

    template <class Self = TraitDefinition>
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Self::id), core::field("label", &Self::label),
            core::field("moodChange", &Self::moodChange), core::field("sulk", &Self::sulk),
            core::field("grudgeDecay", &Self::grudgeDecay), core::field("affinityDrift", &Self::affinityDrift),
            core::field("startTrust", &Self::startTrust), core::field("trustGainPet", &Self::trustGainPet),
            core::field("ignoredDecay", &Self::ignoredDecay), core::field("canMoveOut", &Self::canMoveOut),
            core::field("reactionSize", &Self::reactionSize), core::field("showUpGain", &Self::showUpGain),
            core::field("waitsAfterBrb", &Self::waitsAfterBrb), core::field("jealousy", &Self::jealousy),
            core::field("chasePointer", &Self::chasePointer), core::field("prank", &Self::prank),
            core::field("fightChance", &Self::fightChance), core::field("nightLines", &Self::nightLines),
            core::field("instigate", &Self::instigate), core::field("finaleTrust", &Self::finaleTrust),
            core::field("intervene", &Self::intervene), core::field("baseAffinityAll", &Self::baseAffinityAll),
            core::field("heist", &Self::heist), core::field("treatGain", &Self::treatGain),
            core::field("hidesInFights", &Self::hidesInFights), core::field("pettingCalms", &Self::pettingCalms),
            core::field("hidesOnArrival", &Self::hidesOnArrival),
            core::field("windowCountComment", &Self::windowCountComment),
            core::field("sulkWhenLosing", &Self::sulkWhenLosing), core::field("explore", &Self::explore),
            core::field("nap", &Self::nap), core::field("lingers", &Self::lingers));
    }
};

// Affinity points between pets with traits `a` and `b` (both directions). `b` "*" means towards
// any pet that has `a`; `a` "sameKind" gives the bonus between two pets of one kind instead.
struct PairAffinity {
    static constexpr std::string_view sameKind = "sameKind";
    static constexpr std::string_view anyPet = "*";

    std::string a;
    std::string b;
    double value = 0;

    bool operator==(const PairAffinity&) const = default;

    template <class Self = PairAffinity>
    static constexpr auto fields() {
        return core::fields(core::field("a", &Self::a), core::field("b", &Self::b),
                            core::field("value", &Self::value));
    }
};

// "traits.json": the traits pets, kinds and strays name, with their tunables.
struct TraitCatalog {
    int version = 0;
    std::vector<TraitDefinition> traits;
    std::vector<PairAffinity> pairAffinity;

    bool operator==(const TraitCatalog&) const = default;

    template <class Self = TraitCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version),
                            core::field("traits", &Self::traits),
                            core::field("pairAffinity", &Self::pairAffinity));
    }

    // Reads the whole file strictly: a missing required key or a wrong type fails it all.
    [[nodiscard]] static std::expected<TraitCatalog, core::DecodeError> decode(std::string_view jsonText);

    // The first trait in file order with exactly this id; null when there is none.
    const TraitDefinition* trait(std::string_view id) const;
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::TraitDefinition);
KOBBLE_CODEC(kobble::content::PairAffinity);
KOBBLE_CODEC(kobble::content::TraitCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::TraitCatalog);
