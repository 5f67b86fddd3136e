/*
 * Decides whether an arriving delivery may enter the inbox, stopping at the first check that fails
 * and returning its reason. Later steps lean on earlier ones: the key for the signature comes from
 * the accepted friend's record, and the sender's pass must vouch for that same key. The script is
 * decoded only after sender, mute and duplicate checks have passed. The state's pointers and its
 * id maker are used directly, so the caller must fill them in.
 */
#include "app/deliveries/DeliveryAdmission.hpp"

#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "core/text/Base64.hpp"
#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/envelope/SenderPass.hpp"
#include "deliveries/script/DeliveryValidator.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kobble::app {

namespace {

// How far the sender's clock may run ahead of ours.
constexpr double kSentAhead = 300;
// A good-for time read from its text, rather than the catalog, is capped here.
constexpr double kLongestReadHours = 48;

// The result points into the caller's list, so it holds only while that list is left unchanged.
const friends::Friend* acceptedFriend(const std::vector<friends::Friend>& friends, std::string_view id) {
    const auto found = std::ranges::find_if(friends, [&](const friends::Friend& each) {
        return each.id == id && each.status == friends::Friend::Status::accepted;
    });
    return found == friends.end() ? nullptr : &*found;
}

} // namespace

double goodSeconds(std::string_view good, const content::DeliveryCatalog& catalog) {
    if (const auto* entry = catalog.goodForPeriod(good)) return static_cast<double>(entry->seconds);
    if (good.empty()) return 0;
    // The last character is dropped unread, whatever it is. Without a catalog entry, "6h" gives 6
    // * 3600 = 21600 seconds and "72h" is capped to 48 hours, 172800 seconds.
    const std::string_view number = good.substr(0, good.size() - 1);
    double hours = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), hours);
    // The number must be used up to its end, so "1x2h" gives 0. The parser also accepts infinity
    // and NaN, which is why the value must be finite as well as above zero.
    if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(hours) || !(hours > 0)) {
        return 0;
    }
    return std::min(hours, kLongestReadHours) * 3'600;
}

std::expected<AdmittedDelivery, DeliveryDrop> admitDelivery(const friends::WaitingDelivery& waiting,
                                                            std::string_view me,
                                                            const std::optional<DeliveryPassKey>& passKey,
                                                            core::Date now, const AdmissionState& state) {
    using deliveries::DeliveryEnvelope;
    if (!state.oldEnough) return std::unexpected(DeliveryDrop::age);
    if (state.mode == DeliveryReceiveMode::off) return std::unexpected(DeliveryDrop::off);

    const auto envelope = DeliveryEnvelope::read(waiting.envelope);
    // The signed envelope must name the same sender as the record it came in, and this household
    // as its recipient.
    if (!envelope || envelope->from != waiting.from || envelope->to != me) {
        return std::unexpected(DeliveryDrop::envelope);
    }
    const friends::Friend* sender = acceptedFriend(*state.friends, envelope->from);
    // A friend with no key, or with one that is not strict base64, ends up without an identity and
    // is dropped as notFriend, just like a stranger.
    const auto identity = sender && sender->publicKey ? DeliveryEnvelope::strictBase64(*sender->publicKey)
                                                      : std::nullopt;
    if (!identity) return std::unexpected(DeliveryDrop::notFriend);
    if (!envelope->isSigned(*identity)) return std::unexpected(DeliveryDrop::signature);

    // Without a pass key no pass is read, so a delivery that gets this far is then dropped with
    // the reason pass.
    const auto pass = passKey ? deliveries::SenderPass::read(envelope->pass, *passKey) : std::nullopt;
    const core::Date sent = core::Date::fromSeconds(static_cast<double>(envelope->sent));
    if (!pass || !pass->vouches(envelope->from, *identity, now) || !(sent < now.adding(kSentAhead))) {
        return std::unexpected(DeliveryDrop::pass);
    }
    if (state.muted->contains(sender->id)) return std::unexpected(DeliveryDrop::muted);
    // This only looks. The nonce goes back with the admitted item so that the caller can record
    // both.
    if (state.inbox->hasSeen(envelope->from, envelope->nonce)) return std::unexpected(DeliveryDrop::seen);

    const std::string_view scriptBytes(reinterpret_cast<const char*>(envelope->script.data()),
                                       envelope->script.size());
    const auto script =
        deliveries::DeliveryValidator::decode(scriptBytes, *state.catalog, deliveries::DeliveryValidator::Mode::receive);
    if (!script) return std::unexpected(DeliveryDrop::script);
    // Counted from the send time, not the arrival, so waiting uses it up: a delivery good for 6
    // hours that arrives 7 hours after it was sent is stale.
    const core::Date playableUntil = sent.adding(goodSeconds(script->good, *state.catalog));
    if (!(playableUntil > now)) return std::unexpected(DeliveryDrop::stale);

    return AdmittedDelivery{.item = {.id = state.newID(),
                                     .from = sender->id,
                                     .fromName = sender->displayName,
                                     .envelope = envelope->text(),
                                     .received = now,
                                     .playableUntil = playableUntil},
                            .nonce = envelope->nonce};
}

} // namespace kobble::app
