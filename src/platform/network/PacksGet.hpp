#pragma once

#include "app/packs/LivePacks.hpp"
#include "platform/signals/weather/HttpTransport.hpp"

#include <memory>

namespace kobble::platform {

// The service's pack list and packs fetched over `http`: an answer of any status is handed on, a
// request that got none (unreachable, or larger than the transport takes) is none.
app::LivePacks::Get packsGet(std::shared_ptr<HttpTransport> http);

} // namespace kobble::platform
