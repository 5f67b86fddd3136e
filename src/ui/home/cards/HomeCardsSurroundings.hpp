#pragma once

#include "app/held/HeldItem.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/mind/reports/LoanTerms.hpp"
#include "core/Uuid.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "ui/home/cards/HomeCards.hpp"

#include <string>
#include <vector>

namespace kobble::app {
struct AppSettings;
}

namespace kobble::ui {

// What the home page's cards, and the peek window their held items open, read and where their
// buttons go beyond the windows' household door: the household's reads, the held items, the
// helpers and the stage. Each call is made on the main thread and reads anew. The panel's views
// fill it over the application model and the program's stage (`ModelHomeCards`); where no stage
// runs, its buttons do nothing.
class HomeCardsSurroundings {
public:
    virtual ~HomeCardsSurroundings();

    virtual HomeCardReads reads() const = 0;
    // Stores the settings whole and applies what changed.
    virtual void store(app::AppSettings settings) = 0;

    // The items the pets hold now, and the name of the pet that holds one (empty for one gone).
    virtual std::vector<app::HeldItem> heldItems() const = 0;
    virtual std::string holderName(const core::Uuid& pet) const = 0;
    // A pet let out of its case, and the held items taken back, opened, revealed or let go.
    virtual void letOut(const core::Uuid& pet) = 0;
    virtual void takeBack(const core::Uuid& held) = 0;
    virtual void openHeld(const core::Uuid& held) = 0;
    virtual void reveal(const core::Uuid& held) = 0;
    virtual void letGo(const core::Uuid& held) = 0;
    // Out onto the desktop or home, and a hint over the pet.
    virtual void toggleOut(const core::Uuid& pet) = 0;
    virtual void showHint(const core::Uuid& pet) = 0;
    // A farewell: played once more, or the pet stays after all.
    virtual void sayGoodbye(const core::Uuid& pet) = 0;
    virtual void letStay(const core::Uuid& pet) = 0;
    // The due postcard shown, and marked so.
    virtual void readPostcard() = 0;
    virtual void letItSleep() = 0;
    virtual void packAway() = 0;
    virtual void saveMoment() = 0;
    virtual void dismissMoment() = 0;
    // The quiet chip: away for half an hour, or back at once.
    virtual void quiet() = 0;
    virtual void askForNote() = 0;
    virtual void surprise() = 0;
    // The slider let go: a pop at the new volume, kept in the replay whether or not it sounds.
    virtual void previewVolume() = 0;
    // The visitor's answer: shoo, spray or call everyone.
    virtual void respondToOpp(int response) = 0;
    virtual void completeStarter(app::StarterTask task) = 0;
    virtual void answerLoan(const core::Uuid& belonging, brain::LoanChoice choice) = 0;
};

} // namespace kobble::ui
