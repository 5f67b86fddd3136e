/*
 * Turns what the user does on the Friends page into calls on the friends service and brings the
 * answers back as view state. Reads go to the service anew rather than to a stored friends list,
 * and a raised revision tells QML to read again. Operations with an outcome to show run through a
 * runner, either one of the three for the page or one per friend. Joining, leaving, the sync and
 * the security code instead answer through a wrapper that drops replies meant for an earlier page.
 * Showing the page moves the page number on, which is what makes those replies stale.
 */
#include "ui/friends/FriendsScreen.hpp"

#include "app/doors/OnlineState.hpp"
#include "app/services/household/Friends.hpp"
#include "content/text/Localization.hpp"
#include "ui/friends/FriendsAppsSurroundings.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/social/FriendsOutcomes.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

// A friends operation as a runner's work: its outcome, converted, is the run's result.
template <class Call>
OutcomeFeedback::Work friendsWork(Call call) {
    // Bridges two callback types: the service answers with its own outcome, and the runner's
    // `done` receives it converted.
    return [call = std::move(call)](OutcomeFeedback::Done done) {
        call([done = std::move(done)](app::FriendsOutcome outcome) { done(social::actionOutcome(outcome)); });
    };
}

} // namespace

FriendsScreen::FriendsScreen(const WindowHousehold& household, const app::OnlineState& online,
                             FriendsAppsSurroundings& surroundings, QObject* parent)
    : QObject(parent), household_(household), online_(online), surroundings_(surroundings), self_(std::make_shared<FriendsScreen*>(this)) {}

FriendsScreen::FriendsScreen(const WindowHousehold& household, const app::OnlineState& online,
                             FriendsAppsSurroundings& surroundings, OutcomeFeedback::Clock clock, QObject* parent)
    : QObject(parent), household_(household), online_(online), surroundings_(surroundings), clock_(clock), invite_(clock), accept_(clock), block_(clock),
      self_(std::make_shared<FriendsScreen*>(this)) {}

FriendsScreen::~FriendsScreen() = default;

// Takes the page number at the time of the call. If a join starts on page 4 and `shown()` moves to
// page 5, its answer finds 4 against 5 and is dropped. The weak pointer is checked first, since
// the number can only be read from a living screen.
template <class Answer>
auto FriendsScreen::forThisPage(Answer answer) {
    return [alive = std::weak_ptr<FriendsScreen*>(self_), page = page_, answer = std::move(answer)](auto&&... values) mutable {
        const auto screen = alive.lock();
        if (!screen || (*screen)->page_ != page) return;
        answer(std::forward<decltype(values)>(values)...);
    };
}

void FriendsScreen::refresh() { changedNow(); }

void FriendsScreen::changedNow() {
    ++revision_;
    Q_EMIT changed();
}

// An unchanged value sends no signal, so a text field bound both ways does not keep setting itself
// off.
void FriendsScreen::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    changedNow();
}

void FriendsScreen::setSearch(const QString& search) {
    if (search == search_) return;
    search_ = search;
    changedNow();
}

void FriendsScreen::setAskingAge(bool asking) {
    if (asking == askingAge_) return;
    askingAge_ = asking;
    changedNow();
}

void FriendsScreen::setConfirmLeave(bool asking) {
    if (asking == confirmLeave_) return;
    confirmLeave_ = asking;
    changedNow();
}

bool FriendsScreen::joined() const { return online_.joined(); }

// Gives a copy, as the list searched is local to this call. An id no longer listed gives none.
std::optional<friends::Friend> FriendsScreen::listed(const std::string& id) const {
    const std::vector<friends::Friend> all = surroundings_.friends().friendsList();
    const auto found = std::ranges::find(all, id, &friends::Friend::id);
    if (found == all.end()) return std::nullopt;
    return *found;
}

void FriendsScreen::shown() {
    // Moved on before the sync below is wrapped, so that the sync's answer belongs to the new page
    // while older ones are dropped.
    ++page_;
    name_.clear();
    search_.clear();
    // The busy flags must be cleared here: the answers that would have cleared them no longer
    // arrive, and a set flag turns away the next join or leave.
    joining_ = askingAge_ = confirmLeave_ = leaving_ = false;
    joinMessage_.reset();
    leaveMessage_.reset();
    reportTarget_.reset();
    blockTarget_.reset();
    security_.reset();
    peeking_.clear();
    // The runners stay, as the rows of the new page may have read them already; their outcomes go.
    invite_.close();
    accept_.close();
    block_.close();
    for (auto& [id, runner] : rowRunners_) runner->close();
    changedNow();
    surroundings_.sync(forThisPage([this] { changedNow(); }));
}

void FriendsScreen::join() {
    if (online_.oldEnough()) return joinNow();
    setAskingAge(true);
}

// Reached straight from the join button or once the age question is answered, so it also takes the
// question down.
void FriendsScreen::joinNow() {
    askingAge_ = false;
    // A join is already on its way; only the closed question needs showing.
    if (joining_) return changedNow();
    joining_ = true;
    joinMessage_.reset();
    changedNow();
    surroundings_.friends().joinFriends(stdUtf8(name_), forThisPage([this](std::optional<std::string> refusal) {
        // No refusal means the join went through, which leaves no message.
        joinMessage_ = std::move(refusal);
        joining_ = false;
        changedNow();
    }));
}

void FriendsScreen::notNow() {
    surroundings_.friends().dismissInvite();
    // An outcome from accepting the dismissed invitation would otherwise stay on the page.
    accept_.close();
    changedNow();
}

void FriendsScreen::acceptInvite() {
    // The code is copied into the work, so the run accepts the invitation that was waiting at the
    // click, even if another takes its place.
    const auto waiting = surroundings_.friends().pendingInvite();
    if (!waiting || !joined()) return;
    (void)accept_.feedback().run(std::nullopt, friendsWork([this, code = waiting->code](app::Friends::Outcome done) {
        surroundings_.friends().acceptInvite(code, std::move(done));
    }));
}

void FriendsScreen::createInvite() {
    if (!online_.online()) return;
    (void)invite_.feedback().run(std::nullopt, friendsWork([this](app::Friends::Outcome done) {
        surroundings_.friends().createInvite(std::move(done));
    }));
}

void FriendsScreen::leave() {
    confirmLeave_ = false;
    // The signal goes out even when nothing is left to do, because the confirmation was just taken
    // down.
    if (leaving_ || !joined()) return changedNow();
    leaving_ = true;
    changedNow();
    surroundings_.friends().leaveFriends(forThisPage([this](std::optional<std::string> refusal) {
        // Unlike joining, success has a message of its own, so one is set either way.
        leaveMessage_ = refusal ? std::move(refusal) : content::L("Your Friends data was deleted.");
        leaving_ = false;
        changedNow();
    }));
}

OutcomeRunner& FriendsScreen::runnerOf(const std::string& friendID) {
    // The lookup adds an empty entry for a new friend, filled just below. Entries are not removed
    // while the screen lives, so a runner QML holds stays valid.
    auto& runner = rowRunners_[friendID];
    // Parented, so that QML, which reads it, never takes it for its own to collect.
    if (!runner) runner = clock_ ? std::make_unique<OutcomeRunner>(*clock_, this) : std::make_unique<OutcomeRunner>(this);
    return *runner;
}

OutcomeRunner* FriendsScreen::rowRunner(const QString& friendID) { return &runnerOf(stdUtf8(friendID)); }

void FriendsScreen::confirmFriend(const QString& friendID) {
    const std::string id = stdUtf8(friendID);
    (void)runnerOf(id).feedback().run("confirm", friendsWork([this, id](app::Friends::Outcome done) {
        surroundings_.friends().confirmFriend(id, std::move(done));
    }));
}

void FriendsScreen::checkAgain(const QString& friendID) {
    (void)runnerOf(stdUtf8(friendID)).feedback().run("check", [this](OutcomeFeedback::Done done) {
        // The rows are told to read again before the status is looked at, so they refresh even
        // when the sync failed.
        surroundings_.sync(forThisPage([this, done = std::move(done)] {
            changedNow();
            if (const auto status = surroundings_.friends().friendsStatus())
                return done(ActionOutcome::failure(content::L("Not checked"), *status, true));
            done(ActionOutcome::success(content::L("Checked")));
        }));
    });
}

void FriendsScreen::togglePeek(const QString& friendID) {
    const std::string id = stdUtf8(friendID);
    // Erasing gives 0 when the id was not there, and only then is it added, so each call flips the
    // row.
    if (!peeking_.erase(id)) peeking_.insert(id);
    changedNow();
}

// The friend is captured by value, so the operation has its record even if the row leaves the list
// meanwhile.
void FriendsScreen::rowOutcome(const friends::Friend& friendHome, const char* source,
                               void (app::Friends::*operation)(const friends::Friend&, app::Friends::Outcome)) {
    (void)runnerOf(friendHome.id).feedback().run(source, friendsWork([this, friendHome, operation](app::Friends::Outcome done) {
        (surroundings_.friends().*operation)(friendHome, std::move(done));
    }));
}

void FriendsScreen::compareSecurity(const std::string& friendID) {
    surroundings_.friends().securityCode(friendID, forThisPage([this, friendID](std::optional<std::string> code) {
        // An answer without a code is kept as well, so the page can tell it from no comparison
        // asked for.
        security_ = Security{friendID, std::move(code)};
        changedNow();
    }));
}

void FriendsScreen::menu(const QString& friendID, const QString& key) {
    const auto friendHome = listed(stdUtf8(friendID));
    if (!friendHome) return;
    // The menu is worked out again from the current record, so an entry that no longer applies
    // does nothing: "notes" for a friend still pending stops here.
    const std::vector<std::string> offered = friendsapp::menuKeys(*friendHome);
    const std::string chosen = stdUtf8(key);
    if (std::ranges::find(offered, chosen) == offered.end()) return;
    if (chosen == "notes") return surroundings_.openNotes(friendHome->id);
    if (chosen == "delivery") return surroundings_.openDesk(friendHome->id);
    if (chosen == "security") return compareSecurity(friendHome->id);
    if (chosen == "remove") return rowOutcome(*friendHome, "remove", &app::Friends::removeFriend);
    // Blocking and reporting only note the friend here, since each has a question or sheet to go
    // through first. The check above leaves "report" as the one key for the else.
    if (chosen == "block") blockTarget_ = friendHome->id;
    else reportTarget_ = friendHome->id;
    changedNow();
}

void FriendsScreen::blockAsked() {
    // Looked up before the target is cleared, and again from the list, as the friend may have gone
    // while the question was open.
    const auto friendHome = blockTarget_ ? listed(*blockTarget_) : std::nullopt;
    blockTarget_.reset();
    changedNow();
    if (!friendHome) return;
    (void)block_.feedback().run("block", friendsWork([this, friendHome = *friendHome](app::Friends::Outcome done) {
        surroundings_.friends().blockFriend(friendHome, std::move(done));
    }));
}

// Takes the question down without blocking anyone.
void FriendsScreen::closeBlock() {
    blockTarget_.reset();
    changedNow();
}

// The screen holds only whose report sheet is open, so closing it is just forgetting that id.
void FriendsScreen::closeReport() {
    reportTarget_.reset();
    changedNow();
}

void FriendsScreen::closeSecurity() {
    security_.reset();
    changedNow();
}

} // namespace kobble::ui

#include "moc_FriendsScreen.cpp"
