/*
 * Answers for note windows by note id: each call looks the note up again in LAN Mode, so a note
 * that has gone turns into a "gone" page or an action that does nothing. Waves, treats, presets
 * and replies run through the window's own runner, which gets the service's outcome as feedback. A
 * reply takes one of two routes: the friends' conversation when the sender matches an accepted
 * friend, else a direct delivery to the nearby peer. Replies can arrive after the model is
 * destroyed, so callbacks check a weak copy of self_ before using it.
 */
#include "ui/nearby/NoteWindowModel.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/services/household/LanMode.hpp"
#include "app/services/household/NearbyNoteWindow.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/time/Date.hpp"
#include "friends/records/Friend.hpp"
#include "nearby/text/NearbyText.hpp"
#include "render/look/PetLook.hpp"
#include "ui/kit/Components.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/nearby/NearbyScreen.hpp"
#include "ui/nearby/NearbySurroundings.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/social/FriendsOutcomes.hpp"

#include <algorithm>

namespace kobble::ui {

using content::L;
using Kind = app::NearbySaid::Kind;


// Keeps references to the time and the network from the doors, so both must outlive the model.
// self_ is the one lasting owner of its token, so weak copies expire with the model.
NoteWindowModel::NoteWindowModel(const app::Doors& doors, NearbySurroundings& surroundings,
                                 std::optional<OutcomeFeedback::Clock> clock, QObject* parent)
    : QObject(parent), online_(doors.online), time_(doors.clock), surroundings_(surroundings), clock_(std::move(clock)),
      self_(std::make_shared<NoteWindowModel*>(this)) {}

NoteWindowModel::~NoteWindowModel() = default;

// QML cannot tell when the result of note() changes, as it is a plain call. A binding that also
// reads revision is evaluated again when this raises it.
void NoteWindowModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

OutcomeRunner* NoteWindowModel::runner() const {
    // Without a parent, the window's QML owns it.
    return clock_ ? new OutcomeRunner(*clock_) : new OutcomeRunner();
}

// Returns a copy, so callers may go on using the note after LAN Mode drops it. An id that does not
// parse is treated like a note that is gone.
std::optional<app::NearbyNote> NoteWindowModel::noteOf(const QString& id) const {
    const auto wanted = core::Uuid::parse(stdUtf8(id));
    if (!wanted) return std::nullopt;
    const auto notes = surroundings_.lanMode().nearbyNotes();
    const auto found = std::ranges::find(notes, *wanted, &app::NearbyNote::id);
    if (found == notes.end()) return std::nullopt;
    return *found;
}

std::optional<friends::Friend> NoteWindowModel::friendOf(const app::NearbyNote& note) const {
    if (!note.from.isFriend) return std::nullopt;
    const std::string key = peerKeyText(note.from.key);
    // Both conditions are needed: a friend request that is not yet accepted can carry the same
    // key, but has no conversation to open.
    for (auto& friendHome : online_.friends())
        if (friendHome.status == friends::Friend::Status::accepted && friendHome.publicKey == key) return friendHome;
    return std::nullopt;
}

// A missing note yields "gone" alone, so the page must test it before reading other fields.
// "isFriend" is the mark on the note while "conversation" needs a matching accepted friend, so the
// first can be true with the second false. "peer" has the {key, name} shape that reportNearbyPeer
// takes.
QVariantMap NoteWindowModel::note(const QString& id) const {
    const auto note = noteOf(id);
    if (!note) return {{"gone", true}};
    const auto peers = surroundings_.lanMode().nearbyPeers();
    // Presence goes by key, since two peers may share a name.
    const bool present = std::ranges::any_of(peers, [&](const auto& peer) { return peer.key == note->from.key; });
    const bool invite = note->said.kind == Kind::invite;
    return {{"gone", false},
            {"name", qUtf8(note->from.name)},
            {"from", qUtf8(note->from.isFriend ? L("A friend on this network") : L("From your room"))},
            {"age", qUtf8(relativeAge(note->at, time_.now()))},
            {"text", qUtf8(nearbytexts::said(note->said))},
            {"gesture", nearbytexts::isGesture(note->said)},
            {"invite", invite},
            {"isFriend", note->from.isFriend},
            {"present", present},
            {"conversation", friendOf(*note).has_value()},
            {"canBefriend", online_.online()},
            {"portrait", nearbytexts::portrait(surroundings_.look(note->from.pet))},
            {"presets", nearbytexts::presets()},
            {"peer", QVariantMap{{"name", qUtf8(note->from.name)}, {"key", qUtf8(peerKeyText(note->from.key))}}}};
}

QString NoteWindowModel::cut(const QString& draft) const { return nearbytexts::cutDraft(draft); }

bool NoteWindowModel::canSend(const QString& draft) const { return !nearbytexts::isBlank(draft); }

// Does nothing without a runner or once the note is gone. The recipient is copied out of the note
// before the run, so the delivery no longer depends on LAN Mode keeping that note.
void NoteWindowModel::deliver(OutcomeRunner* runner, const QString& id, const char* source, app::NearbySaid said) {
    const auto note = noteOf(id);
    if (!runner || !note) return;
    const app::NearbyPeer to{.key = note->from.key, .name = note->from.name, .pet = note->from.pet, .isFriend = note->from.isFriend};
    (void)runner->feedback().run(source, [this, to, said = std::move(said)](OutcomeFeedback::Done done) {
        // The model is touched only while the token is alive, but `done` is called either way, so
        // the runner is always told the outcome.
        surroundings_.lanMode().deliverNearby(said, to, [this, alive = std::weak_ptr(self_), done = std::move(done)](app::FriendsOutcome outcome) {
            // A refusal also goes to LAN Mode's status line; a success clears it in the service.
            if (alive.lock() && outcome.kind != app::FriendsOutcome::Kind::success) surroundings_.lanMode().setNearbyStatus(outcome.detail);
            done(social::actionOutcome(outcome));
        });
    });
}

void NoteWindowModel::wave(OutcomeRunner* runner, const QString& id) { deliver(runner, id, "wave", {.kind = Kind::wave}); }

void NoteWindowModel::treat(OutcomeRunner* runner, const QString& id) { deliver(runner, id, "treat", {.kind = Kind::treat}); }

void NoteWindowModel::preset(OutcomeRunner* runner, const QString& id, const QString& preset) {
    // An id without words is unknown and is dropped. What is sent is the id, not the label.
    if (nearbytexts::presetLabel(stdUtf8(preset)).empty()) return;
    deliver(runner, id, "preset", {.kind = Kind::preset, .text = stdUtf8(preset)});
}

// A blank draft is ignored, while a refused one runs through the runner just to show its reason. A
// friend's reply passes the typed text to sendNote; any other sender is sent the text that the
// note check returned.
void NoteWindowModel::reply(OutcomeRunner* runner, const QString& id, const QString& draft) {
    const auto note = noteOf(id);
    if (!runner || !note || nearbytexts::isBlank(draft)) return;
    const std::string text = stdUtf8(draft);
    // A text the note check refuses is never sent, neither as it is nor cleaned.
    if (!nearby::NearbyText::note(text)) {
        (void)runner->feedback().run("reply", [](OutcomeFeedback::Done done) {
            done(ActionOutcome::failure(L("Not sent"), L("Notes are up to 140 characters, without links, emails or phone numbers.")));
        });
        return;
    }
    const auto friendHome = friendOf(*note);
    if (!friendHome) return deliver(runner, id, "reply", {.kind = Kind::note, .text = *nearby::NearbyText::note(text)});
    (void)runner->feedback().run("reply", [this, id, text, friendID = friendHome->id](OutcomeFeedback::Done done) {
        surroundings_.lanMode().sendNote(text, friendID, [this, id, alive = std::weak_ptr(self_), done = std::move(done)](app::FriendsOutcome outcome) {
            // Emitted on success only, so a draft that failed to send stays in the field.
            if (alive.lock() && outcome.kind == app::FriendsOutcome::Kind::success) Q_EMIT replied(id);
            done(social::actionOutcome(outcome));
        });
    });
}

void NoteWindowModel::notNow() { surroundings_.closeNoteWindow(); }

// In an invite the message text is the invitation code, so other kinds are turned away. The note
// is a copy and stays usable after its window closes.
void NoteWindowModel::befriend(const QString& id) {
    const auto note = noteOf(id);
    if (!note || note->said.kind != Kind::invite) return;
    surroundings_.closeNoteWindow();
    surroundings_.takeInvite(note->said.text, note->from.name);
}

void NoteWindowModel::block(const QString& id) {
    const auto note = noteOf(id);
    if (!note) return;
    surroundings_.lanMode().blockNearby({.key = note->from.key, .name = note->from.name, .pet = note->from.pet, .isFriend = note->from.isFriend});
    surroundings_.closeNoteWindow();
}

void NoteWindowModel::seeConversation(const QString& id) {
    const auto note = noteOf(id);
    if (!note) return;
    // A sender without a matching accepted friend has no conversation, and the click does nothing.
    if (const auto friendHome = friendOf(*note)) surroundings_.openNotes(friendHome->id);
}

// The handler keeps a reference to the router, which must outlive it. The window is given the
// note's id as text and not its content.
void NoteWindowModel::registerOpener(app::WindowDoor& door, WindowRouter& router) {
    door.on<app::windows::NearbyNote>([&router](const app::windows::NearbyNote& request) {
        // A new note always gets a window of its own: the previous draft and outcome go.
        router.close(std::string(window));
        router.presentFixed(window, {{"note", qUtf8(request.note.text())}});
    });
}

} // namespace kobble::ui
