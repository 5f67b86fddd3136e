#pragma once

#include "brain/household/TodayChip.hpp"
#include "brain/pets/Pet.hpp"
#include "content/catalogs/pets/DefaultZidaCatalog.hpp"
#include "core/Kind.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "render/look/PetLook.hpp"
#include "ui/kit/ActionOutcome.hpp"

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::content {
struct ContentBundle;
}
namespace kobble::episodes {
class HouseholdEngine;
}

namespace kobble::ui {

// One day of the comfort pet's week: its key, its date and what the user tapped, if anything.
struct MoodDay {
    std::string day;
    core::Date date;
    std::optional<brain::TodayChip> chip;
};

// What the pets app and the profile windows read of the application and how they change it.
// Each member is called on the main thread and reads the model anew. A member left empty does
// nothing and reads as nothing.
struct PetsPort {
    // The model's copy of the household engine; null before the household is loaded.
    std::function<const episodes::HouseholdEngine*()> engine;
    std::function<const content::ContentBundle*()> content;
    std::function<core::Date()> now;
    std::function<render::PetLook(const brain::Pet&)> look;
    std::function<void(episodes::EngineInput)> act;
    // Out onto the desktop or home, within the user's limit of pets on screen.
    std::function<void(const core::Uuid&)> toggleOut;
    // The stray waves goodbye on the desktop and leaves.
    std::function<void()> sendStrayAway;

    // The comfort pet's operations.
    std::function<bool()> gentleDayOn;
    std::function<std::optional<core::Uuid>()> breathingPet;
    std::function<void(const brain::Pet&)> askHowsToday;
    std::function<void(const core::Uuid&)> startBreathing;
    std::function<void(bool natural)> finishBreathing;
    std::function<void()> startGentleDay;
    std::function<void()> endGentleDay;
    std::function<void(std::optional<core::Uuid>)> setComfortPet;
    std::function<std::vector<MoodDay>()> moodWeekDays;
    // An error in the user's language when the taps are still kept.
    std::function<std::expected<void, std::string>()> clearMoodTaps;

    // The great farewell: why the pet cannot leave now (a sentence naming it), and the requests.
    std::function<std::optional<std::string>(const brain::Pet&)> farewellBlock;
    std::function<void(const core::Uuid&)> sendAwayForGood;
    std::function<void(const core::Uuid&)> letThemStay;
    std::function<void(const core::Uuid&)> sayGoodbyeAgain;
    std::function<bool()> playingFarewell;

    // Taking a starting pet in under its own name, and a pet of the user's own making; the
    // household's room is checked again as the pet joins.
    std::function<void(const content::DefaultPetDefinition&)> adoptTemplate;
    std::function<void(core::Kind, const std::string& coat, const std::string& name)> adopt;

    // Brings the first pet home from vacation and sends the second on vacation in its place; the
    // household's room is checked again on the brain thread.
    std::function<void(const core::Uuid& bringBack, const core::Uuid& sendAway)> swapVacation;

    // Calls a pet home from a trip; `done` gets the outcome to show.
    std::function<void(const core::Uuid&, std::function<void(ActionOutcome)> done)> callBack;

    // The pet's room: the connected screens ({id, name}), whether pets keep to the main display,
    // the pet's own choice, the name of the screen it lives on, and changing the choice.
    std::function<std::vector<std::pair<std::string, std::string>>()> displays;
    std::function<bool()> onlyMainDisplay;
    std::function<std::optional<std::string>(const core::Uuid&)> homeChoice;
    std::function<std::optional<std::string>(const core::Uuid&)> roomName;
    std::function<void(std::optional<std::string>, const core::Uuid&)> setHomeChoice;
};

} // namespace kobble::ui
