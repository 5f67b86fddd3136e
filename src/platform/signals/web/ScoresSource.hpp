#pragma once

#include "core/time/Date.hpp"
#include "platform/signals/source/SourceLoop.hpp"
#include "platform/signals/weather/HttpTransport.hpp"
#include "platform/signals/web/WebSocketTransport.hpp"
#include "signals/SignalSource.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// The live scores source: while needed, keeps the games of the chosen leagues from the scores
// service, over HTTP polls and, while a followed game is on or about to start, the service's
// live stream ("stream" under the scores address, ws or wss). Every 5 s on "kobble.signals.scores"
// it decides one step (see signals::LiveScores); after each reading it publishes the followed
// games in the snapshot and then tells each score moment as a `score` event. Without a scores
// address, leagues or followed teams it does nothing. Answers that do not read, statuses other
// than 200 (a 429 among them) and broken frames change nothing.
class ScoresSource final : public signals::SignalSource {
public:
    using WallClock = std::function<core::Date()>;

    static constexpr int requestTimeoutMs = 15'000;

    ScoresSource(std::shared_ptr<HttpTransport> http, std::shared_ptr<WebSocketTransport> stream,
                 TimerClock& clock = TimerClock::shared(), WallClock wall = core::Date::now);
    ~ScoresSource() override;

    signals::SignalKinds kinds() const override;
    // The games read before a stop are the baseline of the first reading after the start.
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    // Changed leagues forget the games and close the stream; any change polls at the next tick.
    void reconfigure(const signals::SourceConfig& config) override;
    void stop() override;

    // The scores address with its query replaced by "leagues" and the codes joined by ",".
    static std::optional<std::string> pollURL(const std::string& endpoint, const std::vector<std::string>& leagues);
    // "stream" under the scores address, "ws" for "http" and "wss" for anything else.
    static std::optional<std::string> streamURL(const std::string& endpoint, const std::vector<std::string>& leagues);

private:
    struct State;
    class StreamReader;
    void tick(SourceLoop::Ticket ticket);
    // Closes a stream the merge gave up, when there is one.
    void closing(std::optional<std::uint64_t> stream);

    std::shared_ptr<HttpTransport> http_;
    std::shared_ptr<WebSocketTransport> stream_;
    WallClock wall_;
    std::shared_ptr<State> state_; // shared with the answers under way
    SourceLoop loop_;              // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
