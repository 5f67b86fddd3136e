#pragma once

#include "platform/signals/files/FolderWatcher.hpp"
#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSource.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kobble::platform {

// What the screenshots and chosen-folder sources share: one watcher on a folder taken from the
// settings, replaced whole at every change of them, so a file still settling at that moment is
// never reported and what the folder holds counts as known.
class ChosenFolderSource : public signals::SignalSource {
public:
    ~ChosenFolderSource() override;

    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;
    void reconfigure(const signals::SourceConfig& config) override;
    // Returns once the work queued so far has run, for callers that must see its writes.
    void drain() { loop_.queue().drain(); }

protected:
    ChosenFolderSource(const std::string& name, TimerClock& clock);

    // The folder the settings name, before it is checked; none when they name none.
    virtual std::optional<std::filesystem::path> folderIn(const signals::SourceConfig& config) const = 0;
    // The files of the run under way that a source reports, each as the event it makes of it;
    // a chosen folder's partial downloads are not counted.
    class RunArrivals : public FolderArrivals {
    public:
        explicit RunArrivals(ChosenFolderSource& source) : source_(source), run_(source.ticket_) {}

        void ready(const std::filesystem::path& file, std::int64_t bytes) final {
            source_.loop_.run().emit(run_, eventOf(file, bytes));
        }
        void partials(int) final {}

    private:
        virtual signals::SignalEvent eventOf(const std::filesystem::path& file, std::int64_t bytes) const = 0;

        ChosenFolderSource& source_;
        const SourceRun::Ticket run_;
    };

    // How long a file must hold still, and the run's arrivals: which files count and what to
    // emit for one.
    virtual FolderWatcher::Setup setupFor(const signals::SourceConfig& config) = 0;

private:
    void watch(const signals::SourceConfig& config);
    void unwatch();

    signals::HubHandle hub_;
    SourceRun::Ticket ticket_ = 0;
    std::shared_ptr<FolderWatcher> watcher_;
    SourceLoop loop_;
};

} // namespace kobble::platform
