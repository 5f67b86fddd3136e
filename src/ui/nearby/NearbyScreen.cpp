/*
 * Carries out what is done on the Nearby page: each action finds its peer anew by the key text,
 * hands the work to LAN Mode, and tells the page to read again or shows the outcome on a runner.
 * The screen copies nothing of LAN Mode's state; it holds a runner for each row, one for the room,
 * and a revision number. Callbacks that may come late and touch the screen hold a weak pointer to
 * `self_`, which no longer locks once the screen is gone.
 */
#include "ui/nearby/NearbyScreen.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/services/household/LanMode.hpp"
#include "content/text/Localization.hpp"
#include "core/time/Date.hpp"
#include "friends/records/Friend.hpp"
#include "nearby/rooms/NearbyRoom.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/nearby/NearbySurroundings.hpp"
#include "ui/social/FriendsOutcomes.hpp"

#include <QByteArray>

#include <algorithm>
#include <set>

namespace kobble::ui {

using content::L;

std::string peerKeyText(const std::string& key) {
    // The size is passed because a raw key may hold zero bytes, at which a plain C string would
    // end. The three bytes 1, 2, 3 become "AQID".
    return QByteArray(key.data(), static_cast<qsizetype>(key.size())).toBase64().toStdString();
}

NearbySurroundings::~NearbySurroundings() = default;

NearbyScreen::NearbyScreen(const app::Doors& doors, NearbySurroundings& surroundings, QObject* parent)
    : QObject(parent), online_(doors.online), time_(doors.clock), surroundings_(surroundings),
      self_(std::make_shared<NearbyScreen*>(this)) {}

// The clock is kept as well as given to `room_`, since the rows' runners are made later, in
// runnerOf().
NearbyScreen::NearbyScreen(const app::Doors& doors, NearbySurroundings& surroundings, OutcomeFeedback::Clock clock,
                           QObject* parent)
    : QObject(parent), online_(doors.online), time_(doors.clock), surroundings_(surroundings), clock_(clock),
      room_(clock), self_(std::make_shared<NearbyScreen*>(this)) {}

NearbyScreen::~NearbyScreen() = default;

void NearbyScreen::refresh() {
    std::set<std::string> here;
    for (const auto& peer : surroundings_.lanMode().nearbyPeers()) here.insert(peerKeyText(peer.key));
    // A row that leaves its list and comes back starts with no outcome.
    for (auto entry = peerRunners_.begin(); entry != peerRunners_.end();) {
        if (here.contains(entry->first)) {
            ++entry;
            continue;
        }
        // The page may still be using the runner, so its deletion waits for the event loop. It has
        // to be released first, or erasing the entry would delete it at once.
        entry->second.release()->deleteLater();
        entry = peerRunners_.erase(entry);
    }
    // Told only after the runners are dropped, so that a page reading again on the signal can't
    // pick up one that is about to go.
    changedNow();
}

void NearbyScreen::changedNow() {
    // The number goes up before the signal, so that whoever reads it on changed() sees the new
    // one.
    ++revision_;
    Q_EMIT changed();
}

QString NearbyScreen::switchTo(bool on) {
    if (!on) {
        surroundings_.lanMode().stopNearby();
        changedNow();
        return {};
    }
    // startNow() doesn't check the age itself, so after "askAge" it is to be called only once the
    // age has been settled.
    if (!online_.oldEnough()) return QStringLiteral("askAge");
    startNow();
    return {};
}

void NearbyScreen::startNow() {
    // The switch follows the service: it turns on only once LAN Mode has started.
    surroundings_.lanMode().startNearby([alive = std::weak_ptr(self_)](std::optional<std::string>) {
        // The answer may come after the screen is gone. The text it brings isn't read here; the
        // page reads the status from LAN Mode again.
        if (const auto screen = alive.lock()) (*screen)->changedNow();
    });
}

std::optional<app::NearbyPeer> NearbyScreen::peerOf(const QString& key) const {
    const std::string wanted = stdUtf8(key);
    // Searched anew each time, because a peer can leave between the drawing of the row and the
    // press; the callers then do nothing for that peer.
    for (auto& peer : surroundings_.lanMode().nearbyPeers())
        if (peerKeyText(peer.key) == wanted) return peer;
    return std::nullopt;
}

OutcomeRunner& NearbyScreen::runnerOf(const std::string& key) {
    // A key seen for the first time gets an empty entry here, which the next lines fill, even if
    // no such peer is listed. The next refresh() drops it again if the peer isn't there. The map
    // owns the runner although it has a parent: a runner deleted through the map takes itself off
    // the parent's list, so it isn't deleted twice.
    auto& runner = peerRunners_[key];
    // Parented, so that QML, which reads it, never takes it for its own to collect.
    if (!runner) runner = clock_ ? std::make_unique<OutcomeRunner>(*clock_, this) : std::make_unique<OutcomeRunner>(this);
    return *runner;
}

OutcomeRunner* NearbyScreen::peerRunner(const QString& key) { return &runnerOf(stdUtf8(key)); }

void NearbyScreen::send(const QString& key, const char* source, app::NearbySaid said) {
    // The peer is copied into the run, so the delivery doesn't depend on the list staying as it
    // is.
    const auto peer = peerOf(key);
    if (!peer) return;
    (void)runnerOf(stdUtf8(key)).feedback().run(source, [this, peer = *peer, said = std::move(said)](OutcomeFeedback::Done done) {
        surroundings_.lanMode().deliverNearby(said, peer, [this, alive = std::weak_ptr(self_), done = std::move(done)](app::FriendsOutcome outcome) {
            // A refusal also shows in the section's status line; a success clears it in the service.
            if (alive.lock() && outcome.kind != app::FriendsOutcome::Kind::success) {
                surroundings_.lanMode().setNearbyStatus(outcome.detail);
                changedNow();
            }
            // Called whether or not the screen is still there, so that the run gets its end.
            done(social::actionOutcome(outcome));
        });
    });
}

void NearbyScreen::wave(const QString& key) { send(key, "wave", {.kind = app::NearbySaid::Kind::wave}); }
void NearbyScreen::treat(const QString& key) { send(key, "treat", {.kind = app::NearbySaid::Kind::treat}); }

void NearbyScreen::preset(const QString& key, const QString& preset) {
    // An id that names no preset has no label, and nothing is sent for it. The id itself travels,
    // not its words; said() looks those up when the message is shown.
    if (nearbytexts::presetLabel(stdUtf8(preset)).empty()) return;
    send(key, "preset", {.kind = app::NearbySaid::Kind::preset, .text = stdUtf8(preset)});
}

void NearbyScreen::invite(const QString& key) {
    const auto peer = peerOf(key);
    if (!peer) return;
    (void)runnerOf(stdUtf8(key)).feedback().run("invite", [this, peer = *peer](OutcomeFeedback::Done done) {
        // This callback holds only `done` and nothing of the screen, so it needs no weak pointer,
        // unlike the one in send().
        surroundings_.lanMode().inviteNearby(peer, [done = std::move(done)](app::FriendsOutcome outcome) {
            done(social::actionOutcome(outcome));
        });
    });
}

void NearbyScreen::notesOf(const QString& key) {
    const auto peer = peerOf(key);
    if (!peer || !peer->isFriend) return;
    // Friends' keys are kept as base64 text, so the raw key is turned into the same form before
    // the two are compared.
    const std::string keyText = peerKeyText(peer->key);
    for (const auto& friendHome : online_.friends()) {
        if (friendHome.status == friends::Friend::Status::accepted && friendHome.publicKey == keyText)
            return surroundings_.openNotes(friendHome.id);
    }
}

void NearbyScreen::block(const QString& key) {
    if (const auto peer = peerOf(key)) surroundings_.lanMode().blockNearby(*peer);
    changedNow();
}

void NearbyScreen::openNote(const QString& note) {
    if (const auto id = core::Uuid::parse(stdUtf8(note))) surroundings_.lanMode().openNearbyNote(*id);
    changedNow();
}

void NearbyScreen::makeRoom() {
    // When no code could be made, no room is joined and the page just reads again.
    if (const auto code = nearby::NearbyRoom::newCode()) surroundings_.lanMode().joinNearbyRoom(*code);
    changedNow();
}

void NearbyScreen::join(const QString& typed) {
    // Asked as typed: the service refuses a code that is none, in the status line.
    surroundings_.lanMode().joinNearbyRoom(stdUtf8(typed));
    changedNow();
}

bool NearbyScreen::canJoin(const QString& typed) const { return nearby::NearbyRoom::normalize(stdUtf8(typed)).has_value(); }

void NearbyScreen::copyCode() {
    // Only the code is taken along into the run, which therefore doesn't need the room to stay
    // open.
    const auto room = surroundings_.lanMode().nearbyRoom();
    if (!room) return;
    (void)room_.feedback().run("copy", [this, code = room->code](OutcomeFeedback::Done done) {
        if (surroundings_.copy(code)) return done(ActionOutcome::success(L("Code copied")));
        done(ActionOutcome::failure(L("Not copied"), L("The clipboard didn't take it.")));
    });
}

void NearbyScreen::leave() {
    surroundings_.lanMode().leaveNearbyRoom();
    changedNow();
}

} // namespace kobble::ui
