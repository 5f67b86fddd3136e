#pragma once

#include "core/time/Date.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// A friend's pet as it travels on a visit.
struct VisitingPet {
    std::string name;
    std::string kind; // a kind id as the friend sent it
    std::string coat;
    std::vector<std::string> traits;
    std::vector<std::string> outfit;
    bool operator==(const VisitingPet&) const = default;
};

// One visit between households.
struct Visit {
    std::string id;
    std::string from;     // the household id
    std::string fromName; // the household's display name
    VisitingPet pet;
    core::Date start; // when the guest arrived
    core::Date end;
    bool ended = false;
    bool operator==(const Visit&) const = default;
};

// A pet of a friend household as the household last shared it.
struct SharedPet {
    std::string name;
    bool operator==(const SharedPet&) const = default;
};

// What a friend household last shared of itself; it is not kept up to date between shares.
struct HouseholdSummary {
    std::vector<SharedPet> zida;
    bool operator==(const HouseholdSummary&) const = default;
};

// A friend household of the friends service.
struct Friend {
    std::string id;
    std::string displayName;
    std::optional<HouseholdSummary> summary; // none until the friend shares its household
    bool operator==(const Friend&) const = default;
};

} // namespace kobble::app
