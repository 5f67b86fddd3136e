/*
 * Keeps the user's choice of pet and friend and passes the visit actions to the friends service. A
 * pick changes only the selection and the revision, which makes the bindings read the page again.
 * Sending and the guest actions each run through an `OutcomeRunner`, which receives the service's
 * answer as an outcome. There is one runner for sending and one for each guest's visit id, so the
 * cards report separately.
 */
#include "ui/visits/VisitsScreen.hpp"

#include "app/services/household/Friends.hpp"
#include "brain/pets/Pet.hpp"
#include "friends/records/Visit.hpp"
#include "content/text/Localization.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/social/FriendsOutcomes.hpp"
#include "ui/friends/FriendsAppsSurroundings.hpp"

#include <algorithm>

namespace kobble::ui {

using content::L;

// `self_` exists for callbacks that may outlive the screen: they hold it weakly, and it expires
// when the screen is destroyed. `clock_` stays empty here, so guest runners are made without one.
VisitsScreen::VisitsScreen(const WindowHousehold& household, const app::OnlineState& online,
                           FriendsAppsSurroundings& surroundings, QObject* parent)
    : QObject(parent), household_(household), online_(online), surroundings_(surroundings), self_(std::make_shared<VisitsScreen*>(this)) {}

// The clock is also stored because guest runners are made later, on first use, and have to run on
// the same one as `send_`.
VisitsScreen::VisitsScreen(const WindowHousehold& household, const app::OnlineState& online,
                           FriendsAppsSurroundings& surroundings, OutcomeFeedback::Clock clock, QObject* parent)
    : QObject(parent), household_(household), online_(online), surroundings_(surroundings), clock_(clock), send_(clock), self_(std::make_shared<VisitsScreen*>(this)) {}

VisitsScreen::~VisitsScreen() = default;

void VisitsScreen::refresh() { changedNow(); }

// The count goes up before the signal, so bindings that run during the emit already read the new
// revision.
void VisitsScreen::changedNow() {
    ++revision_;
    Q_EMIT changed();
}

// Each showing is a new page: nothing chosen, and no outcome of an earlier send left over.
void VisitsScreen::shown() {
    selectedPet_.reset();
    selectedFriend_.reset();
    // A send still under way keeps its runner open, so showing the page again does not lose its
    // outcome.
    if (!send_.working()) send_.close();
    // Takes the first free pet in the household's order; with none free, no pet is chosen.
    for (const auto& pet : surroundings_.zida()) {
        if (free(pet)) {
            selectedPet_ = pet.id;
            break;
        }
    }
    // Draws at once with the friends already known; the refresh below draws again when it answers.
    changedNow();
    surroundings_.friends().refreshFriends([alive = std::weak_ptr(self_)] {
        if (const auto screen = alive.lock()) (*screen)->changedNow();
    });
}

// Text that is not a UUID leaves the earlier choice in place.
void VisitsScreen::pickPet(const QString& pet) {
    if (const auto id = core::Uuid::parse(stdUtf8(pet))) selectedPet_ = *id;
    changedNow();
}

// Stored unchecked: `chosenFriend` compares it with the accepted friends each time it is read.
void VisitsScreen::pickFriend(const QString& friendID) {
    selectedFriend_ = stdUtf8(friendID);
    changedNow();
}

void VisitsScreen::sendVisit() {
    // Both choices are copied before the run, so a pick made while the send is working does not
    // redirect it. A missing choice is reported through the same runner as the service's own
    // failures.
    const auto to = chosenFriend();
    const auto pet = selectedPet_;
    (void)send_.feedback().run(std::nullopt, [this, to, pet](OutcomeFeedback::Done done) {
        if (!pet || !to) return done(ActionOutcome::failure(L("Not sent"), L("Pick a pet and a friend first.")));
        surroundings_.friends().sendVisit(*pet, *to, [done = std::move(done)](app::FriendsOutcome outcome) {
            done(social::actionOutcome(outcome));
        });
    });
}

OutcomeRunner& VisitsScreen::runnerOf(const std::string& visitID) {
    // Indexing the map adds an empty entry for a new id, which the null test then fills. The map
    // owns the runners and is destroyed before the QObject base, so each runner has left its
    // parent by the time the base deletes its children.
    auto& runner = guestRunners_[visitID];
    // Parented, so that QML, which reads it, never takes it for its own to collect.
    if (!runner) runner = clock_ ? std::make_unique<OutcomeRunner>(*clock_, this) : std::make_unique<OutcomeRunner>(this);
    return *runner;
}

OutcomeRunner* VisitsScreen::guestRunner(const QString& visitID) { return &runnerOf(stdUtf8(visitID)); }

void VisitsScreen::runGuest(const QString& visitID, const char* source,
                            void (app::Friends::*operation)(const friends::Visit&,
                                                            std::function<void(app::FriendsOutcome)>)) {
    const std::string id = stdUtf8(visitID);
    const auto incoming = surroundings_.friends().incomingVisits();
    const auto visit = std::ranges::find(incoming, id, &friends::Visit::id);
    // A visit that has ended since the card was drawn is no longer in the list, and nothing is
    // run.
    if (visit == incoming.end()) return;
    (void)runnerOf(id).feedback().run(source, [this, visit = *visit, operation](OutcomeFeedback::Done finished) {
        (surroundings_.friends().*operation)(
            visit, [finished](const app::FriendsOutcome& outcome) { finished(social::actionOutcome(outcome)); });
    });
}

void VisitsScreen::treat(const QString& visitID) { runGuest(visitID, "treat", &app::Friends::sendTreatBack); }

void VisitsScreen::longer(const QString& visitID) { runGuest(visitID, "longer", &app::Friends::extendVisit); }

void VisitsScreen::home(const QString& visitID) { runGuest(visitID, "home", &app::Friends::sendGuestHome); }

// With pet "Pip", household "Ana" and other pet "Momo", "crush" gives "Pip has a crush on Ana's
// Momo".
std::string VisitsScreen::sentence(const friends::CrossLabel& label) {
    content::TextValues names{{"pet", label.pet}, {"name", label.otherHousehold}, {"other", label.otherPet}};
    if (label.label == "crush") return L("{pet} has a crush on {name}'s {other}", names);
    if (label.label == "beef") return L("{pet} vs {name}'s {other}", names);
    if (label.label == "besties") return L("{pet} and {name}'s {other} are besties", names);
    // A label this version does not know yet, as the service named it.
    names.emplace("label", label.label);
    return L("{pet} and {name}'s {other}: {label}", names);
}

} // namespace kobble::ui
