/*
 * Runs the Notes app's open conversation: which friend it is, sending a draft, and trying failed
 * notes again. The open friend is kept in the router's state, and refresh() compares it with
 * sendFor_ to notice a switch and replace the runners, so one conversation's outcome never shows
 * in another. Sends and retries go through a runner to LAN Mode, whose reply raises the revision
 * for QML and then reports the outcome.
 */
#include "ui/nearby/NotesScreen.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/services/household/LanMode.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/ClockTexts.hpp"
#include "core/time/Date.hpp"
#include "friends/records/Friend.hpp"
#include "persistence/stores/NoteRecord.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/nearby/NearbyTexts.hpp"
#include "ui/nearby/NearbySurroundings.hpp"
#include "ui/social/FriendsOutcomes.hpp"

#include <algorithm>

namespace kobble::ui {


// newRunner() reads clock_, so the header must keep clock_ declared before send_.
NotesScreen::NotesScreen(const app::Doors& doors, NearbySurroundings& surroundings, QObject* parent)
    : QObject(parent), online_(doors.online), time_(doors.clock), surroundings_(surroundings), send_(newRunner()),
      self_(std::make_shared<NotesScreen*>(this)) {}

NotesScreen::NotesScreen(const app::Doors& doors, NearbySurroundings& surroundings, OutcomeFeedback::Clock clock,
                         QObject* parent)
    : QObject(parent), online_(doors.online), time_(doors.clock), surroundings_(surroundings), clock_(clock),
      send_(newRunner()), self_(std::make_shared<NotesScreen*>(this)) {}

NotesScreen::~NotesScreen() = default;

std::unique_ptr<OutcomeRunner> NotesScreen::newRunner() {
    // Parented, so that QML, which reads it, never takes it for its own to collect.
    return clock_ ? std::make_unique<OutcomeRunner>(*clock_, this) : std::make_unique<OutcomeRunner>(this);
}

// Going from one friend to another, or back to the list, replaces the runners; a refresh on the
// same friend keeps them and their outcomes.
void NotesScreen::refresh() {
    // A conversation opened afresh starts with no outcome.
    if (surroundings_.openFriend() != sendFor_) {
        sendFor_ = surroundings_.openFriend();
        // deleteLater waits for the event loop, so a runner still in use further up the call stack
        // is not destroyed under it. release() comes first so that unique_ptr does not delete it
        // as well.
        send_.release()->deleteLater();
        send_ = newRunner();
        for (auto& [note, runner] : retries_) runner.release()->deleteLater();
        retries_.clear();
    }
    changedNow();
}

void NotesScreen::changedNow() {
    ++revision_;
    Q_EMIT changed();
}

// Nothing when no conversation is open, or when its friend is no longer in the list.
std::optional<friends::Friend> NotesScreen::openFriend() const {
    const auto id = surroundings_.openFriend();
    if (!id) return std::nullopt;
    for (auto& friendHome : online_.friends())
        if (friendHome.id == *id) return friendHome;
    return std::nullopt;
}

// The friend is set before the app opens, so that it opens on the conversation. A further refresh
// for the same friend only raises the revision.
void NotesScreen::open(const QString& friendID) {
    surroundings_.setOpenFriend(stdUtf8(friendID));
    surroundings_.openNotes();
    refresh();
}

void NotesScreen::back() {
    surroundings_.setOpenFriend(std::nullopt);
    refresh();
}

void NotesScreen::openNearby() { surroundings_.openNearby(); }

void NotesScreen::markRead(const QString& friendID) { surroundings_.lanMode().markThreadRead(stdUtf8(friendID)); }

QString NotesScreen::cut(const QString& draft) const { return nearbytexts::cutDraft(draft); }

bool NotesScreen::canSend(const QString& draft) const { return !nearbytexts::isBlank(draft); }

// Counts graphemes, not code units: an "e" followed by a combining accent is 1, though
// QString::size() gives 2.
int NotesScreen::count(const QString& draft) const { return static_cast<int>(core::graphemeCount(stdUtf8(draft))); }

void NotesScreen::sendNote(const QString& draft) {
    const auto friendHome = openFriend();
    // Without a peer for this friend in LAN Mode nothing is started, and no outcome appears.
    if (!friendHome || nearbytexts::isBlank(draft) || !surroundings_.lanMode().notePeer(friendHome->id)) return;
    (void)send_->feedback().run("send", [this, text = stdUtf8(draft), friendID = friendHome->id](OutcomeFeedback::Done done) {
        // Text and friend were captured at the start, so switching conversations does not redirect
        // the note. The screen is reached only through the token, as it may be gone by now.
        surroundings_.lanMode().sendNote(text, friendID, [alive = std::weak_ptr(self_), done = std::move(done)](app::FriendsOutcome outcome) {
            if (const auto screen = alive.lock(); screen && outcome.kind == app::FriendsOutcome::Kind::success) {
                Q_EMIT (*screen)->sent();
                (*screen)->changedNow();
            }
            done(social::actionOutcome(outcome));
        });
    });
}

// Each note has its own runner, made on first request and returned again until the conversation
// changes. The map owns it.
OutcomeRunner* NotesScreen::retryRunner(const QString& note) {
    auto& runner = retries_[stdUtf8(note)];
    if (!runner) runner = newRunner();
    return runner.get();
}

// Checks come before retryRunner(), so a malformed id leaves no entry in the map. Unlike
// sendNote(), the page is redrawn on failure too.
void NotesScreen::resend(const QString& note) {
    const auto friendHome = openFriend();
    const auto id = core::Uuid::parse(stdUtf8(note));
    if (!friendHome || !id) return;
    (void)retryRunner(note)->feedback().run(std::nullopt, [this, id = *id, friendID = friendHome->id](OutcomeFeedback::Done done) {
        surroundings_.lanMode().resendNote(id, friendID, [alive = std::weak_ptr(self_), done = std::move(done)](app::FriendsOutcome outcome) {
            if (const auto screen = alive.lock()) (*screen)->changedNow();
            done(social::actionOutcome(outcome));
        });
    });
}

// Compares calendar days, not elapsed time: a note from 23:50 read at 00:10 is "Yesterday" after
// only 20 minutes. If the day before cannot be worked out, or the date lies on a later day, the
// month and day are shown, without a year.
std::string NotesScreen::stamp(core::Date at, core::Date now, const core::Calendar& calendar) {
    const core::Date day = calendar.startOfDay(at);
    const core::Date today = calendar.startOfDay(now);
    if (day == today) return core::ClockTexts{.calendar = calendar}.time(at);
    if (const auto yesterday = calendar.addingDays(today, -1); yesterday && day == calendar.startOfDay(*yesterday))
        return content::L("Yesterday");
    return core::ClockTexts{.calendar = calendar}.withSkeleton(at, "MMMd");
}

} // namespace kobble::ui
