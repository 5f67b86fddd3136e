#pragma once

#include "content/catalogs/story/StoryEffect.hpp"
#include "core/DecodeError.hpp"
#include "core/Record.hpp"

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// A bound on a pet's affinity towards the pet cast in `role`.
struct RoleAffinity {
    std::string role;
    double value = 0;

    bool operator==(const RoleAffinity&) const = default;

    static constexpr auto fields() {
        return core::fields(core::field("role", &RoleAffinity::role),
                            core::field("value", &RoleAffinity::value));
    }
};

// Conditions on the pet cast in a role. An absent condition accepts any pet, so the default value
// is the requirement of a role that names none. Kinds, moods and traits stay text as written;
// role names refer to roles cast earlier.
struct RoleRequirement {
    std::optional<std::string> trait{};
    std::optional<std::vector<std::string>> anyTrait{};
    std::optional<std::string> kind{};
    std::optional<RoleAffinity> affinityMax{};
    std::optional<RoleAffinity> affinityMin{};
    std::optional<std::string> crushOn{};
    std::optional<std::string> crewWith{};
    std::optional<std::string> outsideCrewOf{};
    std::optional<std::string> rumorBy{};
    std::optional<std::string> rumorTo{};
    std::optional<std::vector<std::string>> broker{};
    std::optional<std::string> reports{};
    std::optional<double> minTrust{};
    std::optional<double> maxTrust{};
    std::optional<std::string> mood{};
    std::optional<double> minEnergy{};

    bool operator==(const RoleRequirement&) const = default;

    static constexpr auto fields() {
        using T = RoleRequirement;
        return core::fields(core::field("trait", &T::trait), core::field("anyTrait", &T::anyTrait),
                            core::field("kind", &T::kind), core::field("affinityMax", &T::affinityMax),
                            core::field("affinityMin", &T::affinityMin), core::field("crushOn", &T::crushOn),
                            core::field("crewWith", &T::crewWith),
                            core::field("outsideCrewOf", &T::outsideCrewOf),
                            core::field("rumorBy", &T::rumorBy), core::field("rumorTo", &T::rumorTo),
                            core::field("broker", &T::broker), core::field("reports", &T::reports),
                            core::field("minTrust", &T::minTrust), core::field("maxTrust", &T::maxTrust),
                            core::field("mood", &T::mood), core::field("minEnergy", &T::minEnergy));
    }
};

// Conditions on the away period a beat may tell of. A flag set to false asks for nothing.
struct BeatConditions {
    std::optional<std::int64_t> minZida{};
    std::optional<bool> brbBeforeAway{};
    std::optional<bool> eventWeek{};
    std::optional<bool> strayDay{};
    std::optional<bool> pendingIssue{};
    std::optional<bool> night{};
    std::optional<double> minAwayHours{};
    std::optional<bool> anyBeef{};
    std::optional<bool> oppRecent{};
    std::optional<bool> crew{};

    bool operator==(const BeatConditions&) const = default;

    static constexpr auto fields() {
        using T = BeatConditions;
        return core::fields(
            core::field("minZida", &T::minZida), core::field("brbBeforeAway", &T::brbBeforeAway),
            core::field("eventWeek", &T::eventWeek), core::field("strayDay", &T::strayDay),
            core::field("pendingIssue", &T::pendingIssue), core::field("night", &T::night),
            core::field("minAwayHours", &T::minAwayHours), core::field("anyBeef", &T::anyBeef),
            core::field("oppRecent", &T::oppRecent), core::field("crew", &T::crew));
    }
};

// One short happening of the household's story while the user is away, with named roles.
struct BeatTemplate {
    std::string id;
    std::string tag;
    double weight = 0;
    std::map<std::string, RoleRequirement> roles;
    std::vector<std::string> roleOrder; // casting order
    std::optional<BeatConditions> require{};
    std::string text; // role placeholders in braces
    std::optional<std::map<std::string, std::vector<std::string>>> vars{};
    std::optional<std::vector<StoryEffect>> effects{};
    std::optional<std::string> title{};
    std::optional<double> drama{};     // readers count absent as 1
    std::optional<bool> cliffhanger{}; // readers count absent as false
    std::optional<std::string> nextTime{};

    bool operator==(const BeatTemplate&) const = default;

    static constexpr auto fields() {
        using T = BeatTemplate;
        return core::fields(core::field("id", &T::id), core::field("tag", &T::tag),
                            core::field("weight", &T::weight), core::field("roles", &T::roles),
                            core::field("roleOrder", &T::roleOrder), core::field("require", &T::require),
                            core::field("text", &T::text), core::field("vars", &T::vars),
                            core::field("effects", &T::effects), core::field("title", &T::title),
                            core::field("drama", &T::drama), core::field("cliffhanger", &T::cliffhanger),
                            core::field("nextTime", &T::nextTime));
    }
};

// "beats.json". Readers walk `beats` themselves; there is no lookup.
struct BeatCatalog {
    std::int64_t version = 0;
    std::vector<std::string> places;
    std::optional<std::vector<std::string>> topics{};
    std::vector<BeatTemplate> beats;

    bool operator==(const BeatCatalog&) const = default;

    static constexpr auto fields() {
        using T = BeatCatalog;
        return core::fields(core::field("version", &T::version), core::field("places", &T::places),
                            core::field("topics", &T::topics), core::field("beats", &T::beats));
    }

    // Reads the whole file strictly: a missing, null or mistyped required key fails it all.
    static std::expected<BeatCatalog, core::DecodeError> decode(std::string_view json);
};

} // namespace kobble::content
