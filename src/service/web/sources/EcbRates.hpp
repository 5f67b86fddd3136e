#pragma once

#include "service/web/SourceRegistry.hpp"

namespace kobble::service::web {

// "v1/rates?base=&symbols=" from the European Central Bank's daily euro reference rates (free,
// no key), converted to the asked base; answered as the households' exchange rates. Its settings
// are the config's "sources" -> "ecb", which may move its base address.
[[nodiscard]] FamilySources ecbRatesSources(const FamilySettings& settings);

} // namespace kobble::service::web
