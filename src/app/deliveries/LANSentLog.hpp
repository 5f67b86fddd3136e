#pragma once

#include "app/services/household/Deliveries.hpp"
#include "core/time/Date.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kobble::core {
struct ClockTexts;
}

namespace kobble::app {

// When messages went to each computer on the local network, for the last hour: what the
// connection's allowance has left, told before a send and after a refusal. Memory only, so after
// a restart every peer shows its whole allowance until its connection says otherwise.
class LANSentLog {
public:
    // A peer's key in the log: the standard base64 of its identity bytes.
    static std::string keyOf(std::span<const std::uint8_t> peer);

    void record(const std::string& peerKey, core::Date now);
    std::span<const core::Date> times(const std::string& peerKey) const;
    // The connection refused a message as rate limited.
    DeliverySendAnswer rateLimitedOutcome(const std::string& peerKey, core::Date now,
                                          const core::ClockTexts& texts) const;
    std::optional<std::string> limitLine(const std::string& peerKey, const std::string& name, core::Date now) const;

private:
    std::map<std::string, std::vector<core::Date>, std::less<>> log_;
};

} // namespace kobble::app
