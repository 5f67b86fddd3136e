/*
 * Lets the held list fetch new downloads and screenshots itself, and let go of them again when
 * their time is up. fetchIfWanted takes the event and tries a throw, fetchTick retries those left
 * in the queue, and fetchedTick watches the items already held. catching_ covers the gap between
 * throw and catch, when the pet isn't yet a holder in items_ but must not be chosen again.
 */
#include "app/held/LiveHeldItems.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/held/ClipboardReader.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "core/text/Url.hpp"
#include "signals/SignalEvent.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageControls.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageStations.hpp"

#include <filesystem>

namespace kobble::app {

namespace {

// The path of a file URL as the sources give it; the downloads helper keys its cards the same way.
std::string pathOf(const std::string& url) { return core::decodedPathOf(url); }

void say(StageGlue& stage, const core::Uuid& pet, const std::string& key) {
    stage.speak(pet, brain::LineRequest{key, {}}, 0, std::nullopt, SoundReason::ambient);
}

} // namespace

// Each source has its own setting, read when the event comes. An event of another kind, or one
// whose setting is off, leaves the arrival empty and ends at the check below.
void LiveHeldItems::fetchIfWanted(const signals::SignalEvent& event) {
    std::optional<FetchArrival> arrival;
    const core::Date now = doors_.clock.now();
    if (const auto* done = std::get_if<signals::event::DownloadFinished>(&event)) {
        if (doors_.household.settings().fetchDownloads)
            arrival = FetchArrival{done->name, pathOf(done->url), HeldSource::download, now};
    } else if (const auto* shot = std::get_if<signals::event::ScreenshotReady>(&event)) {
        if (doors_.household.settings().screenshotsFolder)
            arrival = FetchArrival{shot->name, pathOf(shot->url), HeldSource::screenshot, now};
    }
    if (!arrival || !around_->mayShow()) return;
    if (catchArrival(*arrival, now)) return;
    fetchQueue_.push_back(*arrival);
    while (fetchQueue_.size() > mostArrivalsWaiting) fetchQueue_.pop_front();
}

// Picks by draw among the pets that pass every test, so no pet is favoured by its place in the
// household. None is a normal answer, and the caller then leaves the file waiting.
std::optional<core::Uuid> LiveHeldItems::freeHolderPet() {
    const auto& brain = doors_.household.brain();
    std::vector<core::Uuid> free;
    for (const auto& pet : brain.household.outZida()) {
        if (canHold(pet.id) && !catching_.contains(pet.id) && !brain.isApart(pet.id) &&
            !doors_.stage.stations().hasDesk(pet.id))
            free.push_back(pet.id);
    }
    if (free.empty()) return std::nullopt;
    return free[parts_.draw.pick(free.size())];
}

bool LiveHeldItems::catchArrival(const FetchArrival& arrival, core::Date now) {
    std::error_code error;
    if (!std::filesystem::exists(arrival.path, error)) return true; // gone before anyone could fetch it
    // False keeps the arrival in the queue, unlike the true above for a vanished file, which takes
    // it out.
    if (petsBlocked() || doors_.stage.controls().isHidden()) return false;
    const auto pet = freeHolderPet();
    if (!pet) return false;
    HeldItem item = clipboard::fileItem({arrival.path}, *pet, now);
    item.source = arrival.source;
    item.expiresAt = now.adding(fetchedLife);
    // Read out now because the callback can run after arrival, a reference to a local or a queue
    // entry, is gone.
    const bool download = arrival.source == HeldSource::download;
    // Claimed before the helpers see the same event, so the pet brings the file instead of a card.
    if (download) fetchClaimed_.insert("dl-" + arrival.path);
    // The pet holds the file once it has caught it; until then no other file is thrown to it.
    catching_.insert(*pet);
    const stage::HeldProp prop = item.prop(now);
    doors_.stage.stations().catchHeld(
        *pet, prop, [this, alive = std::weak_ptr<int>(alive_), pet = *pet, item = std::move(item), download] {
            if (!alive.lock()) return;
            catching_.erase(pet);
            hold(item, download ? "fetch.download" : "fetch.screenshot");
        });
    return true;
}

void LiveHeldItems::fetchTick(core::Date now) {
    // Trimming comes first, so a long blocked spell can't leave stale files to be thrown once pets
    // are free again. The loop after it stops at the first file no pet takes, which keeps the
    // queue in order.
    std::erase_if(fetchQueue_, [&](const FetchArrival& waiting) { return now.since(waiting.at) > oldestArrival; });
    if (fetchQueue_.empty() || petsBlocked() || doors_.stage.controls().isHidden()) return;
    while (!fetchQueue_.empty() && catchArrival(fetchQueue_.front(), now)) fetchQueue_.pop_front();
}

void LiveHeldItems::fetchedTick(core::Date now) {
    auto& stage = around_->stage();
    const bool quiet = petsBlocked() || doors_.stage.controls().isHidden();
    // The loop runs over a copy, so release can change items_ without upsetting the iteration.
    const auto items = items_;
    for (const auto& item : items) {
        // The user's own things, and things lent to a friend, are never let go here.
        if (!item.source || item.handBackAt) continue;
        // Missing files are checked before the expiry, so an item that is both gone and expired
        // gets the line about being gone and is released once.
        if (item.existingPaths().empty()) {
            if (!quiet) say(stage, item.pet, "fetch.gone");
            doors_.stage.bubbles().effect(item.pet, brain::StageEffect::hearts);
            // Quiet mutes the spoken line; the item is let go either way.
            release(item.id);
        } else if (item.expiresAt && now >= *item.expiresAt && !item.scheduled()) {
            // An item with a bring-back rule stays past its expiry. If the rule is cleared later,
            // the next tick finds it expired and releases it.
            if (!quiet) say(stage, item.pet, "fetch.expired");
            release(item.id);
        }
    }
}

} // namespace kobble::app
