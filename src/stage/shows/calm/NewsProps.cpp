/*
 * Builds the news studio's scenery from ShowProps shapes and lets the forecast's wording decide
 * which weather is drawn. weatherMap asks rainy, then hangs either a cloud with three drops or a
 * sun over the same patch of land; the desk is built apart from both. Each call makes a fresh node
 * tree and keeps nothing for the next. Shapes grow with s, while line widths, corner radii and the
 * slant of the drops stay fixed in points.
 */
#include "stage/shows/calm/NewsProps.hpp"

#include "core/text/Folding.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace kobble::stage::calm {
namespace {

// Rain in the languages the pets speak; parts of words, so "lluv" finds "lluvia" and "lluvioso".
constexpr std::array<std::string_view, 12> kRainWords{"rain", "shower", "drizzle", "lluv", "pluie", "regen",
                                                      "chuv", "雨",    "비",       "дожд", "बारिश", "مطر"};

} // namespace

std::shared_ptr<scene::Node> newsDesk(const ShowProps& props, const std::string& title, double s) {
    auto words = props.label(title, 0.18 * s, "#FFFFFF", 1.4 * s);
    words->setPosition({0, 0.3 * s});
    return ShowProps::group({ShowProps::polygon({{-0.9 * s, 0}, {0.9 * s, 0}, {0.8 * s, 0.62 * s}, {-0.8 * s, 0.62 * s}},
                                                "#1F3B73", 2),
                             ShowProps::roundedRect({-0.95 * s, 0.6 * s, 1.9 * s, 0.08 * s}, 2, "#5B8DEF", 1.4), words});
}

std::shared_ptr<scene::Node> sun(double s) {
    auto node = scene::Node::make();
    for (int k = 0; k < 8; ++k) {
        // Rays stand 45 degrees apart; k = 2 gives pi / 2, a ray running straight up from 0.35 s
        // to 0.5 s.
        const double angle = k * std::numbers::pi / 4;
        const QPointF along(std::cos(angle), std::sin(angle));
        node->addChild(ShowProps::line({0.35 * s * along, 0.5 * s * along}, "#F6C445", 3));
    }
    // The disc's radius is 0.28 s, which leaves a gap of 0.07 s before the rays begin.
    node->addChild(ShowProps::ellipse({-0.28 * s, -0.28 * s, 0.56 * s, 0.56 * s}, "#FFD66B", 2));
    return node;
}

std::shared_ptr<scene::Node> cloud(double s) {
    return ShowProps::group({ShowProps::ellipse({-0.5 * s, -0.2 * s, 0.55 * s, 0.36 * s}, "#FFFFFF", 1.6),
                             ShowProps::ellipse({-0.05 * s, -0.2 * s, 0.55 * s, 0.36 * s}, "#FFFFFF", 1.6),
                             ShowProps::ellipse({-0.28 * s, -0.12 * s, 0.56 * s, 0.42 * s}, "#FFFFFF", 1.6)});
}

bool rainy(const std::optional<std::string>& weather) {
    const std::string folded = core::foldCase(weather.value_or(""));
    // Forecast and word go through the same folding before they are compared, and one word found
    // anywhere settles it.
    for (const std::string_view word : kRainWords)
        if (folded.find(core::foldCase(word)) != std::string::npos) return true;
    return false;
}

std::shared_ptr<scene::Node> weatherMap(const std::optional<std::string>& weather, double s) {
    auto map = ShowProps::group({ShowProps::roundedRect({-0.8 * s, 0.1 * s, 1.6 * s, 1.2 * s}, 6, "#BFE3B4", 2),
                                 ShowProps::ellipse({-0.5 * s, 0.35 * s, s, 0.6 * s}, "#9FD38F", 1.2)});
    if (rainy(weather)) {
        auto rain = cloud(0.8 * s);
        // The cloud's underside comes to 0.95 s - 0.2 * 0.8 s = 0.79 s, just above the drops,
        // which start at 0.75 s.
        rain->setPosition({0, 0.95 * s});
        map->addChild(rain);
        for (int k = -1; k <= 1; ++k)
            map->addChild(ShowProps::line({{0.15 * s * k, 0.75 * s}, {0.15 * s * k - 3, 0.6 * s}}, "#5B8DEF", 2));
    } else {
        auto shine = sun(0.7 * s);
        shine->setPosition({0, 0.75 * s});
        map->addChild(shine);
    }
    return map;
}

} // namespace kobble::stage::calm
