#pragma once

#include "scene/graph/Node.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::stage::calm {

// The news studio's props, in proportion to `size`. The desk and the map stand on their origin,
// the sun is centred on it.
std::shared_ptr<scene::Node> newsDesk(const ShowProps& props, const std::string& title, double size);
std::shared_ptr<scene::Node> sun(double size);
// A map under a rain cloud when the forecast speaks of rain, else under the sun.
std::shared_ptr<scene::Node> weatherMap(const std::optional<std::string>& weather, double size);
// Whether the forecast, in any of the pets' languages and any case, speaks of rain.
bool rainy(const std::optional<std::string>& weather);
// A small white cloud centred on its origin, `size` wide.
std::shared_ptr<scene::Node> cloud(double size);

} // namespace kobble::stage::calm
