#pragma once

#include "brain/household/ChaosLevel.hpp"
#include "brain/household/ComfortDrama.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::app {

// A starting pet the user picked, under the name given to it (empty: its own).
struct NamedPick {
    std::string templateId;
    std::string name;
    bool operator==(const NamedPick&) const = default;
};

// What the onboarding hands the model when the user lets the pets in.
struct OnboardingAnswers {
    std::vector<NamedPick> picks; // in pick order
    std::set<std::string> groups;
    bool openAtLogin = false;
    brain::ChaosLevel chaos = brain::ChaosLevel::normal;
    std::map<std::string, std::string> petHomes; // starting pet id to display id, or "*"
    std::optional<std::string> comfort;          // a starting pet id
    bool petHelpers = false;                     // the break and water nudges, with a comfort pet
    brain::ComfortDrama petDrama = brain::ComfortDrama::light;
    bool operator==(const OnboardingAnswers&) const = default;
};

} // namespace kobble::app
