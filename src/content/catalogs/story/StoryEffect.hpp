#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::content {

// A memory a story effect writes for the cast pets. `kind` stays text: memory kinds belong to the
// brain, which skips a memory whose kind it does not know.
struct MemoryEffect {
    std::string kind;
    std::vector<std::string> owners; // role names of the pets that remember
    std::vector<std::string> actors; // role names of the pets it is about
    std::string templateText;        // placeholders in braces
    std::optional<double> salience{};
    std::optional<bool> grudge{};

    bool operator==(const MemoryEffect&) const = default;

    template <class Self = MemoryEffect>
    static constexpr auto fields() {
        return core::fields(core::field("kind", &Self::kind), core::field("owners", &Self::owners),
                            core::field("actors", &Self::actors), core::field("template", &Self::templateText),
                            core::field("salience", &Self::salience), core::field("grudge", &Self::grudge));
    }
};

// An open thread left for the next episode; `issue` is a cliffhanger issue id kept as text.
struct CliffhangerEffect {
    std::string pet; // a role name
    std::string issue;

    bool operator==(const CliffhangerEffect&) const = default;

    template <class Self = CliffhangerEffect>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet),
                            core::field("issue", &Self::issue));
    }
};

// One bundle of household changes written in content (beats, surprises, surprise choices).
// Every key is optional and several may be present at once. List elements are role names,
// amounts written as text or option words; reading takes any length and any words, and the
// brain skips what it cannot carry out.
struct StoryEffect {
    using Strings = std::vector<std::string>;

    std::optional<Strings> affinity{};        // from, to, amount
    std::optional<Strings> affinityBoth{};    // role, role, amount
    std::optional<double> affinityAll{};      // amount between every present pair
    std::optional<Strings> affinityFromAll{}; // role, amount
    std::optional<Strings> trust{};           // role, amount
    std::optional<Strings> energy{};          // role, amount
    std::optional<MemoryEffect> memory{};
    std::optional<Strings> crush{}; // role, role
    std::optional<bool> startStray{};
    std::optional<CliffhangerEffect> cliffhanger{};
    std::optional<Strings> crewForm{};
    std::optional<std::string> crewJoin{};
    std::optional<std::string> crewLeave{};
    std::optional<std::string> crewOf{}; // the crew crewJoin joins; role "a" when absent
    std::optional<Strings> gossip{};
    std::optional<Strings> truce{};
    std::optional<Strings> caper{};
    std::optional<Strings> borrow{};
    std::optional<Strings> loan{};
    std::optional<Strings> caseAnswer{};
    std::optional<Strings> caseRuling{};
    std::optional<Strings> caseVerdict{};
    std::optional<Strings> phone{};
    std::optional<Strings> tax{};

    bool operator==(const StoryEffect&) const = default;

    template <class Self = StoryEffect>
    static constexpr auto fields() {
        return core::fields(
            core::field("affinity", &Self::affinity), core::field("affinityBoth", &Self::affinityBoth),
            core::field("affinityAll", &Self::affinityAll), core::field("affinityFromAll", &Self::affinityFromAll),
            core::field("trust", &Self::trust), core::field("energy", &Self::energy),
            core::field("memory", &Self::memory), core::field("crush", &Self::crush),
            core::field("startStray", &Self::startStray), core::field("cliffhanger", &Self::cliffhanger),
            core::field("crewForm", &Self::crewForm), core::field("crewJoin", &Self::crewJoin),
            core::field("crewLeave", &Self::crewLeave), core::field("crewOf", &Self::crewOf),
            core::field("gossip", &Self::gossip), core::field("truce", &Self::truce),
            core::field("caper", &Self::caper), core::field("borrow", &Self::borrow), core::field("loan", &Self::loan),
            core::field("caseAnswer", &Self::caseAnswer), core::field("caseRuling", &Self::caseRuling),
            core::field("caseVerdict", &Self::caseVerdict), core::field("phone", &Self::phone),
            core::field("tax", &Self::tax));
    }
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::MemoryEffect);
KOBBLE_CODEC(kobble::content::CliffhangerEffect);
KOBBLE_CODEC(kobble::content::StoryEffect);
