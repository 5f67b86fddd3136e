#pragma once

#include "platform/signals/source/SourceLoop.hpp"
#include "platform/signals/web/checks/SiteProbe.hpp"
#include "signals/SignalSource.hpp"
#include "signals/web/SiteTarget.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace kobble::platform {

// The site-check source: while needed, checks the user's sites (a web request) and servers (a TCP
// connection) at start and then at the configured interval, at least a minute, on
// "kobble.signals.site". Every check reports once, as `siteChecked`; an https check made while
// certificate reading is on also reports the certificate's expiry as `siteCertificate`.
class SiteSource final : public signals::SignalSource {
public:
    static constexpr double shortestInterval = 60; // seconds
    static constexpr std::size_t mostTargets = 10;

    explicit SiteSource(std::shared_ptr<SiteProbe> probe, TimerClock& clock = TimerClock::shared());
    ~SiteSource() override;

    signals::SignalKinds kinds() const override;
    // The interval is taken here only; targets and certificate reading also on `reconfigure`.
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void reconfigure(const signals::SourceConfig& config) override;
    void stop() override;

private:
    void checkAll();
    void check(const signals::HubHandle& hub, const signals::SiteTarget& target, bool readCertificate);

    std::shared_ptr<SiteProbe> probe_;
    std::mutex lock_;
    std::vector<signals::SiteTarget> targets_; // guarded by `lock_`
    bool readCertificates_ = false;            // guarded by `lock_`
    std::optional<signals::HubHandle> hub_;    // guarded by `lock_`: the latest start's
    SourceLoop loop_;                          // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
