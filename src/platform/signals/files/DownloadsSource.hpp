#pragma once

#include "platform/signals/files/FolderWatcher.hpp"
#include "platform/signals/files/UserFolders.hpp"
#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalSource.hpp"

#include <memory>

namespace kobble::platform {

// Files that settle in the user's downloads folder (two seconds without growing), and the count
// of partial downloads still growing. Whether the folder could be watched goes into
// `downloadsAccess`.
class DownloadsSource final : public signals::SignalSource {
public:
    static constexpr double stableFor = 2;

    explicit DownloadsSource(UserFolders folders = UserFolders::fromEnvironment(), TimerClock& clock = TimerClock::shared());
    ~DownloadsSource() override { stop(); }

    signals::SignalKinds kinds() const override { return {signals::SignalKind::downloads}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;
    // Returns once the work queued so far has run, for callers that must see its writes.
    void drain() { loop_.queue().drain(); }

private:
    class Arrivals;

    UserFolders folders_;
    std::shared_ptr<FolderWatcher> watcher_;
    SourceLoop loop_;
};

} // namespace kobble::platform
