#pragma once

#include "app/services/shell/FileChooser.hpp"
#include "app/share/ShareFolder.hpp"
#include "app/share/ShareReads.hpp"
#include "app/share/VideoRenders.hpp"
#include "core/Uuid.hpp"

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kobble::episodes {
struct Episode;
}

namespace kobble::ui {

// What the share sheet and the moment sheet read and store, where they write their cards and
// videos, and where their files come from and go: the save panel, the sheets' private folders, the
// file manager and the user's Documents. Main thread only; each call reads anew. The share views
// fill it over the application model, its file chooser and the desktop (`ModelShare`).
class ShareSurroundings {
public:
    virtual ~ShareSurroundings();

    // What a card is drawn from; none before there is a household.
    virtual std::optional<app::ShareReads> reads() const = 0;
    // The stored episode with this id; none when it is gone.
    virtual std::optional<episodes::Episode> episode(const core::Uuid& id) const = 0;
    virtual void markShared(const core::Uuid& episode) = 0;
    // The week the weekly card tells of, as the user writes dates: "Mar 3 – 9".
    virtual std::string weekDates() const = 0;
    // The service's domain for the link line; none without one.
    virtual std::optional<std::string> domain() const = 0;
    virtual app::VideoRenders& videos() = 0;
    virtual app::FileChooser& chooser() = 0;
    // A fresh private folder for one sheet's files.
    virtual std::expected<app::ShareFolder, std::string> folder() = 0;
    // Shows the file in the file manager.
    virtual void reveal(const std::string& fileUrl) = 0;
    // A new file in the user's Documents named after `stem`, for a save where the desktop has no
    // save panel.
    virtual std::filesystem::path freshDocument(const std::string& stem, const std::string& extension) = 0;
    // Starts a mail in the desktop's mail program with the file attached; `done` hears whether one
    // took it.
    virtual void email(const std::filesystem::path& file, std::function<void(bool taken)> done) = 0;
};

} // namespace kobble::ui
