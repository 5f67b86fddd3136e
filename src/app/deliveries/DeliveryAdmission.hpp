#pragma once

#include "app/settings/DeliveryReceiveMode.hpp"
#include "core/Ed25519.hpp"
#include "core/time/Date.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"
#include "friends/records/Friend.hpp"
#include "friends/records/WaitingDelivery.hpp"

#include <expected>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {
struct DeliveryCatalog;
}

namespace kobble::app {

// Why an arriving delivery was not taken, in the order the gate checks.
enum class DeliveryDrop { age, off, envelope, notFriend, signature, pass, muted, seen, script, stale };

// The service's key for sender passes (`content::AppConfig::deliveryPassKey`, present only when
// it decodes to exactly 32 bytes).
using DeliveryPassKey = core::ed25519::PublicKey;

// What the gate reads of the model, fresh for each delivery.
struct AdmissionState {
    bool oldEnough = false;
    DeliveryReceiveMode mode = DeliveryReceiveMode::play;
    const std::set<std::string>* muted = nullptr;
    const std::vector<friends::Friend>* friends = nullptr;
    const deliveries::DeliveryInbox* inbox = nullptr;
    const content::DeliveryCatalog* catalog = nullptr;
    std::function<core::Uuid()> newID;
};

// A delivery the gate let in: the new inbox item and the envelope's nonce, for `DeliveryInbox::add`.
struct AdmittedDelivery {
    deliveries::DeliveryInbox::Item item;
    std::string nonce;
};

// The one gate of every arriving delivery, over the local network or from the mailbox: reads the
// plain envelope in `waiting.envelope` and checks sender, signature, pass, time, mutes, duplicates
// and script. Changes nothing; the caller adds the item. `me` is this household's id.
[[nodiscard]] std::expected<AdmittedDelivery, DeliveryDrop>
admitDelivery(const friends::WaitingDelivery& waiting, std::string_view me,
              const std::optional<DeliveryPassKey>& passKey, core::Date now, const AdmissionState& state);

// Seconds a delivery stays playable after its send time: the catalog's entry for `good`, else the
// number before its last character in hours, capped at 48 hours; 0 for anything else.
double goodSeconds(std::string_view good, const content::DeliveryCatalog& catalog);

} // namespace kobble::app
