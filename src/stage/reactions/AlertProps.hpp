#pragma once

#include "scene/graph/Node.hpp"

#include <QColor>
#include <QFont>
#include <memory>
#include <string_view>

namespace kobble::stage {

// The small things pets hold, wear or show at a helper card, drawn in code so they look the same
// at every pet size. Each builder answers a fresh tree with the point its caller positions at the
// origin (y up, lengths in multiples of `size`); none runs an action or keeps what it built.
// Accents are "#RRGGBB"; anything else draws in the theme's own accent, since they come from
// content.
struct AlertProps {
    AlertProps() = delete;

    static constexpr std::string_view ink = "#241F2B";
    static constexpr std::string_view themeAccent = "#FF9A62";

    // The accent as drawn: the colour itself when it is exactly "#RRGGBB", else the theme's.
    static QColor accent(std::string_view hex);
    static bool isAccent(std::string_view hex);

    // A white board on a short post, an accent stripe on top and `text` in `face` in the middle.
    static std::shared_ptr<scene::Node> signBoard(std::string_view text, std::string_view accent, double size,
                                                  const QFont& face);
    static std::shared_ptr<scene::Node> plug(double size, std::string_view accent);
    static std::shared_ptr<scene::Node> umbrella(double size, std::string_view accent);
    static std::shared_ptr<scene::Node> fan(double size, std::string_view accent);
    static std::shared_ptr<scene::Node> cup(double size);
    // Its long hand is the child "hand", turning about the face's centre.
    static std::shared_ptr<scene::Node> clock(double size, std::string_view accent);
    static std::shared_ptr<scene::Node> cloud(double size);
    static std::shared_ptr<scene::Node> box(double size);
    static std::shared_ptr<scene::Node> newspaper(double size);
    static std::shared_ptr<scene::Node> bulb(double size);
    static std::shared_ptr<scene::Node> clipboard(double size);
    static std::shared_ptr<scene::Node> envelope(double size, std::string_view accent);
    static std::shared_ptr<scene::Node> alarmBell(double size);
    // Its charge is the child "fill", whose origin is the casing's left end.
    static std::shared_ptr<scene::Node> batteryMeter(double size, std::string_view accent);
    static std::shared_ptr<scene::Node> suitcase(double size, std::string_view accent);
    static std::shared_ptr<scene::Node> drop(double size, std::string_view colour);
    static std::shared_ptr<scene::Node> flake(double size);
    // Points to +x.
    static std::shared_ptr<scene::Node> paperPlane(double size, std::string_view accent);
    // A paper held open in two paws of the `fur` colour, centred on its origin.
    static std::shared_ptr<scene::Node> openPaper(double size, std::string_view fur);
};

} // namespace kobble::stage
