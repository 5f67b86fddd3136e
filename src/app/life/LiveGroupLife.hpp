#pragma once

#include "app/services/household/GroupLife.hpp"

namespace kobble::app {

// The program's group life: a finished project's crowd is the brain's answer on the model's copy.
class LiveGroupLife final : public GroupLife {
public:
    std::optional<brain::ProjectCrowd> projectCrowd(const brain::Brain& brain, const core::Uuid& builder,
                                                    const std::vector<core::Uuid>& among,
                                                    core::PCG32& rng) const override;
};

} // namespace kobble::app
