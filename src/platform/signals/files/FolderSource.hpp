#pragma once

#include "platform/signals/files/ChosenFolderSource.hpp"

namespace kobble::platform {

// Files that settle (five seconds without growing) in the folder the user chose, of the chosen
// file types: lower-cased extensions compared with the set as given; an empty set takes all.
class FolderSource final : public ChosenFolderSource {
public:
    static constexpr double stableFor = 5;

    explicit FolderSource(TimerClock& clock = TimerClock::shared()) : ChosenFolderSource("folder", clock) {}

    signals::SignalKinds kinds() const override { return {signals::SignalKind::folder}; }

    // What the settings store for a folder the user picked: its absolute path, once it is known
    // to be a folder.
    static std::optional<std::string> bookmark(const std::filesystem::path& folder);

private:
    class Arrivals;

    std::optional<std::filesystem::path> folderIn(const signals::SourceConfig& config) const override;
    FolderWatcher::Setup setupFor(const signals::SourceConfig& config) override;
};

} // namespace kobble::platform
