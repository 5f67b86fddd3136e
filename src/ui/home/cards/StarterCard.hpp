#pragma once

#include "app/services/household/HouseholdLife.hpp"
#include "app/settings/AppSettings.hpp"
#include "ui/home/cards/HomePets.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::ui {

// "Getting started": the eight first-run tasks towards a party hat, then the reward.
struct StarterCard {
    struct Task {
        app::StarterTask task = app::StarterTask::pet;
        std::string symbol; // a check mark once done
        std::string title;
        std::string detail; // empty once done
        bool done = false;
        std::string accessibleName; // the title, and ", done"
        bool operator==(const Task&) const = default;
    };

    bool rewarded = false;
    std::string title;
    std::string subtitle;
    std::string dismiss;                 // "Hide", or "Done" once rewarded
    std::optional<HomePet> dressUp;      // rewarded, with a pet out to dress
    std::string dressUpTitle;            // "Dress up Miso"
    bool askSports = false;              // online, and never answered
    std::vector<Task> tasks;             // in progress only

    bool operator==(const StarterCard&) const = default;
};

// None before onboarding ends and once the user hid the card.
std::optional<StarterCard> starterCard(const app::AppSettings& settings, bool online, const std::vector<HomePet>& pets);

} // namespace kobble::ui
