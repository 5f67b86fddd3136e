#pragma once

#include "platform/signals/bus/watch/ObjectWatch.hpp"
#include "platform/signals/source/SourceLoop.hpp"
#include "signals/SignalSource.hpp"

#include <QDBusConnection>

#include <functional>
#include <memory>
#include <optional>

namespace kobble::platform {

class PortalSetting;

// The focusStatus kind: whether the desktop holds notifications back. The notification server says
// so in its Inhibited property where it has one (KDE Plasma); GNOME's server has none, and its Do
// Not Disturb turns off the banners of its settings (`show-banners` of
// org.gnome.desktop.notifications), read through the settings portal. Where neither tells, Focus
// is unknown rather than off. The watches are made at start and dropped at stop, on the Qt main
// thread; the readings meet on the source's queue.
class FocusStatusSource final : public signals::SignalSource {
public:
    explicit FocusStatusSource(QDBusConnection session = QDBusConnection::sessionBus());
    ~FocusStatusSource() override;

    signals::SignalKinds kinds() const override { return {signals::SignalKind::focusStatus}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

    // Focus from the server's Inhibited and GNOME's banners, each none where it is not told: on
    // when either holds notifications back, off when one that tells does not, else unknown.
    static std::optional<bool> focusOf(std::optional<bool> inhibited, std::optional<bool> showBanners);

private:
    // Runs `change` on the queue, then tells the hub what the two readings make of Focus.
    void hear(SourceLoop::Ticket ticket, std::function<void()> change);

    QDBusConnection session_;
    std::unique_ptr<ObjectWatch> server_;
    std::unique_ptr<PortalSetting> banners_;
    // The latest of each, on the queue.
    std::optional<bool> inhibited_;
    std::optional<bool> showBanners_;
    SourceLoop loop_{"focus"};
};

} // namespace kobble::platform
