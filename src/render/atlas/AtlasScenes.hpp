#pragma once

#include "content/atlas/AtlasPlaces.hpp"

#include <optional>
#include <utility>

namespace kobble::render::atlas {

struct AtlasPainter;

// The little scene of every place, or of the one place of the atlas equal to `only`, and the
// props around them, which grow with the detail level; drawn through `map`.
class AtlasScenes {
public:
    AtlasScenes(const AtlasPainter& map, std::optional<content::atlas::Place> only)
        : map_(map), only_(std::move(only)) {}

    void scenes() const;
    void extras() const;

private:
    const AtlasPainter& map_;
    std::optional<content::atlas::Place> only_;
};

} // namespace kobble::render::atlas
