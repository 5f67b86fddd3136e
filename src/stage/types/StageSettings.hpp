#pragma once

#include "brain/household/BuildRate.hpp"
#include "brain/pets/ActivityLevel.hpp"
#include "core/Uuid.hpp"
#include "stage/types/MotionQuality.hpp"
#include "stage/types/PetSize.hpp"
#include "stage/types/SpeechLevel.hpp"
#include "stage/types/VisitorMarkStyle.hpp"

#include <map>
#include <optional>
#include <string>

namespace kobble::stage {

// Every user setting the stage acts on, handed over whole; the stage acts on what changed. The
// defaults are what the stage does before it is told anything.
struct StageSettings {
    PetSize petSize = PetSize::medium;
    MotionQuality motionQuality = MotionQuality::light;
    SpeechLevel speechLevel = SpeechLevel::normal;
    VisitorMarkStyle visitorMarks = VisitorMarkStyle::outline;
    bool onlyMainDisplay = false;
    brain::ActivityLevel activity = brain::ActivityLevel::normal;
    brain::BuildRate buildRate = brain::BuildRate::rarely;
    bool offersChoices = true; // surprises offer the user choice buttons
    // The household's home display and each pet's own; "*" stands for every display. They take
    // effect the next time a pet comes onto the stage.
    std::optional<std::string> homeDisplay;
    std::map<core::Uuid, std::string> petHomes;
    bool useNotch = true;
    bool keepsReplay = true;
    bool showHints = true;

    bool operator==(const StageSettings&) const = default;
};

} // namespace kobble::stage
