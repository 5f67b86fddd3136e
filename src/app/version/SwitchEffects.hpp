#pragma once

#include "app/version/ServiceVerdicts.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kobble::app {

// The signal kind fed by one of the service's features; none for a name outside the known ones.
std::optional<std::string> sourceOfService(std::string_view service);

// The signal kinds whose service is switched off: their sources stay stopped even when a helper
// that reads them is on.
std::set<std::string> pausedSourceKinds(const ServiceSwitches& switches);

// The coming-soon flags the switches set, by helper id, for the helpers whose service can mark
// them. A service without an entry or a flag leaves its helper as loaded. Applied to the catalogue
// as loaded, so a mark the service has dropped does not linger.
std::map<std::string, bool> comingSoonFlags(const ServiceSwitches& switches);

} // namespace kobble::app
