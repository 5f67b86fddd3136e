#pragma once

#include "platform/signals/system/FdWatch.hpp"
#include "platform/signals/system/readers/NetworkLinks.hpp"
#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalSource.hpp"

#include <memory>
#include <optional>

namespace kobble::platform {

// Whether the network is usable, read at start and again whenever the kernel reports a change
// of links, addresses or routes (route netlink); never polled.
class NetworkSource final : public signals::SignalSource {
public:
    explicit NetworkSource(TimerClock& clock = TimerClock::shared());
    ~NetworkSource() override { stop(); }

    signals::SignalKinds kinds() const override { return {signals::SignalKind::network}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;
    // Returns once the work queued so far has run, for callers that must see its writes.
    void drain() { loop_.queue().drain(); }

private:
    void read(SourceRun::Ticket ticket);

    std::optional<NetlinkChanges> changes_;
    std::unique_ptr<FdWatch> watch_; // reads `changes_`, so goes first
    SourceLoop loop_;
};

} // namespace kobble::platform
