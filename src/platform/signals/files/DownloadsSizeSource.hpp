#pragma once

#include "platform/signals/files/UserFolders.hpp"
#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalSource.hpp"

#include "core/time/Date.hpp"

#include <functional>

namespace kobble::platform {

// How much the downloads folder holds, walked once a day on the source's own queue.
class DownloadsSizeSource final : public signals::SignalSource {
public:
    static constexpr double interval = 86'400;

    explicit DownloadsSizeSource(UserFolders folders = UserFolders::fromEnvironment(),
                                 TimerClock& clock = TimerClock::shared(),
                                 std::function<core::Date()> now = &core::Date::now);

    signals::SignalKinds kinds() const override { return {signals::SignalKind::downloadsSize}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override { loop_.stop(); }
    // Returns once the work queued so far has run, for callers that must see its writes.
    void drain() { loop_.queue().drain(); }

private:
    UserFolders folders_;
    std::function<core::Date()> now_;
    SourceLoop loop_;
};

} // namespace kobble::platform
