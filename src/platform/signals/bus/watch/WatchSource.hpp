#pragma once

#include "platform/signals/bus/watch/ObjectWatch.hpp"
#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalSource.hpp"

#include <memory>
#include <string>

namespace kobble::platform {

// A source whose every reading is one desktop service's objects turned into one change of the
// snapshot, with nothing remembered between readings (accessories, controllers, Focus). The watch
// is made at start and dropped at stop, on the Qt main thread; the reading runs on the source's
// queue.
class WatchSource : public signals::SignalSource {
public:
    using MakeWatch = std::function<std::unique_ptr<ObjectWatch>(ObjectWatch::OnChange)>;
    using Reading = std::function<signals::SnapshotMutation(const ObjectTable&)>;

    ~WatchSource() override;

    signals::SignalKinds kinds() const final { return {kind_}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) final;
    void stop() final;

protected:
    // `name` names the source's queue.
    WatchSource(signals::SignalKind kind, const std::string& name, MakeWatch makeWatch, Reading reading);

private:
    const signals::SignalKind kind_;
    const MakeWatch makeWatch_;
    const Reading reading_;
    std::unique_ptr<ObjectWatch> watch_;
    SourceLoop loop_;
};

} // namespace kobble::platform
