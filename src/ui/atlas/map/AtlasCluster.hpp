#pragma once

#include "ui/atlas/AtlasDirectory.hpp"
#include "ui/atlas/map/AtlasViewport.hpp"

#include <QPointF>
#include <QSizeF>

#include <string>
#include <vector>

namespace kobble::ui::atlas {

// Pins that would crowd each other on screen, drawn as one marker.
struct AtlasCluster {
    std::vector<AtlasEntry> members;
    QPointF screenPoint;

    bool operator==(const AtlasCluster&) const = default;

    // The members' keys in order, joined by "|": the same whatever order they were found in.
    std::string id() const;

    // Groups the entries whose pins lie closer than 104 × 56 points to a neighbour of the same
    // neighbourhood, transitively; the whole map barely zoomed is one group.
    static std::vector<AtlasCluster> groups(std::vector<AtlasEntry> entries, const AtlasViewport& viewport, QSizeF size);
};

} // namespace kobble::ui::atlas
