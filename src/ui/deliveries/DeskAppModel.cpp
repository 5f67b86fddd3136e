#include "ui/deliveries/DeskAppModel.hpp"

#include "app/services/household/Deliveries.hpp"
#include "app/services/household/Friends.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"
#include "ui/kit/Utf8.hpp"

#include <algorithm>

namespace kobble::ui {

DeskAppModel::DeskAppModel(Port port, QObject* parent)
    : QObject(parent), port_(std::move(port)), self_(std::make_shared<DeskAppModel*>(this)) {}

DeskAppModel::~DeskAppModel() = default;

void DeskAppModel::refresh() { changedNow(); }

void DeskAppModel::changedNow() {
    ++revision_;
    Q_EMIT changed();
}

std::vector<InboxRow> DeskAppModel::rows() const {
    const app::AppSettings& settings = port_.settings();
    app::Deliveries& deliveries = port_.deliveries();
    const auto friends = port_.friends().friendsList();
    return inboxRows({.inbox = deliveries.deliveryInbox(),
                      .catalog = port_.content()->deliveries,
                      .friends = friends,
                      .mode = settings.deliveryMode,
                      .muted = settings.mutedDeliveryFriends,
                      .guestOnDesktop = deliveries.deliveryPlaying(),
                      .now = port_.now()});
}

std::optional<deliveries::DeliveryInbox::Item> DeskAppModel::itemOf(const QString& id) const {
    const auto uuid = core::Uuid::parse(stdUtf8(id));
    if (!uuid) return std::nullopt;
    const auto& items = port_.deliveries().deliveryInbox().items;
    const auto found = std::ranges::find(items, *uuid, &deliveries::DeliveryInbox::Item::id);
    if (found == items.end()) return std::nullopt;
    return *found;
}

void DeskAppModel::shown() {
    capped_ = {};
    message_.reset();
    report_.reset();
    changedNow();
}

void DeskAppModel::openDesk() { port_.openDesk(); }

void DeskAppModel::deleteUnsent() {
    port_.deliveries().forgetUnsentDelivery();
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

void DeskAppModel::chooseMode(const QString& mode) {
    const auto chosen = core::enumFromId<app::DeliveryReceiveMode>(stdUtf8(mode));
    if (chosen) port_.deliveries().setDeliveryMode(*chosen);
    changedNow();
}

void DeskAppModel::playAgain(const QString& id) {
    // A copy: playing may drop the item it was handed.
    if (const auto item = itemOf(id)) message_ = port_.deliveries().playInboxDelivery(*item, false);
    changedNow();
}

void DeskAppModel::toggleMute(const QString& id) {
    if (const auto item = itemOf(id)) {
        const bool muted = port_.settings().mutedDeliveryFriends.contains(item->from);
        port_.deliveries().setDeliveriesMuted(!muted, item->from);
    }
    changedNow();
}

void DeskAppModel::deleteDelivery(const QString& id) {
    if (const auto item = itemOf(id)) port_.deliveries().deleteInboxDelivery(*item);
    changedNow();
}

} // namespace kobble::ui
