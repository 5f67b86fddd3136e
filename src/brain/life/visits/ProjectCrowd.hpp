#pragma once

#include "core/Uuid.hpp"

#include <optional>
#include <vector>

namespace kobble::brain {

// Who turns up at a finished project: at most two friends of the builder (or one other pet) to
// admire it, and at most one pet that sneaks in to spoil it.
struct ProjectCrowd {
    std::vector<core::Uuid> admirers;
    std::optional<core::Uuid> hater;
    bool operator==(const ProjectCrowd&) const = default;
};

} // namespace kobble::brain
