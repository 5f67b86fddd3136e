/*
 * Picks an index from 0 to count - 1 out of the generator it holds.
 */
#include "app/helpers/runs/SitUpSurroundings.hpp"

#include "core/PCG32.hpp"

namespace kobble::app {

SitUpSurroundings::~SitUpSurroundings() = default;

std::size_t ModelSitUpSurroundings::draw(std::size_t count) { return draws_.intIn<std::size_t>(0, count - 1); }

} // namespace kobble::app
