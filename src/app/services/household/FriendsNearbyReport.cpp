#include "app/services/household/Friends.hpp"
#include "content/text/Localization.hpp"

namespace kobble::app {

// Without LAN Mode nobody is met, so nobody is blocked or reported.
void Friends::reportNearby(const NearbyPeer& /*peer*/, const std::string& /*reason*/, Outcome done) {
    done({.title = content::L("Not reported"),
          .detail = content::L("LAN Mode is off. Turn it on in Nearby to send.")});
}

} // namespace kobble::app
