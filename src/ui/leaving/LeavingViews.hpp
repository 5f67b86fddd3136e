#pragma once

#include "app/services/Service.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/leaving/LetterModel.hpp"
#include "ui/leaving/LetterSurroundings.hpp"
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

// The leaving letter's surroundings in the running program: the model's sound player (its slot,
// which follows the player the program sets) and the home clock's time of day.
class ModelLetterSurroundings final : public LetterSurroundings {
public:
    explicit ModelLetterSurroundings(const app::Service<app::PetSounds>& sounds) : sounds_(sounds) {}

    void setSoundsEnabled(bool on) override;
    void chime() override;
    std::string time(core::Date date) const override;

private:
    const app::Service<app::PetSounds>& sounds_;
};

// The remind-me sheet over the application model's clock, the helpers (the model's slot, which
// follows the helpers the program sets) and the router; times are written as the program writes
// them, in the zone in force, and phrases read in the application's language.
class ModelReminders final : public ReminderSurroundings {
public:
    ModelReminders(const app::AppModel& model, const app::Service<app::Helpers>& helpers, WindowRouter& router)
        : model_(model), helpers_(helpers), router_(router) {}

    std::string time(core::Date date) const override;
    std::string dayAndTime(core::Date date) const override;
    std::string dateAndTime(core::Date date) const override;
    std::optional<reminders::Typed> read(std::string_view text) const override;
    core::Calendar calendar() const override;
    std::vector<helpers::HelperState::QuickReminder> pending() const override;
    void add(const std::string& text, core::Date due, const std::optional<std::string>& repeats) override;
    void markDone(const core::Uuid& reminder) override;
    void close() override;

private:
    const app::AppModel& model_;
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
    ModelLetterSurroundings letterSurroundings_;
    LetterModel letter_;
    TopThreeModel topThree_;
    QuickInputModel quickInput_;
    ModelReminders reminderSurroundings_;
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
