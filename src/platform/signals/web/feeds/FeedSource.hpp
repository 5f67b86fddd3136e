#pragma once

#include "platform/signals/source/SourceLoop.hpp"
#include "platform/signals/weather/HttpTransport.hpp"
#include "signals/SignalSource.hpp"

#include <memory>

namespace kobble::platform {

// The news-feed source: while needed, reads the configured https news feeds at start and then at
// the feed interval, at least 15 minutes, on "kobble.signals.feeds", and announces the headlines
// not met before as `headlines`, one event per document. The first accepted read of a feed
// announces at most its first new headline. Each feed remembers its own last 3000 ids, so a busy
// feed never wipes what the others have shown; a headline any feed has shown is not shown again.
class FeedSource final : public signals::SignalSource {
public:
    static constexpr double shortestInterval = 900; // seconds
    // No read of a feed lasts longer.
    static constexpr int timeoutMs = 20'000;
    // What its transport asks for.
    static constexpr const char* accepts = "application/rss+xml, application/atom+xml, application/xml;q=0.9";
    static constexpr std::size_t rememberedPerFeed = 3000;

    // The transport should refuse bodies over the feed reader's limit early (see `FeedParser`).
    explicit FeedSource(std::shared_ptr<HttpTransport> transport, TimerClock& clock = TimerClock::shared());
    ~FeedSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    // The interval stays until the next start; what was met stays too.
    void reconfigure(const signals::SourceConfig& config) override;
    void stop() override;

private:
    struct Feeds;
    void readAll();

    std::shared_ptr<HttpTransport> transport_;
    // Shared with the answers under way, which may come after the source is gone.
    std::shared_ptr<Feeds> feeds_;
    SourceLoop loop_; // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
