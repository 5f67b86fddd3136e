#pragma once

#include "brain/household/Simmer.hpp"
#include "core/Kind.hpp"
#include "core/Mood.hpp"
#include "core/Uuid.hpp"
#include "render/look/PetLook.hpp"
#include "stage/types/VisitorInfo.hpp"

#include <optional>
#include <string>

namespace kobble::stage {

// One pet as the stage shows it; the application builds it from the household's pet.
struct StagePet {
    core::Uuid id;
    std::string name;
    core::Kind kind = core::Kind::cat;
    render::PetLook look;
    core::Mood mood = core::Mood::neutral;
    double walkSpeed = 55; // points per second
    bool hidesInFights = false;
    bool shy = false;
    std::optional<std::string> templateID;
    std::optional<brain::Simmer> simmer;
    bool isComfort = false;
    std::optional<VisitorInfo> visitor; // none for the household's own pets

    bool operator==(const StagePet&) const = default;

    // "Miso, cat, happy, your comfort pet", localized.
    std::string accessibilityLabel() const;
};

} // namespace kobble::stage
