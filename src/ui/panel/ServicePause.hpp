#pragma once

#include <QVariantMap>

#include <string_view>

namespace kobble::protocol {
struct ServiceSwitches;
} // namespace kobble::protocol
namespace kobble::app {
using ServiceSwitches = protocol::ServiceSwitches;
}

namespace kobble::ui {

// What a page's pause card shows for a web service: {paused: false} while the service's own
// switch is on (or it has none), else {paused: true, message}, the switch's message or the
// standing one.
QVariantMap servicePause(const app::ServiceSwitches& switches, std::string_view service);

} // namespace kobble::ui
