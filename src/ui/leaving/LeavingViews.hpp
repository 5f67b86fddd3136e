#pragma once

#include "app/services/Service.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/leaving/LetterModel.hpp"
#include "ui/leaving/LeavingSurroundings.hpp"
#include "ui/leaving/PostcardModel.hpp"
#include "ui/leaving/QuickInputModel.hpp"
#include "ui/leaving/ReminderModel.hpp"
#include "ui/leaving/TopThreeModel.hpp"
#include "ui/panel/PetAvatars.hpp"

namespace kobble::app {
class AppModel;
class Helpers;
class PetSounds;
}

namespace kobble::ui {

class WindowRouter;

// The letter and the remind-me sheet over the model's sound player and helpers (their slots, which
// follow the ones the program sets), the application model's clock and the router; times are
// written as the home clock writes them, in the zone in force, and phrases read in the
// application's language.
class ModelLeaving final : public LeavingSurroundings {
public:
    ModelLeaving(const app::AppModel& model, const app::Service<app::PetSounds>& sounds,
                 const app::Service<app::Helpers>& helpers, WindowRouter& router)
        : model_(model), sounds_(sounds), helpers_(helpers), router_(router) {}

    void setSoundsEnabled(bool on) override;
    void chime() override;
    std::string time(core::Date date) const override;
    std::string dayAndTime(core::Date date) const override;
    std::string dateAndTime(core::Date date) const override;
    std::optional<reminders::Typed> read(std::string_view text) const override;
    core::Calendar calendar() const override;
    std::vector<helpers::HelperState::QuickReminder> pending() const override;
    void add(const std::string& text, core::Date due, const std::optional<std::string>& repeats) override;
    void markDone(const core::Uuid& reminder) override;
    void closeReminder() override;

private:
    const app::AppModel& model_;
    const app::Service<app::PetSounds>& sounds_;
    const app::Service<app::Helpers>& helpers_;
    WindowRouter& router_;
};

// The small windows of a pet's leaving and of the user's day: the leaving letter ("LetterView",
// its pet drawn sad by "image://letterpets/<pet id>"), tomorrow's top three ("TopThreeView"), the
// focus quick input ("QuickInputView") and the remind-me sheet ("ReminderView" in its window,
// "RemindersApp" as the reminders app's card) and the postcard of a pet that left ("PostcardView",
// its pet drawn by "image://postcards/<postcard id>"). Made once the router and the model exist;
// lives as long as they do.
class LeavingViews {
public:
    // `household` is the windows' household door, which outlives the views; `sounds` and `helpers`
    // are the model's slots.
    LeavingViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                 const app::Service<app::PetSounds>& sounds, const app::Service<app::Helpers>& helpers);
    struct Models {
        LetterModel& letter;
        TopThreeModel& topThree;
        QuickInputModel& quickInput;
        ReminderModel& reminders;
        PostcardModel& postcards;
    };
    // Registers the views, their models and the pictures with `router`; tests do the same.
    static void registerWith(WindowRouter& router, Models models, PetAvatars::Find letterPets,
                             PetAvatars::Find postcardPets);

private:
    ModelLeaving surroundings_;
    LetterModel letter_;
    TopThreeModel topThree_;
    QuickInputModel quickInput_;
    ReminderModel reminders_;
    PostcardModel postcards_;
    // Every new copy of the household redraws the open windows.
    core::Watch engineWatch_;
};

// The windows' ports on the application model and its router.
// The household's pets as the letter draws them: sad, whatever their mood.
PetAvatars::Find letterPetsOf(const app::AppModel& model);
// The pets of the household's postcards, by the card's id: happy where they went.
PetAvatars::Find postcardPetsOf(const app::AppModel& model);

} // namespace kobble::ui
