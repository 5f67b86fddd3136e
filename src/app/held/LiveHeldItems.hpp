#pragma once

#include "app/glue/GlueRoads.hpp"
#include "app/glue/UniformDraw.hpp"
#include "app/held/HeldClipboard.hpp"
#include "app/held/HeldItemsStore.hpp"
#include "app/services/HeldItems.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

class AppModel;
class AppShell;
class StageGlue;

// What the pets hold for the user in the program: one item at most per pet, kept under
// "heldItems", drawn by the stage, given back to the clipboard. Main thread only.
class LiveHeldItems final : public HeldItems {
public:
    struct Port {
        GlueRoads roads;
        std::function<StageGlue&()> stage;
        std::function<bool(const core::Uuid&)> onErrand;
        std::function<AppShell&()> shell;
        // The pets must keep quiet now (a call, a full screen, focus, quiet hours).
        std::function<bool()> keepQuiet;
        UniformDraw draw;
        std::shared_ptr<HeldClipboard> clipboard;
        HeldItemsStore store;
    };
    static Port portOf(AppModel& model, std::shared_ptr<HeldClipboard> clipboard, HeldItemsStore::Secrets secrets);

    static constexpr std::int64_t noteTitleCharacters = 60;
    static constexpr std::int64_t noteCharacters = 200;
    static constexpr std::size_t mostFilesOpened = 10;

    explicit LiveHeldItems(Port port);

    std::vector<scene::PetMenuItem> heldMenuItems(const core::Uuid& pet) override;
    std::optional<scene::PetMenu> stageHeldMenu(const core::Uuid& pet) override;
    void stageHeldOpen(const core::Uuid& pet) override {
        if (const auto* held = heldItem(pet)) openHeld(held->id);
    }
    std::optional<stage::HeldDragItems> stageHeldDragItems(const core::Uuid& pet) override;
    void stageHeldDragEnded(const core::Uuid& pet, bool accepted) override;
    bool holds(const core::Uuid& pet) const override { return heldItem(pet) != nullptr; }
    void holdCopied() override;
    void holdNote(const std::string& text) override;
    void takeBack(const core::Uuid& held) override;
    void syncHeld() override;
    void heldTick(core::Date now) override;
    // The line of a complaint at `stage` (1 to 3) and `strain`; `draw` in [0, 1) picks among lines.
    static std::string complaintKey(int stage, double strain, stage::HeldWeight weight, double draw);

    const std::vector<HeldItem>& items() const { return items_; }
    const HeldItem* heldItem(const core::Uuid& pet) const;
    // Out on the desktop, not on an errand, holding nothing.
    bool canHold(const core::Uuid& pet) const;
    // The pet takes what the clipboard holds; true when it took something.
    bool holdCopied(const core::Uuid& pet);
    void holdNote(const std::string& text, const core::Uuid& pet);
    // Gives the item to its pet; `line` is said instead of the pet's word on the weight.
    void hold(HeldItem item, std::optional<std::string> line = std::nullopt);
    void release(const core::Uuid& held);
    void letGo(const core::Uuid& held);
    void changeCarry(const core::Uuid& held);
    // Files open in their programs (a program is shown in the file manager instead, never run)
    // and a web link in the browser; the pet keeps holding it.
    void openHeld(const core::Uuid& held);
    // Shows held files in the file manager.
    void reveal(const core::Uuid& held);

private:
    // A free pet, drawn among those out; with none free, the first pet out says its paws are full.
    std::optional<core::Uuid> freePet();
    const HeldItem* item(const core::Uuid& held) const;
    void store() { port_.store.store(items_); }
    void complainAbout(HeldItem& item, core::Date now);
    void show(const HeldItem& item);
    // Says "held.gone" and lets go when none of the item's files is left.
    std::vector<std::string> filesLeft(const HeldItem& item, bool letGoWhenNone);
    scene::PetMenuItem row(std::string id, std::string title, std::string symbol, std::function<void()> run);
    std::optional<scene::PetMenuItem> openRow(const HeldItem& held);

    Port port_;
    std::vector<HeldItem> items_;
    bool loaded_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // menu rows chosen after we are gone do nothing
};

} // namespace kobble::app
