#pragma once

#include "app/scores/HubScores.hpp"
#include "platform/signals/weather/HttpTransport.hpp"

#include <memory>

namespace kobble::platform {

namespace friends {
class HelperSigner;
}

// The scores service's lists fetched over `http`, signed as `household` as the helpers' other
// requests to the service are (the service answers only a household it knows; none signs nothing):
// an answer of any status is handed on, a request that got none (unreachable, or larger than the
// transport takes) is none.
app::HubScores::Get scoresGet(std::shared_ptr<HttpTransport> http,
                              const std::shared_ptr<friends::HelperSigner>& household);

} // namespace kobble::platform
