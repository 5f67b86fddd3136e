#pragma once

#include "stage/desktop/Displays.hpp"

#include <QRectF>

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace kobble::platform {

class WaylandClient;

// The compositor's outputs as the stage's monitors, in the compositor's layout, but those the stage
// was told are away. The output at the layout's origin comes first, as the primary. Layer-shell
// bars reserve their edges only among layer surfaces, which no client is told of: no panel is
// reported, and an output's visible frame is what `usableArea` tells of it, else all of it.
class WaylandDisplays final : public stage::Displays {
public:
    WaylandDisplays(const WaylandClient& client, const std::set<stage::DisplayID>& away)
        : client_(client), away_(away) {}
    ~WaylandDisplays() override;

    std::vector<stage::Screen> screens() const override;
    std::vector<stage::Panel> panels() const override { return {}; }

    // The part of the output of that connector's name left to windows, in the layout's pixels;
    // none when unknown.
    std::function<std::optional<QRectF>(const std::string& output)> usableArea;

private:
    const WaylandClient& client_;
    const std::set<stage::DisplayID>& away_;
};

} // namespace kobble::platform
