#pragma once

#include "app/scores/HubScores.hpp"
#include "platform/signals/weather/HttpTransport.hpp"

#include <memory>

namespace kobble::platform {

// The scores service's lists fetched over `http`: an answer of any status is handed on, a request
// that got none (unreachable, or larger than the transport takes) is none.
app::HubScores::Get scoresGet(std::shared_ptr<HttpTransport> http);

} // namespace kobble::platform
