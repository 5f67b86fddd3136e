/*
 * Turns a finished download or a ready screenshot into a file that a pet carries. An event becomes
 * an arrival, which is thrown to a free pet at once or else put in a short queue that tick retries
 * from the front. The throw ends later, in a callback from the stage, and the held list takes the
 * item there. A thrown download also leaves a claim for the downloads helper to take, so arrived
 * has to run before that helper handles the same event.
 */
#include "app/held/HeldFetches.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/held/ClipboardReader.hpp"
#include "app/held/LiveHeldItems.hpp"
#include "app/glue/UniformDraw.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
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

} // namespace

HeldFetches::HeldFetches(LiveHeldItems& held, const Doors& doors, const UniformDraw& draw)
    : held_(held), doors_(doors), draw_(draw) {}

void HeldFetches::arrived(const signals::SignalEvent& event) {
    std::optional<Arrival> arrival;
    const core::Date now = doors_.clock.now();
    if (const auto* done = std::get_if<signals::event::DownloadFinished>(&event)) {
        if (doors_.household.settings().fetchDownloads)
            arrival = Arrival{done->name, pathOf(done->url), HeldSource::download, now};
    } else if (const auto* shot = std::get_if<signals::event::ScreenshotReady>(&event)) {
        if (doors_.household.settings().screenshotsFolder)
            arrival = Arrival{shot->name, pathOf(shot->url), HeldSource::screenshot, now};
    }
    // When nothing may be shown the arrival is dropped, not queued, so it won't turn up later.
    if (!arrival || !doors_.desktop.mayShow()) return;
    if (catchArrival(*arrival, now)) return;
    // Past four waiting files the oldest makes room: a fifth arrival pushes out the first.
    waiting_.push_back(*arrival);
    while (waiting_.size() > mostWaiting) waiting_.pop_front();
}

std::optional<core::Uuid> HeldFetches::freeHolderPet() {
    const auto& brain = doors_.household.brain();
    std::vector<core::Uuid> free;
    for (const auto& pet : brain.household.outZida()) {
        if (held_.canHold(pet.id) && !catching_.contains(pet.id) && !brain::simmers::isApart(brain, pet.id) &&
            !doors_.stage.stations().hasDesk(pet.id))
            free.push_back(pet.id);
    }
    // Returning here keeps the draw from being asked for an index into an empty list.
    if (free.empty()) return std::nullopt;
    return free[draw_.pick(free.size())];
}

bool HeldFetches::catchArrival(const Arrival& arrival, core::Date now) {
    std::error_code error;
    // With the error code given, a path that can't be checked doesn't throw; it counts as gone.
    if (!std::filesystem::exists(arrival.path, error)) return true; // gone before anyone could fetch it
    if (held_.petsBlocked() || doors_.stage.controls().isHidden()) return false;
    const auto pet = freeHolderPet();
    if (!pet) return false;
    HeldItem item = clipboard::fileItem({arrival.path}, *pet, now);
    item.source = arrival.source;
    // The life runs from this throw, not from the arrival: a file that waited 600 seconds still
    // gets its full 1800.
    item.expiresAt = now.adding(fetchedLife);
    const bool download = arrival.source == HeldSource::download;
    // Claimed before the helpers see the same event, so the pet brings the file instead of a card.
    if (download) claimed_.insert("dl-" + arrival.path);
    // The pet holds the file once it has caught it; until then no other file is thrown to it.
    catching_.insert(*pet);
    // Built before the call below, because item is moved into the callback there and must not be
    // read afterwards.
    const stage::HeldProp prop = item.prop(now);
    doors_.stage.stations().catchHeld(
        *pet, prop, [this, alive = std::weak_ptr<int>(alive_), pet = *pet, item = std::move(item), download] {
            // The stage may finish the throw after this object is gone, so nothing of it is
            // touched before this check.
            if (!alive.lock()) return;
            catching_.erase(pet);
            held_.hold(item, download ? "fetch.download" : "fetch.screenshot");
        });
    return true;
}

void HeldFetches::tick(core::Date now) {
    // Old arrivals go even while pets are blocked or hidden; one aged exactly 900 seconds still
    // stays.
    std::erase_if(waiting_, [&](const Arrival& waiting) { return now.since(waiting.at) > oldestArrival; });
    if (waiting_.empty() || held_.petsBlocked() || doors_.stage.controls().isHidden()) return;
    while (!waiting_.empty() && catchArrival(waiting_.front(), now)) waiting_.pop_front();
}

} // namespace kobble::app
