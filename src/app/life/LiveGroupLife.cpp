/*
 * Hands the question on unchanged to the brain's function of the same name, with the caller's own
 * generator rather than a new one.
 */
#include "app/life/LiveGroupLife.hpp"

#include "brain/group/GroupLife.hpp"

namespace kobble::app {

std::optional<brain::ProjectCrowd> LiveGroupLife::projectCrowd(const brain::Brain& brain, const core::Uuid& builder,
                                                               const std::vector<core::Uuid>& among,
                                                               core::PCG32& rng) const {
    return brain::group::projectCrowd(brain, builder, among, rng);
}

} // namespace kobble::app
