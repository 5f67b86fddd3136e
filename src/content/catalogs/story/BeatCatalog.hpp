#pragma once

#include "content/catalogs/story/StoryEffect.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Outlined.hpp"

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

    template <class Self = RoleAffinity>
    static constexpr auto fields() {
        return core::fields(core::field("role", &Self::role),
                            core::field("value", &Self::value));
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

    template <class Self = RoleRequirement>
    static constexpr auto fields() {
        return core::fields(core::field("trait", &Self::trait), core::field("anyTrait", &Self::anyTrait),
                            core::field("kind", &Self::kind), core::field("affinityMax", &Self::affinityMax),
                            core::field("affinityMin", &Self::affinityMin), core::field("crushOn", &Self::crushOn),
                            core::field("crewWith", &Self::crewWith),
                            core::field("outsideCrewOf", &Self::outsideCrewOf),
                            core::field("rumorBy", &Self::rumorBy), core::field("rumorTo", &Self::rumorTo),
                            core::field("broker", &Self::broker), core::field("reports", &Self::reports),
                            core::field("minTrust", &Self::minTrust), core::field("maxTrust", &Self::maxTrust),
                            core::field("mood", &Self::mood), core::field("minEnergy", &Self::minEnergy));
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

    template <class Self = BeatConditions>
    static constexpr auto fields() {
        return core::fields(
            core::field("minZida", &Self::minZida), core::field("brbBeforeAway", &Self::brbBeforeAway),
            core::field("eventWeek", &Self::eventWeek), core::field("strayDay", &Self::strayDay),
            core::field("pendingIssue", &Self::pendingIssue), core::field("night", &Self::night),
            core::field("minAwayHours", &Self::minAwayHours), core::field("anyBeef", &Self::anyBeef),
            core::field("oppRecent", &Self::oppRecent), core::field("crew", &Self::crew));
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

    template <class Self = BeatTemplate>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("tag", &Self::tag),
                            core::field("weight", &Self::weight), core::field("roles", &Self::roles),
                            core::field("roleOrder", &Self::roleOrder), core::field("require", &Self::require),
                            core::field("text", &Self::text), core::field("vars", &Self::vars),
                            core::field("effects", &Self::effects), core::field("title", &Self::title),
                            core::field("drama", &Self::drama), core::field("cliffhanger", &Self::cliffhanger),
                            core::field("nextTime", &Self::nextTime));
    }
};

// "beats.json". Readers walk `beats` themselves; there is no lookup.
struct BeatCatalog {
    std::int64_t version = 0;
    std::vector<std::string> places;
    std::optional<std::vector<std::string>> topics{};
    std::vector<BeatTemplate> beats;

    KOBBLE_OUTLINED(BeatCatalog);
    bool operator==(const BeatCatalog&) const;

    template <class Self = BeatCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version), core::field("places", &Self::places),
                            core::field("topics", &Self::topics), core::field("beats", &Self::beats));
    }

    // Reads the whole file strictly: a missing, null or mistyped required key fails it all.
    [[nodiscard]] static std::expected<BeatCatalog, core::DecodeError> decode(std::string_view json);
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::RoleAffinity);
KOBBLE_CODEC(kobble::content::RoleRequirement);
KOBBLE_CODEC(kobble::content::BeatConditions);
KOBBLE_CODEC(kobble::content::BeatTemplate);
KOBBLE_CODEC(kobble::content::BeatCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::BeatCatalog);
