#include "app/helpers/runs/SitUpSurroundings.hpp"

#include "app/held/HeldItems.hpp"
#include "app/model/AppModel.hpp"
#include "core/PCG32.hpp"

namespace kobble::app {

SitUpSurroundings::~SitUpSurroundings() = default;

bool ModelSitUpSurroundings::holding(const core::Uuid& pet) const { return held_->holds(pet); }

std::size_t ModelSitUpSurroundings::draw(std::size_t count) { return model_.doors().draws.intIn<std::size_t>(0, count - 1); }

} // namespace kobble::app
