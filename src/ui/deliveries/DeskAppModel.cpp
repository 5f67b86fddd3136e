/*
 * Serves the inbox of received deliveries to its view and passes the user's choices on to the
 * deliveries service. The rows are computed anew from the service, the settings and the clock at
 * each call, while the notices and the "show more" state are kept here. Actions name a delivery by
 * its id, which itemOf() looks up again, so a row that has since gone is ignored.
 */
#include "ui/deliveries/DeskAppModel.hpp"

#include "app/deliveries/DeliveryDeskWindow.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/services/Service.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"
#include "ui/kit/Utf8.hpp"

#include <algorithm>

namespace kobble::ui {

DeskAppModel::DeskAppModel(const app::Doors& doors, const app::Service<app::Deliveries>& deliveries,
                           const app::Service<app::Friends>& friends, QObject* parent)
    : QObject(parent),
      household_(doors.household),
      clock_(doors.clock),
      windows_(doors.windows),
      deliveries_(deliveries),
      friends_(friends),
      self_(std::make_shared<DeskAppModel*>(this)) {}

DeskAppModel::~DeskAppModel() = default;

void DeskAppModel::refresh() { changedNow(); }

// Signals without comparing anything. The revision goes up first, so a handler of the signal
// already reads the new number.
void DeskAppModel::changedNow() {
    ++revision_;
    Q_EMIT changed();
}

std::vector<InboxRow> DeskAppModel::rows() const {
    const app::AppSettings& settings = household_.settings();
    app::Deliveries& deliveries = *deliveries_;
    const auto friends = friends_->friendsList();
    return inboxRows({.inbox = deliveries.deliveryInbox(),
                      .catalog = household_.content().deliveries,
                      .friends = friends,
                      .mode = settings.deliveryMode,
                      .muted = settings.mutedDeliveryFriends,
                      .guestOnDesktop = deliveries.deliveryPlaying(),
                      .now = clock_.now()});
}

// Returns a copy, so the caller's item stays valid when the service changes its inbox. Text that
// isn't an id and an id no longer in the inbox both give nothing.
std::optional<deliveries::DeliveryInbox::Item> DeskAppModel::itemOf(const QString& id) const {
    const auto uuid = core::Uuid::parse(stdUtf8(id));
    if (!uuid) return std::nullopt;
    const auto& items = deliveries_->deliveryInbox().items;
    const auto found = std::ranges::find(items, *uuid, &deliveries::DeliveryInbox::Item::id);
    if (found == items.end()) return std::nullopt;
    return *found;
}

// Each showing starts over: the list is back to its first length and old notices are gone, all
// before the one signal.
void DeskAppModel::shown() {
    capped_ = {};
    message_.reset();
    report_.reset();
    changedNow();
}

// Asks for a desk with no friend chosen. Nothing in this model changes, so there is no signal.
void DeskAppModel::openDesk() { windows_.open(app::windows::DeliveryDesk{}); }

void DeskAppModel::deleteUnsent() {
    deliveries_->forgetUnsentDelivery();
    changedNow();
}

void DeskAppModel::showMore() {
    capped_.showMore();
    changedNow();
}

void DeskAppModel::closeMessage() {
    message_.reset();
    changedNow();
}

// A mode id that isn't known leaves the setting as it is.
void DeskAppModel::chooseMode(const QString& mode) {
    const auto chosen = core::enumFromId<app::DeliveryReceiveMode>(stdUtf8(mode));
    if (chosen) deliveries_->setDeliveryMode(*chosen);
    changedNow();
}

// The service's answer stays as the message until it is closed or the page is shown again. If the
// item has gone, an earlier message is left standing.
void DeskAppModel::playAgain(const QString& id) {
    // A copy: playing may drop the item it was handed.
    if (const auto item = itemOf(id)) message_ = deliveries_->playInboxDelivery(*item, false);
    changedNow();
}

// The mute belongs to the sender, not to the one delivery, so toggling any row affects all of that
// friend's. The current state is read from the settings at the click: a friend not in the muted
// set gets muted, one in it is released.
void DeskAppModel::toggleMute(const QString& id) {
    if (const auto item = itemOf(id)) {
        const bool muted = household_.settings().mutedDeliveryFriends.contains(item->from);
        deliveries_->setDeliveriesMuted(!muted, item->from);
    }
    changedNow();
}

void DeskAppModel::deleteDelivery(const QString& id) {
    if (const auto item = itemOf(id)) deliveries_->deleteInboxDelivery(*item);
    changedNow();
}

} // namespace kobble::ui
