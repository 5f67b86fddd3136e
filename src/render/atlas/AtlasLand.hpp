#pragma once

#include "content/atlas/AtlasPlaces.hpp"
#include "render/atlas/AtlasSprites.hpp"

#include <QPainterPath>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace kobble::render::atlas {

struct AtlasPainter;

// What stands on the mainland, drawn through `map` (the map's painter clipped to the coast), in
// the order the mainland draws them: terrain, river, lakes, fields and village, fine detail, roads
// and towns.
class AtlasLand {
public:
    explicit AtlasLand(const AtlasPainter& map) : map_(map), sprites_(map) {}

    std::vector<content::atlas::MapPoint> scatter(std::string_view region, int count, double gap,
                                                  std::uint64_t seed, double coast, double pins, double home,
                                                  const std::function<bool(double, double)>& within = {}) const;
    void terrain() const;
    QPainterPath riverPath() const;
    void river() const;
    void lakes() const;
    void fieldsAndVillage() const;
    void fineDetail() const;
    void roads() const;
    void bridges(const std::vector<QPainterPath>& roads) const;
    void towns() const;

private:
    const AtlasPainter& map_;
    AtlasSprites sprites_;
};

} // namespace kobble::render::atlas
