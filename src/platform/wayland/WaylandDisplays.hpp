#pragma once

#include "stage/desktop/Displays.hpp"

namespace kobble::platform {

class WaylandClient;

// The compositor's outputs as the stage's monitors, in the compositor's layout. The output at the
// layout's origin comes first, as the primary. Layer-shell panels reserve their edges only among
// layer surfaces, which no client is told of, so no panel is reported.
class WaylandDisplays final : public stage::Displays {
public:
    explicit WaylandDisplays(const WaylandClient& client) : client_(client) {}
    ~WaylandDisplays() override;

    std::vector<stage::Screen> screens() const override;
    std::vector<stage::Panel> panels() const override { return {}; }

private:
    const WaylandClient& client_;
};

} // namespace kobble::platform
