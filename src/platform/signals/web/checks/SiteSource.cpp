/*
 * Keeps a locked copy of the configured sites and, on each loop tick, starts a check for every one
 * without waiting for answers. Web targets go to the probe's web check, port targets to its
 * connection check, and the results reach the hub from the probe's callbacks.
 */
#include "platform/signals/web/checks/SiteSource.hpp"

#include "signals/SignalEvent.hpp"
#include "signals/SourceConfig.hpp"

#include <algorithm>
#include <utility>

namespace kobble::platform {

using signals::SiteTarget;

SiteSource::SiteSource(std::shared_ptr<SiteProbe> probe, TimerClock& clock)
    : probe_(std::move(probe)), loop_("site", clock) {}

SiteSource::~SiteSource() {
    loop_.stop();
}

signals::SignalKinds SiteSource::kinds() const {
    return {signals::SignalKind::site};
}

void SiteSource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    // Called before the lock is taken, since it takes the same non-recursive mutex. Targets and
    // hub must both be set before the loop starts, as its first tick comes at once.
    reconfigure(config);
    {
        std::scoped_lock hold(lock_);
        hub_ = hub;
    }
    loop_.start(
        std::move(hub), std::max(config.siteInterval, shortestInterval),
        [this](SourceLoop::Ticket) { checkAll(); }, SourceLoop::FirstTick::now);
}

void SiteSource::reconfigure(const signals::SourceConfig& config) {
    std::scoped_lock hold(lock_);
    // Of 12 configured targets the first 10 are kept; the rest are dropped without a report.
    const auto kept = std::min(config.siteTargets.size(), mostTargets);
    targets_.assign(config.siteTargets.begin(),
                    config.siteTargets.begin() + static_cast<std::ptrdiff_t>(kept));
    readCertificates_ = config.siteCertificates;
}

void SiteSource::stop() {
    loop_.stop();
}

void SiteSource::checkAll() {
    std::vector<SiteTarget> targets;
    bool readCertificates = false;
    std::optional<signals::HubHandle> hub;
    {
        // Copies are taken so the lock is not held while the probe is called.
        std::scoped_lock hold(lock_);
        targets = targets_;
        readCertificates = readCertificates_;
        hub = hub_;
    }
    for (const auto& target : targets)
        check(*hub, target, readCertificates);
}

// A check under way when the source stops still reports; the hub handle holds the hub weakly.
void SiteSource::check(const signals::HubHandle& hub, const SiteTarget& target, bool readCertificate) {
    auto report = [hub, target](bool ok, std::optional<int> status) {
        hub.emit(signals::event::SiteChecked{target.url, ok, status, target.label});
    };
    if (target.kind == SiteTarget::Kind::port) {
        // A target without a usable port is passed over: no probe, no event.
        if (!target.port || *target.port < 1 || *target.port > 65535) return;
        probe_->port(target.host, *target.port, [report](bool open) { report(open, std::nullopt); });
        return;
    }
    // The prefix test is case-sensitive; the parser's addresses fit it because QUrl writes the
    // scheme in lower case.
    readCertificate = readCertificate && target.url.starts_with("https://");
    probe_->web(target.url, readCertificate, [hub, target, report](WebCheck found) {
        report(found.ok, found.status);
        // Sent after the check's own event, and also when the check failed, provided a date was
        // found.
        if (found.certificate)
            hub.emit(signals::event::SiteCertificate{target.url, target.label, *found.certificate});
    });
}

} // namespace kobble::platform
