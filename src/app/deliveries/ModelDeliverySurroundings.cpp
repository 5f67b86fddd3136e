#include "app/deliveries/ModelDeliverySurroundings.hpp"

#include "app/deliveries/DeliveryInboxFile.hpp"
#include "app/friends/FriendsCalls.hpp"
#include "app/friends/FriendsOutcomes.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/LanMode.hpp"
#include "audio/names/SoundEffect.hpp"
#include "content/text/Localization.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/controller/StageController.hpp"

namespace kobble::app {

DeliverySurroundings::~DeliverySurroundings() = default;

ModelDeliverySurroundings::ModelDeliverySurroundings(AppModel& model, const Services& services,
                                                     std::shared_ptr<const content::ContentBundle> content,
                                                     std::shared_ptr<FriendsCalls> calls,
                                                     const stage::StageController* controller)
    : model_(model), services_(services), content_(std::move(content)), calls_(std::move(calls)),
      controller_(controller) {}

std::shared_ptr<const content::ContentBundle> ModelDeliverySurroundings::content() const { return content_; }

bool ModelDeliverySurroundings::reduceMotion() const { return controller_ && controller_->reduceMotion; }

std::vector<friends::Friend> ModelDeliverySurroundings::friends() const {
    return services_.friends->atlasFriends();
}

core::Uuid ModelDeliverySurroundings::newID() { return core::Uuid::random(); }

std::int64_t ModelDeliverySurroundings::tickCount() const { return std::int64_t{model_.loop().ticks()}; }

// A write that fails is mended by the next one: the model keeps the inbox.
void ModelDeliverySurroundings::saveInbox(const deliveries::DeliveryInbox& inbox) {
    if (const auto file = DeliveryInboxFile::path()) (void)DeliveryInboxFile::save(*file, inbox);
}

void ModelDeliverySurroundings::eraseInboxFile() {
    if (const auto file = DeliveryInboxFile::path()) DeliveryInboxFile::erase(*file);
}

void ModelDeliverySurroundings::householdID(std::function<void(std::optional<std::string>)> done) {
    if (!calls_) return done(std::nullopt);
    calls_->householdID(std::move(done));
}

void ModelDeliverySurroundings::report(const Report& report, Reported done) {
    if (!calls_) return done(content::L("Friends isn't set up yet."));
    calls_->reportDelivery(report.envelope, report.reason, report.note,
                           [done = std::move(done)](FriendsCalls::Result<void> reported) {
                               if (reported) return done(std::nullopt);
                               done(friendsOutcome::describe(reported.error()));
                           });
}

void ModelDeliverySurroundings::setAcceptsDeliveries(bool accepts) {
    if (calls_) calls_->setAcceptsDeliveries(accepts, [](FriendsCalls::Result<void>) {});
}

bool ModelDeliverySurroundings::nearbyOn() const { return services_.lanMode->nearbyOn(); }

// The friend's computer is on this network when its key is among LAN Mode's peers.
bool ModelDeliverySurroundings::nearbyFriendSeen(const std::string& friendID) const {
    return services_.lanMode->notePeer(friendID).has_value();
}

} // namespace kobble::app
