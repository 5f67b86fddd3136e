#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "scene/views/menus/PetMenu.hpp"

#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace kobble::signals {
struct SignalEvent;
struct SignalSnapshot;
}
namespace kobble::stage {
struct HeldDragItems;
}

namespace kobble::app {

struct HeldItem;

// Things pets hold for the user: what was copied, a note. The do-nothing object holds nothing, so
// menus show no rows for it.
class HeldItems {
public:
    virtual ~HeldItems();
    virtual std::vector<scene::PetMenuItem> heldMenuItems(const core::Uuid&) { return {}; }
    // The menu of what the pet holds, opened by a right click on it.
    virtual std::optional<scene::PetMenu> stageHeldMenu(const core::Uuid&) { return std::nullopt; }
    // A double click on what the pet holds.
    virtual void stageHeldOpen(const core::Uuid& /*pet*/) {}
    // What dragging the pet's held thing out gives; none: nothing to drag.
    virtual std::optional<stage::HeldDragItems> stageHeldDragItems(const core::Uuid&);
    // The drag ended; a program that took the drop has the thing now.
    virtual void stageHeldDragEnded(const core::Uuid& /*pet*/, bool /*accepted*/) {}
    // Whether the pet holds something for the user.
    virtual bool holds(const core::Uuid& /*pet*/) const { return false; }
    // What a request to hold something came to: the name of the pet now holding it, or the
    // sentence for the user saying why none does.
    using Held = std::expected<std::string, std::string>;
    // A free pet takes what the clipboard holds; with none free, one says its hands are full.
    virtual Held holdCopied() { return std::unexpected(std::string()); }
    virtual Held holdNote(const std::string& /*text*/) { return std::unexpected(std::string()); }
    // A free pet holds these files, or with none the text selected now.
    virtual Held holdSelection(const std::vector<std::string>& /*files*/) { return std::unexpected(std::string()); }
    // A free pet asks the user for a note to hold; with none free, one says its hands are full.
    virtual void askForNote() {}
    // The pet holding this item hands it back now, or brings it back at `at`.
    virtual void takeBack(const core::Uuid& /*held*/) {}
    virtual void bringBackLater(const core::Uuid& /*held*/, core::Date /*at*/) {}
    // Drops what a pet that has left held, without handing it back.
    virtual void dropHeldBy(const core::Uuid& /*pet*/) {}
    // Reads what the pets held when the program last ran and hands it to the stage.
    virtual void syncHeld() {}
    // Once a minute: the loads strain their pets, who complain as they get heavy.
    virtual void heldTick(core::Date /*now*/) {}

    // What the pets hold now, in the order they took it.
    virtual std::vector<HeldItem> heldItems() const;
    // Files and links open and the pet keeps holding them; files show in the file manager; the pet
    // drops the item without giving it back.
    virtual void openHeld(const core::Uuid& /*held*/) {}
    virtual void reveal(const core::Uuid& /*held*/) {}
    virtual void letGo(const core::Uuid& /*held*/) {}
    // Once a second: items promised back come back when they are due.
    virtual void bringBackTick(const signals::SignalSnapshot& /*snapshot*/, core::Date /*now*/) {}
    // A finished download or a new screenshot is fetched by a free pet, or waits for one.
    virtual void fetchIfWanted(const signals::SignalEvent& /*event*/) {}
    // Every five seconds: waiting files are fetched once a pet is free.
    virtual void fetchTick(core::Date /*now*/) {}
    // Every minute, before the held tick: fetched files gone or too old are let go.
    virtual void fetchedTick(core::Date /*now*/) {}
    // Whether a pet brought this download itself, so its helper card is not shown; the claim is
    // spent by asking.
    virtual bool takeFetchClaim(const std::string& /*dedupeKey*/) { return false; }
};

} // namespace kobble::app
