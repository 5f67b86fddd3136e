#pragma once

#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"

#include <optional>
#include <string>

namespace kobble::share {

// The past week as the recap card shows it.
struct WeeklyRecapData {
    struct Award {
        render::PetLook look;
        core::Mood mood = core::Mood::neutral;
        std::string text; // shown beside the award's badge
        friend bool operator==(const Award&, const Award&) = default;
    };

    std::string dateRange; // as the producer formats it
    int fights = 0;
    int heists = 0;
    int crushes = 0;
    int makeUps = 0;
    std::optional<Award> mvp;
    std::optional<Award> villain;
    std::optional<Award> couple;
    std::string domain; // the website's, for the link line
    bool showLink = false;

    friend bool operator==(const WeeklyRecapData&, const WeeklyRecapData&) = default;
};

} // namespace kobble::share
