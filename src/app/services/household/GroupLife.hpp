#pragma once

#include "brain/life/visits/WindowWelcome.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/PCG32.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <vector>

namespace kobble::app {

// Who turns up at a finished window project.
struct ProjectCrowd {
    std::vector<core::Uuid> admirers;
    std::optional<core::Uuid> hater;
    bool operator==(const ProjectCrowd&) const = default;
};

// The household's group life around projects and window tops. The crowd is not built yet: nobody
// comes to a finished project. A window owner's welcome reads the household as it stands.
class GroupLife {
public:
    static constexpr double chaseOffBelow = -10;
    static constexpr double welcomeAbove = 25;

    virtual ~GroupLife();
    virtual std::optional<ProjectCrowd> projectCrowd(const brain::Household& /*household*/,
                                                     const core::Uuid& /*builder*/,
                                                     const std::vector<core::Uuid>& /*among*/,
                                                     core::PCG32& /*rng*/) {
        return std::nullopt;
    }
    // Chased off over an open grudge or affinity below -10; welcomed above 25; watched otherwise.
    static brain::WindowWelcome windowWelcome(const brain::Household& household, const core::Uuid& owner,
                                              const core::Uuid& visitor);
};

} // namespace kobble::app
