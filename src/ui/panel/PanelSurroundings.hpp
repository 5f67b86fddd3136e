#pragma once

#include "app/held/HeldItem.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "ui/home/HomeGrid.hpp"
#include "ui/home/cards/HomeCards.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::ui {

// The resident pet as the panel's header shows it.
struct PanelResident {
    std::string id; // the pet's, for its avatar
    std::string name;
    std::string tint; // "#RRGGBB", the pale disc behind the pet
};

// What the panel, its home page's cards and the peek window their held items open read of the
// application beyond the windows' household door, and how they change it. Each call is made on
// the main thread and reads anew. The panel's views fill it over the application model and what
// the program's stage lends the panel (`ModelPanel`); where no stage runs, the stage's buttons do
// nothing.
class PanelSurroundings {
public:
    virtual ~PanelSurroundings();

    // What the home grid shows, and what the home page's cards show.
    virtual HomeReads reads() const = 0;
    virtual HomeCardReads cardReads() const = 0;
    virtual std::optional<PanelResident> resident() const = 0;
    // "Miso is napping"; empty before the resident's first behaviour, and where no stage runs.
    virtual std::string residentStatus() const = 0;
    // When pets put away for a while come back by themselves, and forgetting it; none where
    // nothing keeps such a time.
    virtual std::optional<core::Date> backAt() const = 0;
    virtual void forgetReturn() = 0;
    // Why the household could not be stored; none while it is, or while storage is recovered.
    virtual std::optional<std::string> storageError() const = 0;
    virtual void saveNow() = 0;
    virtual void brb() = 0;
    virtual void quit() = 0;

    // The domain of our feedback page (empty without one), and this program's version and build.
    virtual std::string domain() const = 0;
    virtual std::string version() const = 0;
    virtual std::string build() const = 0;

    // The items the pets hold now, and the name of the pet that holds one (empty for one gone).
    virtual std::vector<app::HeldItem> heldItems() const = 0;
    virtual std::string holderName(const core::Uuid& pet) const = 0;
    // The held items taken back, opened, revealed or let go.
    virtual void takeBack(const core::Uuid& held) = 0;
    virtual void openHeld(const core::Uuid& held) = 0;
    virtual void reveal(const core::Uuid& held) = 0;
    virtual void letGo(const core::Uuid& held) = 0;
    // A hint over the pet.
    virtual void showHint(const core::Uuid& pet) = 0;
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
};

} // namespace kobble::ui
