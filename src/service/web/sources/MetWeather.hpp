#pragma once

#include "service/web/SourceRegistry.hpp"

namespace kobble::service::web {

// "v1/weather?lat=&lon=" from MET Norway's Locationforecast 2.0 "compact" forecast, free for
// anyone who sends an identifying User-Agent; answered as the households' weather summary. Its
// settings are the config's "sources" -> "metno", which may move its base address.
[[nodiscard]] FamilySources metWeatherSources(const FamilySettings& settings);

} // namespace kobble::service::web
