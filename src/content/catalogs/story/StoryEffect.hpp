#pragma once

#include "core/Record.hpp"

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

    static constexpr auto fields() {
        using T = MemoryEffect;
        return core::fields(core::field("kind", &T::kind), core::field("owners", &T::owners),
                            core::field("actors", &T::actors), core::field("template", &T::templateText),
                            core::field("salience", &T::salience), core::field("grudge", &T::grudge));
    }
};

// An open thread left for the next episode; `issue` is a cliffhanger issue id kept as text.
struct CliffhangerEffect {
    std::string pet; // a role name
    std::string issue;

    bool operator==(const CliffhangerEffect&) const = default;

    static constexpr auto fields() {
        return core::fields(core::field("pet", &CliffhangerEffect::pet),
                            core::field("issue", &CliffhangerEffect::issue));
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

    static constexpr auto fields() {
        using T = StoryEffect;
        return core::fields(
            core::field("affinity", &T::affinity), core::field("affinityBoth", &T::affinityBoth),
            core::field("affinityAll", &T::affinityAll), core::field("affinityFromAll", &T::affinityFromAll),
            core::field("trust", &T::trust), core::field("energy", &T::energy),
            core::field("memory", &T::memory), core::field("crush", &T::crush),
            core::field("startStray", &T::startStray), core::field("cliffhanger", &T::cliffhanger),
            core::field("crewForm", &T::crewForm), core::field("crewJoin", &T::crewJoin),
            core::field("crewLeave", &T::crewLeave), core::field("crewOf", &T::crewOf),
            core::field("gossip", &T::gossip), core::field("truce", &T::truce),
            core::field("caper", &T::caper), core::field("borrow", &T::borrow), core::field("loan", &T::loan),
            core::field("caseAnswer", &T::caseAnswer), core::field("caseRuling", &T::caseRuling),
            core::field("caseVerdict", &T::caseVerdict), core::field("phone", &T::phone),
            core::field("tax", &T::tax));
    }
};

} // namespace kobble::content
