#include "platform/signals/web/StatusSource.hpp"

#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"

#include <utility>

namespace kobble::platform {
namespace {

// Only a 200 answer carrying a whole feed counts; anything else is a failed read.
std::optional<signals::ServiceStatusFeed>
feedOf(const std::expected<HttpReply, HttpTransport::Error>& reply) {
    if (!reply || reply->status != 200) return std::nullopt;
    auto feed = core::decodeText<signals::ServiceStatusFeed>(reply->body);
    if (!feed) return std::nullopt;
    return *std::move(feed);
}

} // namespace

StatusSource::StatusSource(std::shared_ptr<HttpTransport> transport, TimerClock& clock)
    : transport_(std::move(transport)), loop_("status", clock) {}

StatusSource::~StatusSource() {
    loop_.stop();
}

signals::SignalKinds StatusSource::kinds() const {
    return {signals::SignalKind::status};
}

void StatusSource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    {
        std::scoped_lock hold(lock_);
        address_ = config.statusURL;
    }
    hub_ = hub;
    ticket_ = loop_.start(std::move(hub), interval, [this](SourceLoop::Ticket t) { fetch(t); });
}

void StatusSource::reconfigure(const signals::SourceConfig& config) {
    std::scoped_lock hold(lock_);
    if (address_ == config.statusURL) return;
    address_ = config.statusURL;
    loop_.post(ticket_, [this](SourceLoop::Ticket t) { fetch(t); });
}

void StatusSource::stop() {
    // The run ends first: once it has, no answer of this start lands over the reset.
    loop_.stop();
    hub_.update([](signals::SignalSnapshot& s) {
        s.serviceStatus.reset();
        s.serviceStatusFetched.reset();
        s.serviceStatusReachable = true;
    });
}

void StatusSource::fetch(SourceLoop::Ticket ticket) {
    std::optional<std::string> address;
    {
        std::scoped_lock hold(lock_);
        address = address_;
    }
    if (!address) return;
    // The answer lands only while this start lasts.
    transport_->get(*address, [writer = loop_.run().writer(ticket)](auto reply) {
        const auto feed = feedOf(reply);
        const auto now = core::Date::now();
        writer.update([&](signals::SignalSnapshot& s) {
            s.serviceStatusReachable = feed.has_value();
            if (!feed) return;
            s.serviceStatus = feed;
            s.serviceStatusFetched = now;
        });
    });
}

} // namespace kobble::platform
