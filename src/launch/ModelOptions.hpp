#pragma once

#include "app/model/AppModel.hpp"
#include "app/model/StoredHousehold.hpp"
#include "launch/ServiceParts.hpp"
#include "platform/notifications/DesktopShell.hpp"
#include "platform/launch/ContentLocation.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace kobble {

// The model's services on this desktop: the shell, the scores, the file chooser, the backup
// password's store, the session's events and the usage pings, beside the desktop it is handed. The
// shell redraws the tray's icon and closes its panel through `tray`; `seed` seeds the app's draws.
app::AppModel::Options modelOptions(const platform::LoadedContent& content, core::MainQueue& main,
                                    std::shared_ptr<app::ModelDesktop> desktop, std::unique_ptr<platform::ShellTray> tray,
                                    std::shared_ptr<app::Dialogue> dialogue, std::shared_ptr<app::SignalSources> signals,
                                    std::shared_ptr<app::WindowDoor> windows, std::shared_ptr<app::Views> views,
                                    ServiceParts service, std::function<app::StoredHousehold()> storedHousehold,
                                    std::uint64_t seed);

} // namespace kobble
