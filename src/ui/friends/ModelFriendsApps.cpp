/*
 * Answers the friends' apps by passing each request on to the model, a service, the vacations or
 * the router. It caches nothing: every read goes to the source at the time of the call, so callers
 * ask again after a change. Calls that finish later take a `done` callback, which is moved on to
 * whoever does the work and is not called here.
 */
#include "ui/friends/ModelFriendsApps.hpp"

#include "app/deliveries/DeliveryDeskWindow.hpp"
#include "app/doors/Doors.hpp"
#include "app/friends/AtlasFriends.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/Services.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/household/Vacations.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/nearby/NearbyViews.hpp"
#include "ui/pets/PetsViews.hpp"
#include "ui/router/WindowRouter.hpp"

namespace kobble::ui {

// Defined out of line here, so any other class derived from these surroundings needs this file
// linked too.
FriendsAppsSurroundings::~FriendsAppsSurroundings() = default;

app::Friends& ModelFriendsApps::friends() { return *services_.friends; }

// The time is read at each call, so two calls can differ. A caller that groups and describes
// friends together should take one value and use it throughout.
friendsapp::FriendsAround ModelFriendsApps::around() const {
    // Nobody is seen on this network until the nearby service is part of the model.
    return friendsapp::FriendsAround{.outgoing = services_.friends->outgoingVisits(), .now = model_.clock()->now()};
}

void ModelFriendsApps::sync(std::function<void()> done) { services_.friends->refreshFriends(std::move(done)); }

void ModelFriendsApps::openNotes(const std::string& friendID) { router_.openNotes(friendID); }

// The desk, like the profile and the atlas below, is a window asked for by a request value at the
// window door; notes and the Friends app go through the router's own methods.
void ModelFriendsApps::openDesk(const std::string& friendID) {
    router_.door().open(app::windows::DeliveryDesk{friendID});
}

void ModelFriendsApps::openFriends() { router_.openApp(PanelApp::friends); }

// Returns a copy of the household's pets, which does not follow later changes. The model's engine
// must exist by now.
std::vector<brain::Pet> ModelFriendsApps::zida() const { return model_.engine()->brain.household.zida; }

bool ModelFriendsApps::onErrand(const core::Uuid& pet) const { return services_.life->onErrand(pet); }

std::optional<std::string> ModelFriendsApps::unavailableReason(const brain::Pet& pet) const {
    return services_.life->unavailableReason(pet);
}

std::vector<brain::Pet> ModelFriendsApps::vacationReady() const { return vacations_.vacationReady(); }

void ModelFriendsApps::send(const core::Uuid& pet, const content::atlas::Place& place, brain::VacationLength length,
                            std::function<void(std::optional<std::string>)> done) {
    vacations_.sendOnVacation(pet, place, length, std::move(done));
}

// The work is in the free function callBackAway, which is given both the friends service and the
// vacations, so the caller need not say where the pet is.
void ModelFriendsApps::callBack(const core::Uuid& pet, std::function<void(ActionOutcome)> done) {
    callBackAway(model_, *services_.friends, vacations_, pet, std::move(done));
}

void ModelFriendsApps::showProfile(const core::Uuid& pet) { router_.door().open(app::windows::Profile{pet}); }

void ModelFriendsApps::showAtlas(const std::string& selection) {
    router_.door().open(app::windows::Atlas{selection});
}

std::vector<friends::Friend> ModelFriendsApps::atlasFriends() const {
    return app::atlasFriends(model_.doors(), *services_.friends);
}

app::AgeGate::Status ModelFriendsApps::ageStatus() const { return model_.ageStatus(); }

// The birth month and year are judged by the model's clock, not the system's. years() offers its
// choices from the same clock, so the two agree when the model runs on another time.
app::AgeGate::Status ModelFriendsApps::answerAge(int birthMonth, int birthYear) {
    return model_.answerAge(birthMonth, birthYear, model_.clock()->now());
}

std::vector<int> ModelFriendsApps::years() const {
    return app::AgeGate::years(model_.clock()->now(), model_.clock()->calendar());
}

void ModelFriendsApps::leave(social::AgeGateModel::Left done) { services_.friends->leaveFriends(std::move(done)); }

// The service's slot is dereferenced at the call, so it must be filled before a report is sent;
// the same holds for reportNearby.
void ModelFriendsApps::reportLook(const QVariantMap& person, const std::string& reason, OutcomeFeedback::Done done) {
    reportLookPerson(*services_.lookAround, person, reason, std::move(done));
}

void ModelFriendsApps::reportNearby(const QVariantMap& peer, const std::string& reason, OutcomeFeedback::Done done) {
    reportNearbyPeer(*services_.lanMode, peer, reason, std::move(done));
}

// A kind the content does not know comes back as its own id, untranslated, so a pet of an unknown
// kind still gets a word to show.
std::string ModelFriendsApps::kindName(std::string_view kind) const {
    const auto* found = model_.content().species.kind(kind);
    return found ? content::L(found->name) : std::string(kind);
}

} // namespace kobble::ui
