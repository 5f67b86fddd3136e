/*
 * Builds the set of callbacks through which sending a delivery reaches the app model. Callbacks
 * that capture the model ask it when they are called, so their answers follow the settings,
 * friends and pets of that moment, while the catalog and the pass key are fixed when the port is
 * built. The record of sends goes through the database when there is one: a refused write is
 * logged, and a read falls back to an empty list.
 */
#include "app/deliveries/DeliverySending.hpp"
#include "app/friends/FriendsAway.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/household/Household.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/Log.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace kobble::app {

namespace {

// A change to the record of the sends on their way that the database refused.
void noteUnkept(const persistence::Result<void>& done, std::string_view what) {
    // With `what` as "kept", the log reads "A send on its way could not be kept: " and then the
    // database's description. The failure ends here; the caller hears nothing of it.
    if (!done)
        core::log(core::LogLevel::error, "deliveries",
                  "A send on its way could not be " + std::string(what) + ": " + done.error().describe());
}

} // namespace

// The callbacks hold `model` by reference, so the model must outlive the port and its copies.
DeliverySending::Port DeliverySending::portOf(AppModel& model, std::shared_ptr<const content::ContentBundle> content,
                                              std::optional<DeliveryPassKey> passKey) {
    return {
        .now = [&model] { return model.clock()->now(); },
        .online = [&model] { return model.isOnline(); },
        .oldEnough = [&model] { return model.ageStatus() == AgeGate::Status::oldEnough; },
        .friendsSetUp =
            [&model] {
                // A display name alone is not enough: without an identity present, Friends does
                // not count as set up.
                return model.settings().friendsDisplayName.has_value() &&
                       model.services().friends->identityPresent();
            },
        .friends = [&model] { return model.services().deliveries->deliveryFriends(); },
        .routes = [&model](const std::string& friendID) {
            return model.services().deliveries->routeAvailability(friendID);
        },
        .carrier = [&model](const std::optional<core::Uuid>& asked) -> std::optional<brain::Pet> {
            const brain::Household& household = model.engine()->brain.household;
            if (asked) {
                // An asked pet that is away or no longer in the household is no error; the choice
                // falls through to the first pet of `here`.
                if (const brain::Pet* pet = household.pet(*asked); pet && !pet->status.isAway()) return *pet;
            }
            const auto here = friendsAway::zidaHere(
                household, [&model](const core::Uuid& pet) { return model.services().life->onErrand(pet); });
            // `front` on an empty list would be undefined, so no pet here means no carrier.
            if (here.empty()) return std::nullopt;
            return here.front();
        },
        .catalog = [content = std::move(content)]() -> const content::DeliveryCatalog& { return content->deliveries; },
        .passKey = [passKey] { return passKey; },
        .sent = [&model] { return model.settings().sentDeliveries; },
        .setSent =
            [&model](std::vector<SentDelivery> sent) {
                // Settings are replaced whole, so the change starts from a copy of the current
                // ones to carry the other fields over.
                AppSettings next = model.settings();
                next.sentDeliveries = std::move(sent);
                model.setSettings(std::move(next));
            },
        .startErrand =
            [&model](const core::Uuid& pet) { (void)model.services().life->startErrand(ErrandKind::delivery, pet); },
        .dateTexts = [&model] { return core::ClockTexts{.calendar = model.clock()->calendar()}; },
        .nonce = [] { return deliveries::DeliveryEnvelope::makeNonce(); },
        // Until LAN Mode's glue is given (routeDeliveriesNearby), no friend is on this network.
        .nearbyFriendPeer = [](const std::string&) -> std::optional<NearbyFriendPeer> { return std::nullopt; },
        .sendNearby = [](const NearbyFriendPeer&, std::string,
                         std::function<void(NearbySent)> done) { done(NearbySent::failed); },
        // A send the database did not keep is lost only should the program end before its answer;
        // the log says so.
        .keepSend =
            [&model](const persistence::SendRecord& send) {
                if (const auto& db = model.database()) noteUnkept(db->keepSend(send), "kept");
            },
        .forgetSend =
            [&model](const core::Uuid& id) {
                if (const auto& db = model.database()) noteUnkept(db->forgetSend(id), "forgotten");
            },
        .keptSends = [&model] {
            const auto& db = model.database();
            // No database and a failed read both end as an empty list, which the caller cannot
            // tell from nothing kept.
            auto kept = db ? db->sends() : persistence::Result<std::vector<persistence::SendRecord>>{};
            return kept ? *std::move(kept) : std::vector<persistence::SendRecord>{};
        },
    };
}

} // namespace kobble::app
