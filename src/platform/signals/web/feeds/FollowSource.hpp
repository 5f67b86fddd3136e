#pragma once

#include "platform/signals/source/SourceLoop.hpp"
#include "platform/signals/weather/HttpTransport.hpp"
#include "signals/SignalSource.hpp"

#include <memory>

namespace kobble::platform {

// The followed-feeds source: while needed, reads the followed feeds (https only, at most 25) at
// start and then at the feed interval, at least 15 minutes, on "kobble.signals.follows", and
// announces up to three new entries of a feed at a time as `followed`. A feed's first read with
// entries only remembers them. Each feed keeps its own memory of what it has shown.
class FollowSource final : public signals::SignalSource {
public:
    static constexpr double shortestInterval = 900; // seconds
    // No read of a feed lasts longer.
    static constexpr int timeoutMs = 20'000;
    // What its transport asks for.
    static constexpr const char* accepts = "application/atom+xml, application/rss+xml, application/xml;q=0.9";
    static constexpr std::size_t mostFeeds = 25;

    // The transport should refuse bodies over the feed reader's limit early (see `FeedParser`).
    explicit FollowSource(std::shared_ptr<HttpTransport> transport, TimerClock& clock = TimerClock::shared());
    ~FollowSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    // The interval stays until the next start; a feed no longer followed forgets what it showed.
    void reconfigure(const signals::SourceConfig& config) override;
    void stop() override;

private:
    struct Feeds;
    void readAll(SourceLoop::Ticket ticket);

    std::shared_ptr<HttpTransport> transport_;
    // Shared with the answers under way, which may come after the source is gone.
    std::shared_ptr<Feeds> feeds_;
    SourceLoop loop_; // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
