#pragma once

#include "brain/life/visits/WindowWelcome.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/PCG32.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <vector>

namespace kobble::brain {
struct ProjectCrowd;
}

namespace kobble::app {

// The household's group life around projects and window tops. Offstage nobody comes to a
// finished project; the program's `LiveGroupLife` asks the brain. A window owner's welcome reads
// the household as it stands.
class GroupLife {
public:
    virtual ~GroupLife();
    // Who comes to the builder's finished project from `among`, drawing from `rng`.
    virtual std::optional<brain::ProjectCrowd> projectCrowd(const brain::Brain& brain, const core::Uuid& builder,
                                                            const std::vector<core::Uuid>& among,
                                                            core::PCG32& rng) const;
    static brain::WindowWelcome windowWelcome(const brain::Household& household, const core::Uuid& owner,
                                              const core::Uuid& visitor);
};

} // namespace kobble::app
