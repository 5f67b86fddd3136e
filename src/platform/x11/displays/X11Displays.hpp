#pragma once

#include "platform/x11/displays/DesktopLayout.hpp"
#include "platform/x11/XcbConnection.hpp"
#include "stage/desktop/Displays.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

class QSocketNotifier;

namespace kobble::platform {

// The monitors (RandR) and panels (struts of dock windows) of an X11 desktop, kept current on
// the main thread: it listens for monitor changes and for panels coming, going and changing
// their struts, re-reads the layout and tells `onChange` when it differs.
class X11Displays final : public stage::Displays {
public:
    // `ownProcess`: the process whose dock windows are not panels (normally this one).
    [[nodiscard]] static std::expected<std::unique_ptr<X11Displays>, XcbConnection::Error> open(
        const std::string& display, std::optional<std::uint32_t> ownProcess);
    ~X11Displays() override;

    std::vector<stage::Screen> screens() const override { return layout_.screens; }
    void readScreens(std::vector<stage::Screen>& into) const override { into = layout_.screens; }
    std::vector<stage::Panel> panels() const override { return layout_.panels; }
    const DesktopLayout& layout() const { return layout_; }

    // Called on the main thread after the layout changed.
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

    // Reads the layout now; true when it differs from the last one.
    bool reload();

private:
    X11Displays(std::unique_ptr<XcbConnection> connection, std::optional<std::uint32_t> ownProcess);
    void handleEvents();
    bool takeRelevantEvents();
    // Listens to panels not yet listened to; true when there were any.
    bool watchNewDocks(const std::vector<DockWindow>& docks);

    std::unique_ptr<XcbConnection> connection_;
    std::optional<std::uint32_t> ownProcess_;
    bool hasRandr_ = false;
    DesktopLayout layout_;
    std::set<std::uint32_t> watched_;
    std::function<void()> changed_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace kobble::platform
