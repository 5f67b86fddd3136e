#include "app/deliveries/LANSentLog.hpp"

#include "app/deliveries/DeliveryOutcomes.hpp"
#include "core/text/Base64.hpp"
#include "deliveries/limits/LANLimits.hpp"

namespace kobble::app {

std::string LANSentLog::keyOf(std::span<const std::uint8_t> peer) {
    return core::base64Encode(peer);
}

void LANSentLog::record(const std::string& peerKey, core::Date now) {
    auto& times = log_[peerKey];
    times = deliveries::LANLimits::recording(times, now);
}

std::span<const core::Date> LANSentLog::times(const std::string& peerKey) const {
    const auto found = log_.find(peerKey);
    if (found == log_.end()) return {};
    return found->second;
}

DeliverySendAnswer LANSentLog::rateLimitedOutcome(const std::string& peerKey, core::Date now,
                                                  const core::ClockTexts& texts) const {
    return deliveryOutcome::lanRateLimited(times(peerKey), now, texts);
}

std::optional<std::string> LANSentLog::limitLine(const std::string& peerKey, const std::string& name,
                                                 core::Date now) const {
    return deliveryOutcome::lanLimitLine(times(peerKey), name, now);
}

} // namespace kobble::app
