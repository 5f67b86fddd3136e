/*
 * Runs LAN Mode: switching it on and off, its room, the friends and blocks it works with, and
 * invites and reports to the people it finds. A start passes two waits, then `run` builds the
 * service, which reports back to this object. `run_` counts the switches, and the timers compare
 * it or `offAt_` to see whether they still belong to the present one. The settings remember
 * whether LAN Mode and a room were on, so the next launch can say what closed.
 */
#include "app/nearby/LiveNearby.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/nearby/NearbyKeys.hpp"
#include "app/nearby/NearbyOutcomes.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "nearby/rooms/NearbyRoom.hpp"
#include "nearby/text/NearbyText.hpp"

namespace kobble::app {

using content::L;

NearbyLan::~NearbyLan() = default;
NearbyLanListener::~NearbyLanListener() = default;
NearbyCalls::~NearbyCalls() = default;

LiveNearby::LiveNearby(const Doors& doors, std::shared_ptr<NearbyGlueSurroundings> surroundings,
                       std::shared_ptr<NearbyCalls> calls, NearbyLanMaker makeLan)
    : household_(doors.household), changes_(doors.changes), clock_(doors.clock), timer_(doors.timer),
      voice_(doors.voice), online_(doors.online), desktop_(doors.desktop), stage_(doors.stage),
      windows_(doors.windows), surroundings_(std::move(surroundings)), calls_(std::move(calls)),
      makeLan_(std::move(makeLan)), threads_(doors.household, doors.clock) {
    // Last in the constructor, since it reads and writes settings through the members set above.
    noticeTheLastRun();
}

// LAN Mode never switches itself on at launch; when the last run ended with it on (quit, a kill,
// a crash), the status line says it went off then, and whether a room went with it.
void LiveNearby::noticeTheLastRun() {
    const AppSettings& settings = household_.settings();
    if (!settings.nearbyWasOn) return;
    status_ = settings.nearbyRoomWasOpen
                  ? L("LAN Mode and your room closed when Kobble last stopped. Turn LAN Mode on to be seen again.")
                  : L("LAN Mode went off when Kobble last stopped. Turn it on to be seen again.");
    // Clears both marks, so the notice appears at one launch and not at the next. The text is
    // chosen first, because the marks decide it.
    remember(false, false);
}

void LiveNearby::remember(bool on, bool room) {
    const AppSettings& settings = household_.settings();
    // Skips the write when neither mark would change.
    if (settings.nearbyWasOn == on && settings.nearbyRoomWasOpen == room) return;
    AppSettings changed = settings;
    changed.nearbyWasOn = on;
    changed.nearbyRoomWasOpen = room;
    changes_.setSettings(std::move(changed));
}

// The service says goodbye as it goes.
LiveNearby::~LiveNearby() = default;

void LiveNearby::watch(const core::Watch& watcher) {
    watchers_.watch(watcher);
}

void LiveNearby::changed() {
    watchers_.tell();
}

void LiveNearby::setNearbyStatus(std::optional<std::string> status) {
    status_ = std::move(status);
    changed();
}

std::optional<std::string> LiveNearby::cannotStart() const {
    if (!online_.oldEnough()) return friendsOutcome::tooYoung();
    // A missing `calls_` counts as not having joined, so past this check `startNearby` can use it
    // without testing for null.
    if (!household_.settings().friendsDisplayName || !online_.identityPresent() || !calls_)
        return L("Join Friends first.");
    return std::nullopt;
}

void LiveNearby::startNearby(Refusal done) {
    // Already on or on its way: the second request ends without a refusal and starts nothing.
    if (lan_ || starting_) return done(std::nullopt);
    const auto refuse = [this, done](std::string why) {
        // Every refusal goes through here, so `starting_` is cleared and the user can try again.
        starting_ = false;
        status_ = std::move(why);
        changed();
        done(status_);
    };
    if (auto why = cannotStart()) return refuse(std::move(*why));
    starting_ = true;
    calls_->isRegistered(guarded([this, done, refuse](bool registered) {
        if (!registered) return refuse(L("Join Friends first."));
        calls_->nearbyIdentity(
            guarded([this, done, refuse](std::optional<core::ed25519::PrivateKey> key) {
                // Things may have changed while the keyring answered.
                if (auto why = cannotStart()) return refuse(std::move(*why));
                // A missing key and one with no public half end in the same refusal.
                const auto publicKey = key ? core::ed25519::publicKeyOf(*key) : std::nullopt;
                if (!publicKey) return refuse(L("Join Friends first."));
                starting_ = false;
                if (!run({*key, *publicKey})) return refuse(L("LAN Mode couldn't start on this network."));
                changed();
                done(std::nullopt);
            }));
    }));
}

bool LiveNearby::run(const core::ed25519::KeyPair& identity) {
    installNearbyTextRules();
    // The service is this object's own: it tells this object only while it lives.
    auto lan = makeLan_ ? makeLan_(identity, nearbyHello(), *this) : nullptr;
    if (!lan) return false;
    // Friends and blocks are set before `start`, so the service knows them when it meets its first
    // peers.
    lan->setFriends(nearbyFriendKeys());
    std::set<std::string> blocked;
    for (const auto& text : household_.settings().nearbyBlocked)
        if (auto raw = nearbyKeys::raw(text)) blocked.insert(std::move(*raw));
    lan->setBlocked(blocked);
    if (!lan->start()) return false;
    // Kept only once started. After a failed start the local service goes away and nothing is
    // remembered as on.
    lan_ = std::move(lan);
    remember(true, false);
    status_.reset();
    offAt_ = clock_.now().adding(lanModeSpan);
    // A new number for this switch-on, which the ticks below carry along.
    const std::uint64_t run = ++run_;
    // Compared with the current limit, so a check of an earlier switch-on never ends a later one.
    timer_.later(lanModeSpan, guarded([this] {
                    // With a span of two hours: on at 0:00, off at 0:30 and on again at 1:00 puts
                    // the limit at 3:00. The first timer fires at 2:00, finds the limit still
                    // ahead and does nothing.
                    if (!offAt_ || *offAt_ > clock_.now()) return;
                    stopNearby();
                    setNearbyStatus(L("LAN Mode turned itself off after two hours."));
                }));
    timer_.later(1, guarded([this, run] {
                    // A tick left over from an earlier switch-on finds another number and ends its
                    // chain, so two chains don't run side by side.
                    if (run == run_) hidingTick();
                }));
    return true;
}

// Every second while LAN Mode is on, a waiting note gets its courier once the desktop is free.
void LiveNearby::hidingTick() {
    if (!lan_) return;
    // One courier at a time; further notes wait until it is gone.
    if (!courier_) showNextCourier();
    timer_.later(1, guarded([this, run = run_] {
                    if (run == run_) hidingTick();
                }));
}

void LiveNearby::stopNearby() {
    if (lan_) lan_->stop();
    lan_.reset();
    // Makes the pending ticks stale. Clearing `offAt_` below does the same for the time limit.
    ++run_;
    peers_.clear();
    notes_.clear();
    room_.reset();
    offAt_.reset();
    remember(false, false);
    // The cast is refreshed only if a courier was on show, and after it is cleared, so the refresh
    // finds it gone.
    if (courier_) {
        courier_.reset();
        changes_.refreshCast();
    }
    changed();
}

void LiveNearby::joinNearbyRoom(const std::string& typed) {
    if (!lan_) return;
    // None means the typed text is no code. A room joined earlier then stays as it is.
    const auto code = lan_->joinRoom(typed);
    if (!code)
        return setNearbyStatus(L("That code isn't right. It's 10 letters and numbers, like K7M2Q-X9P3H."));
    // Shows the room at once; `roomJoined` sets the time again when the key is ready.
    room_ =
        NearbyRoomShown{.code = nearby::NearbyRoom::display(*code), .until = clock_.now().adding(roomSpan)};
    remember(true, true);
    status_.reset();
    changed();
}

void LiveNearby::peersChanged(const std::vector<NearbyPeer>& peers) {
    peers_ = peers;
    changed();
}

// The room's hour starts once its key is made. Without the key there is no room: one joined
// earlier is left too, so the service and what shows agree.
void LiveNearby::roomJoined(const std::optional<std::string>& code) {
    if (!code) {
        // Leaves the service's room before clearing the one shown here.
        if (lan_) lan_->leaveRoom();
        room_.reset();
        return setNearbyStatus(L("That room couldn't be joined. Try again."));
    }
    room_ =
        NearbyRoomShown{.code = nearby::NearbyRoom::display(*code), .until = clock_.now().adding(roomSpan)};
    remember(true, true);
    changed();
}

void LiveNearby::roomEnded() {
    room_.reset();
    // LAN Mode itself stays on; only the mark for the room goes.
    remember(true, false);
    status_ = L("The room closed after an hour.");
    changed();
}

void LiveNearby::leaveNearbyRoom() {
    if (lan_) lan_->leaveRoom();
    room_.reset();
    // Guarded by `lan_`, because with LAN Mode off this would mark it as on and the next launch
    // would give a false notice.
    if (lan_) remember(true, false);
    changed();
}

nearby::NearbyMessage LiveNearby::nearbyHello() const {
    const std::string& displayName = household_.settings().friendsDisplayName.value_or(std::string());
    // A missing display name, or one the rules reject, becomes "A friend", so the hello has a name
    // in every case.
    std::string name = nearby::NearbyText::name(displayName, helloNameLimit).value_or(L("A friend"));
    std::optional<nearby::NearbyPet> pet;
    if (auto own = surroundings_->shownPet()) {
        // Shortened before `make`, which keeps the first pieces of a long outfit.
        if (own->outfit.size() > nearby::NearbyLook::outfitLimit)
            own->outfit.resize(nearby::NearbyLook::outfitLimit);
        pet = nearby::NearbyPet::make(own->kind, own->coat, own->outfit, own->name);
    }
    // Used when no pet is shown or `make` turns it down, as the hello must carry a pet.
    if (!pet) pet = nearby::NearbyPet::make("cat", "cat.orange", {}, "Tabs");
    return {nearby::NearbyMessage::Hello{std::move(name), std::move(*pet)}};
}

std::map<std::string, std::string> LiveNearby::nearbyFriendKeys() const {
    std::map<std::string, std::string> keys;
    for (const auto& friendHome : online_.friends()) {
        if (friendHome.status != friends::Friend::Status::accepted || !friendHome.publicKey) continue;
        // Maps each raw key to the friend's id. Should two friends share a key, the first one
        // listed stays. An undecodable key is left out.
        if (auto key = nearbyKeys::raw(*friendHome.publicKey))
            keys.try_emplace(std::move(*key), friendHome.id);
    }
    return keys;
}

void LiveNearby::friendsChanged() {
    // With LAN Mode off there is nothing to do, since `run` reads the list afresh.
    if (lan_) lan_->setFriends(nearbyFriendKeys());
}

std::optional<friends::Friend> LiveNearby::friendOf(const std::string& key) const {
    // Compares in the text form the friends list stores. A friend without a public key matches
    // nothing.
    const std::string text = nearbyKeys::text(key);
    for (const auto& friendHome : online_.friends())
        if (friendHome.status == friends::Friend::Status::accepted && friendHome.publicKey == text)
            return friendHome;
    return std::nullopt;
}

void LiveNearby::inviteNearby(const NearbyPeer& to, Outcome done) {
    if (!online_.online())
        return done(
            nearbyOutcome::notSent(L("Becoming friends needs the internet, to make the invite."), false));
    if (!calls_) return done(nearbyOutcome::notSent(L("Friends isn't available right now."), true));
    // `to` is copied for the later answer, by which time `peers_` may have been replaced.
    calls_->createInvite(guarded([this, to, done](std::expected<std::string, std::string> code) {
        if (!code) return done(nearbyOutcome::notSent(code.error(), true));
        const FriendsOutcome outcome =
            deliverNearby(nearby::NearbyMessage{nearby::NearbyMessage::Invite{*code}}, to);
        // A failed delivery is also put on the status line, while a success goes to the caller
        // alone.
        if (outcome.kind != FriendsOutcome::Kind::success) setNearbyStatus(outcome.detail);
        done(outcome);
    }));
}

void LiveNearby::blockNearby(const NearbyPeer& peer) {
    status_ = L("Blocked {name}.", {{"name", peer.name}});
    // Stored even with LAN Mode off, and handed to the service at the next switch-on; a running
    // service is told directly below.
    AppSettings settings = household_.settings();
    settings.nearbyBlocked.insert(nearbyKeys::text(peer.key));
    changes_.setSettings(std::move(settings));
    if (lan_) lan_->block(peer.key);
    // Notes already received from them go too, along with the courier if it carries one of theirs.
    std::erase_if(notes_, [&](const NearbyNote& note) { return note.from.key == peer.key; });
    if (courier_ && courier_->from.key == peer.key) dismissCourier();
    changed();
}

void LiveNearby::reportNearby(const NearbyPeer& peer, const std::string& reason, Outcome done) {
    // Blocks before anything can fail, so each outcome below can truthfully say they are blocked.
    blockNearby(peer);
    const auto unsure = [](std::string detail) {
        return FriendsOutcome{
            .kind = FriendsOutcome::Kind::unsure, .title = L("Blocked"), .detail = std::move(detail)};
    };
    if (!online_.online() || !calls_)
        return done(unsure(L("The report goes to us once you're online in Privacy settings.")));
    // The answer holds copies of `done` and `unsure` and nothing of this object, so it may come
    // after the object has gone.
    calls_->reportNearby(
        peer.key, reason, peer.isFriend ? "friend" : "room",
        [done, unsure](std::optional<std::string> failed) {
            if (failed) return done(unsure(L("The report didn't reach us. They're still blocked here.")));
            done(friendsOutcome::success(L("Report sent"), L("They're blocked. Thank you.")));
        });
}

} // namespace kobble::app
