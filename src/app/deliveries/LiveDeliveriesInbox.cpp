/*
 * Plays, deletes, mutes and reports the deliveries kept in inbox_, and runs the guest pet that
 * waits on stage with one of them. A visit starts in arriveWithEnvelope, which puts the item's id
 * in guest_->waiting and sets timers for the greeting, the reminders and the departure. It can end
 * in openEnvelope, which plays the item, or in leaveWithEnvelope, which sends the guest off and
 * looks for the next delivery after a pause. After a play or a service reply, items are looked up
 * again by id, since the list may have changed meanwhile.
 */
#include "app/deliveries/DeliveryLooks.hpp"
#include "app/deliveries/DeliveryShowing.hpp"
#include "app/deliveries/InboxReaders.hpp"
#include "app/deliveries/LiveDeliveries.hpp"
#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/glue/cast/StageCast.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>

namespace kobble::app {
namespace {

using Inbox = deliveries::DeliveryInbox;

// Priority for announcing a delivery that is already playing on stage; arrivals and problems use
// urgentAnnouncement instead.
constexpr int newsAnnouncement = 50;

// By value: callers may name an item of the very list being thinned.
void removeItem(Inbox& inbox, const core::Uuid id) {
    // erase_if moves kept items down while it is still comparing, so a reference into the list
    // could change its value midway. An unknown id removes nothing.
    std::erase_if(inbox.items, [&](const Inbox::Item& kept) { return kept.id == id; });
}

// The pointer leads into the list itself: use it at once, before anything adds or removes items.
// Null when the id is gone.
Inbox::Item* firstItem(Inbox& inbox, const core::Uuid& id) {
    const auto found = std::ranges::find(inbox.items, id, &Inbox::Item::id);
    return found == inbox.items.end() ? nullptr : &*found;
}

// The headline and every line the pet says, as one sentence for a screen reader.
std::string spokenDelivery(const std::string& sender, const deliveries::DeliveryScript& script) {
    std::string text = content::L("A special delivery from {sender}'s {pet}",
                                  {{"sender", sender}, {"pet", script.pet.name}});
    // Each line brings its own leading ". ", so the lines "Hi" and "Bye" give "headline. Hi. Bye",
    // and a script without lines gives the headline alone.
    for (const auto& line : inboxLines(script))
        text += ". " + line;
    return text;
}

} // namespace

std::optional<deliveries::DeliveryScript> LiveDeliveries::inboxScript(const InboxItem& item) const {
    // The app:: is needed here and in the two methods below: the member of the same name hides the
    // free function.
    return app::inboxScript(item, surroundings_->content()->deliveries);
}

std::string LiveDeliveries::senderName(const InboxItem& item) const {
    return app::senderName(item, surroundings_->friends());
}

std::vector<std::string> LiveDeliveries::inboxLines(const InboxItem& item) const {
    return app::inboxLines(inboxScript(item));
}

// Returns nothing when the user could see the play, otherwise the sentence to show them.
// `automatic` marks plays the user did not ask for by hand; openEnvelope passes false.
std::optional<std::string> LiveDeliveries::playInboxDelivery(const InboxItem& item, bool automatic) {
    if (!doors_.online.oldEnough()) return friendsOutcome::tooYoung();
    const auto script = inboxScript(item);
    // An item that yields no script is removed for good, unlike one whose time is up, which stays
    // in the list.
    if (!script) {
        removeItem(inbox_, item.id);
        saveInbox();
        return content::L("That delivery can't be played.");
    }
    const core::Date now = doors_.clock.now();
    // The limit itself is already too late: an item playable until 12:00 is refused at 12:00
    // sharp.
    if (item.playableUntil <= now) return content::L("Its time is up. It stays here as text.");
    // Whichever item the guest carries, it makes way for the play. This calls leave() and not
    // leaveWithEnvelope, which would also schedule a look for the next delivery.
    if (guest_ && guest_->waiting) {
        doors_.stage.alertReactions().clearNoteWaiting(guest_->id);
        leave();
    }

    const std::string sender = senderName(item);
    const DeliveryShowing showing = playDelivery(*script, sender);
    // Only what the user could see counts: a refused or headless play leaves the item waiting.
    if (!wasShown(showing)) return showingText(showing);
    // The item may have left the list during the play; its sender still counts as met.
    if (Inbox::Item* kept = firstItem(inbox_, item.id)) kept->played = true;
    inbox_.met.insert(item.from);
    if (automatic) inbox_.plays.push_back({.from = item.from, .at = now});
    saveInbox();
    if (showing == DeliveryShowing::onStage)
        doors_.voice.announce(spokenDelivery(sender, *script), newsAnnouncement);
    return std::nullopt;
}

// Does nothing unless a guest is waiting with an envelope, so callers need not check first. The
// guest's id is read before leave() ends the visit.
void LiveDeliveries::leaveWithEnvelope() {
    if (!guest_ || !guest_->waiting) return;
    doors_.stage.alertReactions().clearNoteWaiting(guest_->id);
    leave();
    // The timer may fire after this object is gone, so the job tests alive_ before it touches any
    // member.
    doors_.timer.later(nextAfterLeaving, [this, alive = std::weak_ptr(alive_)] {
        if (!alive.expired()) showNextDelivery(doors_.clock.now());
    });
}

// Starts a visit: fills guest_, marks the item as offered, refreshes the cast, then sets four
// timed steps. guest_ has to be set first, because carries() checks it before each step runs.
void LiveDeliveries::arriveWithEnvelope(const InboxItem& item, const deliveries::DeliveryScript& script) {
    const auto content = surroundings_->content();
    const std::string sender = senderName(item);
    const core::Uuid id = StageCast::guestID("delivery.waiting." + item.id.text());
    guest_ = DeliveryGuest{
        .id = id,
        .name = content::L("{pet} from {sender}'s", {{"pet", script.pet.name}, {"sender", sender}}),
        .look = petLook(script.pet, content),
        .mood = core::Mood::happy,
        .preview = false,
        .waiting = item.id,
    };
    // The flag reaches the file with the inbox's next write.
    if (Inbox::Item* kept = firstItem(inbox_, item.id)) kept->offered = true;
    doors_.changes.refreshCast();

    // Runs a step only while the guest still carries this very item. A reminder set for one
    // delivery therefore stays silent once that envelope is opened, has left, or another guest has
    // come with a different one.
    const auto later = [this, alive = std::weak_ptr(alive_), item = item.id](double seconds, auto step) {
        doors_.timer.later(seconds, [this, alive, item, step] {
            if (!alive.expired() && carries(item)) step();
        });
    };
    // The names are captured as copies because `script` is the caller's and may be gone when the
    // timer fires.
    later(arrivalLine, [this, id, pet = script.pet.name, sender] {
        doors_.voice.speak(id, "delivery.arrive");
        doors_.stage.alertReactions().showNoteWaiting(id);
        doors_.voice.ding();
        doors_.voice.announce(
            content::L("{pet} brought a special delivery from {sender}. Click the pet to see it.",
                       {{"pet", pet}, {"sender", sender}}),
            HouseholdVoice::urgentAnnouncement);
    });
    for (const double at : {firstReminder, secondReminder})
        later(at, [this, id] {
            // A reminder that falls due while the stage is hidden is skipped, not put off until
            // later.
            if (doors_.desktop.stageHidden()) return;
            doors_.voice.speak(id, "delivery.prompt");
            doors_.stage.alertReactions().showNoteWaiting(id);
        });
    later(courierLeaves, [this] { leaveWithEnvelope(); });
}

// Call only while a guest carries an envelope: guest_ and its waiting id are read without a check.
void LiveDeliveries::openEnvelope() {
    const Inbox::Item* kept = firstItem(inbox_, *guest_->waiting);
    // The item can be deleted while the guest stands there; then there is nothing to play and the
    // guest simply goes.
    if (!kept) return leaveWithEnvelope();
    // A copy: the play may remove the item it was handed.
    const Inbox::Item item = *kept;
    if (const auto problem = playInboxDelivery(item, false))
        doors_.voice.announce(*problem, HouseholdVoice::urgentAnnouncement);
}

// A guest without an envelope has an empty `waiting`, which equals no id, so the answer is false.
bool LiveDeliveries::carries(const core::Uuid& item) const {
    return guest_ && guest_->waiting == item;
}

void LiveDeliveries::deleteInboxDelivery(const InboxItem& item) {
    removeItem(inbox_, item.id);
    saveInbox();
}

// Muting also discards the friend's unplayed deliveries, while played ones stay. Unmuting changes
// only the setting and brings nothing back.
void LiveDeliveries::setDeliveriesMuted(bool mute, const std::string& friendID) {
    AppSettings next = doors_.household.settings();
    if (mute)
        next.mutedDeliveryFriends.insert(friendID);
    else
        next.mutedDeliveryFriends.erase(friendID);
    doors_.changes.setSettings(std::move(next));
    if (!mute) return;
    const std::string from = friendID; // may be a kept item's own
    std::erase_if(inbox_.items, [&](const InboxItem& kept) { return kept.from == from && !kept.played; });
    saveInbox();
}

// `done` gets nothing on success, or a sentence to show. It is called at once when offline or when
// calls_ is missing, otherwise when the service answers. A failed report leaves the item in the
// inbox.
void LiveDeliveries::reportInboxDelivery(const InboxItem& item, const std::string& reason,
                                         const std::string& note, std::function<void(std::optional<std::string>)> done) {
    if (!doors_.online.online()) return done(content::L("Reporting needs Online mode (Settings \u203A Privacy)."));
    if (!calls_) return done(content::L("Friends isn't set up yet."));
    calls_->reportDelivery(item.envelope, reason, core::firstGraphemes(note, reportNoteLimit),
                           [this, alive = std::weak_ptr(alive_), id = item.id,
                            done = std::move(done)](FriendsCalls::Result<void> reported) {
                               if (!reported) return done(friendsOutcome::describe(reported.error()));
                               // Deleted by id: the inbox may have changed while the service answered.
                               if (!alive.expired()) {
                                   removeItem(inbox_, id);
                                   saveInbox();
                               }
                               // Called even if this object has gone meanwhile, so the caller
                               // still gets its answer.
                               done(std::nullopt);
                           });
}

void LiveDeliveries::setDeliveryMode(DeliveryReceiveMode mode) {
    const AppSettings& settings = doors_.household.settings();
    // Read before setSettings, because `settings` is a reference and may show the new mode
    // afterwards.
    const bool wasOff = settings.deliveryMode == DeliveryReceiveMode::off;
    const bool joined = doors_.online.joined();
    AppSettings next = settings;
    next.deliveryMode = mode;
    doors_.changes.setSettings(std::move(next));
    const bool off = mode == DeliveryReceiveMode::off;
    // Switching off drops what has not been played and sends a waiting guest away; played items
    // stay.
    if (off) {
        std::erase_if(inbox_.items, [](const InboxItem& kept) { return !kept.played; });
        saveInbox();
        leaveWithEnvelope();
    }
    // The service only learns whether deliveries are accepted, so a change between two modes that
    // are both not off is not sent. The reply is ignored.
    if (wasOff != off && doors_.online.online() && joined && calls_)
        calls_->setAcceptsDeliveries(!off, [](FriendsCalls::Result<void>) {});
}

// The file is erased, not rewritten, so saveInbox is left out and the watchers are told here.
// Resetting inbox_ also clears the met senders and the logged plays.
void LiveDeliveries::eraseDeliveries() {
    inbox_ = {};
    surroundings_->eraseInboxFile();
    if (sending_) sending_->forgetPass();
    tellInboxWatchers();
}

// Drops played and unplayed items alike, where muting keeps the played ones.
void LiveDeliveries::dropDeliveriesFrom(const std::string& friendID) {
    const std::string from = friendID; // may be a kept item's own
    std::erase_if(inbox_.items, [&](const InboxItem& kept) { return kept.from == from; });
    saveInbox();
}

} // namespace kobble::app
