#pragma once

#include "app/doors/Doors.hpp"
#include "app/glue/UniformDraw.hpp"
#include "app/held/BringBack.hpp"
#include "app/held/HeldClipboard.hpp"
#include "app/held/HeldFetches.hpp"
#include "app/held/HeldItems.hpp"
#include "app/held/HeldItemsStore.hpp"
#include "app/held/HeldPreviews.hpp"
#include "app/held/HeldSurroundings.hpp"
#include "app/services/Service.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/AppShell.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "app/services/shell/Question.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/time/Date.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::app {

// What the pets hold for the user in the program: one item at most per pet, kept under
// "heldItems", drawn by the stage, given back to the clipboard. Main thread only.
class LiveHeldItems final : public HeldItems {
public:
    // What the held items are made of besides their doors and surroundings.
    // The services the held items turn to, each asked anew at each call: the shell where held
    // files, folders and links open, the stage's lines and sounds, and the household life's
    // first-run checklist.
    struct Slots {
        const Service<AppShell>& shell;
        const Service<StageGlue>& stage;
        const Service<HouseholdLife>& life;
    };
    struct Parts {
        UniformDraw draw;
        std::shared_ptr<HeldClipboard> clipboard;
        HeldItemsStore store;
        // Pictures of held picture and video files; none makes no pictures.
        std::shared_ptr<HeldPreviews> previews;
    };

    static constexpr std::int64_t noteTitleCharacters = 60;
    static constexpr std::int64_t noteCharacters = 200;
    static constexpr std::size_t mostFilesOpened = 10;

    // From the model's doors it reads the household, the settings and the signals, reaches the
    // stage's parts of holding (what a pet carries, the hand-over, the desks, the moods and the
    // effects over pets), opens the question and peek windows, brings cards and waits on the
    // main thread; it turns to the services in `slots`, and `around` gives what no door or slot
    // does.
    LiveHeldItems(const Doors& doors, Slots slots, std::unique_ptr<HeldSurroundings> around, Parts parts);
    LiveHeldItems(const LiveHeldItems&) = delete;
    LiveHeldItems& operator=(const LiveHeldItems&) = delete;

    std::vector<scene::PetMenuItem> heldMenuItems(const core::Uuid& pet) override;
    std::optional<scene::PetMenu> stageHeldMenu(const core::Uuid& pet) override;
    void stageHeldOpen(const core::Uuid& pet) override {
        if (const auto* held = heldItem(pet)) openHeld(held->id);
    }
    std::optional<stage::HeldDragItems> stageHeldDragItems(const core::Uuid& pet) override;
    void stageHeldDragEnded(const core::Uuid& pet, bool accepted) override;
    bool holds(const core::Uuid& pet) const override { return heldItem(pet) != nullptr; }
    Held holdCopied() override;
    Held holdNote(const std::string& text) override;
    void askForNote() override;
    void takeBack(const core::Uuid& held) override;
    void dropHeldBy(const core::Uuid& pet) override;
    void syncHeld() override;
    void heldTick(core::Date now) override;
    // The line of a complaint at `stage` (1 to 3) and `strain`; `draw` in [0, 1) picks among lines.
    static std::string complaintKey(int stage, double strain, stage::HeldWeight weight, double draw);

    const std::vector<HeldItem>& items() const { return items_; }
    std::vector<HeldItem> heldItems() const override { return items_; }
    const HeldItem* heldItem(const core::Uuid& pet) const;
    // Out on the desktop, not on an errand, holding nothing.
    bool canHold(const core::Uuid& pet) const;
    // The pet takes what the clipboard holds; true when it took something.
    bool holdCopied(const core::Uuid& pet);
    // The pet, free to hold, takes what the clipboard holds; why it took nothing, for the user.
    std::optional<std::string> takeCopied(const core::Uuid& pet);
    std::string nameOf(const core::Uuid& pet) const;
    void holdNote(const std::string& text, const core::Uuid& pet);
    // Asks the user for the note this pet is to hold; nothing for a pet not in the household.
    void askForNote(const core::Uuid& pet);
    // Gives the item to its pet; `line` is said instead of the pet's word on the weight.
    void hold(HeldItem item, std::optional<std::string> line = std::nullopt);
    void release(const core::Uuid& held);
    void letGo(const core::Uuid& held) override;
    void changeCarry(const core::Uuid& held);
    // Files open in their programs (a program is shown in the file manager instead, never run)
    // and a web link in the browser; the pet keeps holding it.
    void openHeld(const core::Uuid& held) override;
    // Shows held files in the file manager.
    void reveal(const core::Uuid& held) override;

    // Bringing things back later (HeldLater.cpp).
    void bringBackLater(const core::Uuid& held, core::Date at) override { scheduleBringBack(held, at, std::nullopt); }
    void bringBackTick(const signals::SignalSnapshot& snapshot, core::Date now) override;
    // The held menu's rows for a promise: one per ready-made choice, and cancelling a promise made.
    std::vector<scene::PetMenuItem> bringBackItems(const HeldItem& item);
    std::vector<BringBackChoice> bringBackChoices(const std::vector<signals::CalendarEvent>& events) const;
    void scheduleBringBack(const core::Uuid& held, core::Date at, std::optional<core::Date> meetingStart);
    void scheduleBringBackAtFocusEnd(const core::Uuid& held);
    void scheduleBringBack(const core::Uuid& held, const std::string& app, const std::string& name);
    void clearBringBack(const core::Uuid& held);
    // Asks when the pet should bring the item back, and promises it.
    void askBringBack(const core::Uuid& held);
    // Walks the item back with a card now; false when its pet is not out to bring it.
    bool bringBack(const core::Uuid& held);

    // Holding from other programs (HeldFromElsewhere.cpp): files named on the command line, or the
    // text selected now.
    Held holdSelection(const std::vector<std::string>& files) override;
    // The pet takes what a drag onto it offers; false when it took nothing.
    bool holdDropped(const core::Uuid& pet, const ClipboardContent& content);

    // Fetching downloads and screenshots.
    void fetchIfWanted(const signals::SignalEvent& event) override { fetches_.arrived(event); }
    void fetchTick(core::Date now) override { fetches_.tick(now); }
    bool takeFetchClaim(const std::string& dedupeKey) override { return fetches_.takeClaim(dedupeKey); }
    const std::deque<HeldFetches::Arrival>& fetchQueue() const { return fetches_.waiting(); }
    // Lets go of fetched files that are gone or have been held long enough (HeldTick.cpp).
    void fetchedTick(core::Date now) override;

    // Asking a housemate to hold a load for a while, and its hand-back (HeldHelp.cpp).
    static constexpr double answerDelay = 3.5;        // seconds from the ask to the helper's answer
    static constexpr double forgottenLoan = 600;      // seconds past the hand-back before the helper keeps it
    // Whether the held menu offers asking a friend for this item.
    bool canAskAFriend(const core::Uuid& held) const;
    // The pets out that may take the asker's load, in household order.
    std::vector<core::Uuid> helperCandidates(const core::Uuid& asker) const;
    // The pet asks a housemate to hold its load; only an ask of the user's is told that nobody can.
    void askAFriend(const core::Uuid& held, bool byUser);
    void helperAnswers(const core::Uuid& held, const core::Uuid& asker, const core::Uuid& helper);
    void handOver(const core::Uuid& held, const core::Uuid& owner, const core::Uuid& helper);
    // A lent item goes back to its owner, or stays with its helper once its owner is long unreachable.
    void handBack(const core::Uuid& held, core::Date now);
    scene::PetMenuItem askAFriendItem(const HeldItem& item);
    // The index among `weights` that `draw` (in [0, 1)) falls on, each weighing its share.
    static std::size_t pickWeighted(const std::vector<double>& weights, double draw);

    // Starts the picture of a held picture or video file that has none yet.
    void makePreview(const core::Uuid& held);
    // The pets must keep quiet now (a call, a full screen, focus, quiet hours).
    bool petsBlocked() const;

private:
    // A free pet, drawn among those out; with none free, the first pet out says its paws are full.
    std::optional<core::Uuid> freePet();
    const HeldItem* item(const core::Uuid& held) const;
    void store() { parts_.store.store(items_); }
    void complainAbout(HeldItem& item, core::Date now);
    void show(const HeldItem& item);
    // Says "held.gone" and lets go when none of the item's files is left.
    std::vector<std::string> filesLeft(const HeldItem& item, bool letGoWhenNone);
    scene::PetMenuItem row(std::string id, std::string title, std::string symbol, std::function<void()> run);
    scene::PetMenuItem openRow(const HeldItem& held);

    void setPreview(const HeldPreview& preview, const core::Uuid& held);
    HeldItem* promised(const core::Uuid& held);
    HeldItem* heldBy(const core::Uuid& held, const core::Uuid& pet);
    void handedBack(const core::Uuid& held, const core::Uuid& owner, const core::Uuid& helper, bool landed);
    // The item reached its new holder from `from`: stored, drawn there, and its pass over.
    void passed(const HeldItem& item, const core::Uuid& from);
    void later(double seconds, std::function<void()> job);
    void promised(HeldItem& item, const std::string& when);
    bool petOut(const core::Uuid& pet) const;

    Doors doors_;
    Slots slots_;
    std::unique_ptr<HeldSurroundings> around_;
    Parts parts_;
    std::vector<HeldItem> items_;
    std::optional<std::string> bringBackFrontApp_;
    // Items on their way between pets; they are not brought back meanwhile.
    std::set<core::Uuid> passing_;
    HeldFetches fetches_{*this, doors_, parts_.draw};
    bool loaded_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // menu rows chosen after we are gone do nothing
};

} // namespace kobble::app
