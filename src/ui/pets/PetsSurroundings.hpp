#pragma once

#include "brain/household/TodayChip.hpp"
#include "brain/pets/Pet.hpp"
#include "content/catalogs/pets/DefaultZidaCatalog.hpp"
#include "core/Kind.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "episodes/engine/EngineInput.hpp"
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

// What the pets app, the profile windows, the household window and the adopt window read of the
// household and how they change it. Each call is made on the main thread and reads anew. The
// pets' views fill it over the application model (`PetsViews`).
class PetsSurroundings {
public:
    virtual ~PetsSurroundings();

    // The model's copy of the household engine; null before the household is loaded.
    virtual const episodes::HouseholdEngine* engine() const = 0;
    virtual const content::ContentBundle* content() const = 0;

    // The comfort pet's operations.
    virtual bool gentleDayOn() const = 0;
    virtual std::optional<core::Uuid> breathingPet() const = 0;
    virtual void askHowsToday(const brain::Pet& pet) = 0;
    virtual void startBreathing(const core::Uuid& pet) = 0;
    virtual void finishBreathing(bool natural) = 0;
    virtual void startGentleDay() = 0;
    virtual void endGentleDay() = 0;
    virtual void setComfortPet(std::optional<core::Uuid> pet) = 0;
    virtual std::vector<MoodDay> moodWeekDays() const = 0;
    // An error in the user's language when the taps are still kept.
    virtual std::expected<void, std::string> clearMoodTaps() = 0;

    // The great farewell: why the pet cannot leave now (a sentence naming it), and the request;
    // its answers go to the household life's slot.
    virtual std::optional<std::string> farewellBlock(const brain::Pet& pet) const = 0;
    virtual void sendAwayForGood(const core::Uuid& pet) = 0;
    virtual bool playingFarewell() const = 0;

    // Taking a starting pet in under its own name, and a pet of the user's own making; the
    // household's room is checked again as the pet joins.
    virtual void adoptTemplate(const content::DefaultPetDefinition& pet) = 0;
    virtual void adopt(core::Kind kind, const std::string& coat, const std::string& name) = 0;

    // Brings the first pet home from vacation and sends the second on vacation in its place; the
    // household's room is checked again on the brain thread.
    virtual void swapVacation(const core::Uuid& bringBack, const core::Uuid& sendAway) = 0;

    // Calls a pet home from a trip; `done` gets the outcome to show, now or later.
    virtual void callBack(const core::Uuid& pet, std::function<void(ActionOutcome)> done) = 0;

    // The pet's room: the connected screens ({id, name}), whether pets keep to the main display,
    // the pet's own choice, the name of the screen it lives on, and changing the choice.
    virtual std::vector<std::pair<std::string, std::string>> displays() const = 0;
    virtual bool onlyMainDisplay() const = 0;
    virtual std::optional<std::string> homeChoice(const core::Uuid& pet) const = 0;
    virtual std::optional<std::string> roomName(const core::Uuid& pet) const = 0;
    virtual void setHomeChoice(std::optional<std::string> display, const core::Uuid& pet) = 0;
};

} // namespace kobble::ui
