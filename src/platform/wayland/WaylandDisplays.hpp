#pragma once

#include "stage/desktop/Displays.hpp"

#include <set>

namespace kobble::platform {

class WaylandClient;

// The compositor's outputs as the stage's monitors, in the compositor's layout, but those the stage
// was told are away. The output at the layout's origin comes first, as the primary. Layer-shell panels reserve their edges only among
// layer surfaces, which no client is told of, so no panel is reported.
class WaylandDisplays final : public stage::Displays {
public:
    WaylandDisplays(const WaylandClient& client, const std::set<stage::DisplayID>& away)
        : client_(client), away_(away) {}
    ~WaylandDisplays() override;

    std::vector<stage::Screen> screens() const override;
    std::vector<stage::Panel> panels() const override { return {}; }

private:
    const WaylandClient& client_;
    const std::set<stage::DisplayID>& away_;
};

} // namespace kobble::platform
