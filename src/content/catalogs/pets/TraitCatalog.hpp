#pragma once

#include "core/DecodeError.hpp"
#include "core/Record.hpp"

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

    static constexpr auto fields() {
        using T = TraitDefinition;
        return core::fields(
            core::field("id", &T::id), core::field("label", &T::label),
            core::field("moodChange", &T::moodChange), core::field("sulk", &T::sulk),
            core::field("grudgeDecay", &T::grudgeDecay), core::field("affinityDrift", &T::affinityDrift),
            core::field("startTrust", &T::startTrust), core::field("trustGainPet", &T::trustGainPet),
            core::field("ignoredDecay", &T::ignoredDecay), core::field("canMoveOut", &T::canMoveOut),
            core::field("reactionSize", &T::reactionSize), core::field("showUpGain", &T::showUpGain),
            core::field("waitsAfterBrb", &T::waitsAfterBrb), core::field("jealousy", &T::jealousy),
            core::field("chasePointer", &T::chasePointer), core::field("prank", &T::prank),
            core::field("fightChance", &T::fightChance), core::field("nightLines", &T::nightLines),
            core::field("instigate", &T::instigate), core::field("finaleTrust", &T::finaleTrust),
            core::field("intervene", &T::intervene), core::field("baseAffinityAll", &T::baseAffinityAll),
            core::field("heist", &T::heist), core::field("treatGain", &T::treatGain),
            core::field("hidesInFights", &T::hidesInFights), core::field("pettingCalms", &T::pettingCalms),
            core::field("hidesOnArrival", &T::hidesOnArrival),
            core::field("windowCountComment", &T::windowCountComment),
            core::field("sulkWhenLosing", &T::sulkWhenLosing), core::field("explore", &T::explore),
            core::field("nap", &T::nap), core::field("lingers", &T::lingers));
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

    static constexpr auto fields() {
        return core::fields(core::field("a", &PairAffinity::a), core::field("b", &PairAffinity::b),
                            core::field("value", &PairAffinity::value));
    }
};

// "traits.json": the traits pets, kinds and strays name, with their tunables.
struct TraitCatalog {
    int version = 0;
    std::vector<TraitDefinition> traits;
    std::vector<PairAffinity> pairAffinity;

    bool operator==(const TraitCatalog&) const = default;

    static constexpr auto fields() {
        return core::fields(core::field("version", &TraitCatalog::version),
                            core::field("traits", &TraitCatalog::traits),
                            core::field("pairAffinity", &TraitCatalog::pairAffinity));
    }

    // Reads the whole file strictly: a missing required key or a wrong type fails it all.
    static std::expected<TraitCatalog, core::DecodeError> decode(std::string_view jsonText);

    // The first trait in file order with exactly this id; null when there is none.
    const TraitDefinition* trait(std::string_view id) const;
};

} // namespace kobble::content
