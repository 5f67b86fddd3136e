#pragma once

#include "brain/mind/SurpriseInstance.hpp"
#include "content/catalogs/story/SurpriseCatalog.hpp"
#include "core/time/Date.hpp"
#include "scene/graph/Node.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/types/BelongingProp.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::stage {

struct GigglesState;

// The one surprise playing on the stage: the brain's casting, the catalog's script, the answers
// offered and the working state its steps share. The scenes that put nodes up take them down;
// dropping the run does not. The belonging and giggles scenes add their state with those scenes.
struct SurpriseRun {
    // Slack after the script's own duration before the run is ended regardless.
    static constexpr double slack = 10;

    SurpriseRun(brain::SurpriseInstance instance, content::SurpriseDefinition definition,
                std::vector<std::pair<std::string, std::string>> choices, core::Date now)
        : instance(std::move(instance)), definition(std::move(definition)), choices(std::move(choices)),
          deadline(now.adding(this->definition.duration + slack)) {}

    brain::SurpriseInstance instance;
    content::SurpriseDefinition definition;
    std::vector<std::pair<std::string, std::string>> choices; // (id, label), in order
    std::size_t stepIndex = 0;
    std::optional<core::Date> waitUntil;
    bool waitingForArrival = false;
    // Only the walk with this token ends the wait for arrival.
    std::optional<core::Uuid> arrivalToken;
    std::shared_ptr<scene::Node> dust;
    bool ended = false;
    std::optional<core::Date> interveneAt;
    std::optional<core::Uuid> fightID;
    std::vector<core::Uuid> standoff;
    std::vector<std::shared_ptr<scene::Node>> props;
    std::optional<BelongingProp> belonging; // the thing a belonging scene plays with
    std::shared_ptr<GigglesState> giggles;  // the giggles scene's, made by its first step
    bool crashed = false;
    core::Date deadline;

    // The pet cast in `role`; none without a role or for a role nobody plays.
    std::optional<core::Uuid> pet(const std::optional<std::string>& role) const {
        if (!role) return std::nullopt;
        const auto found = instance.roles.find(*role);
        return found == instance.roles.end() ? std::nullopt : std::optional(found->second);
    }
    // A walk ended: the wait ends only when it is the walk being waited for.
    void arrived(const core::Uuid& token) {
        if (arrivalToken == token) waitingForArrival = false;
    }
    bool pastDeadline(core::Date now) const { return now > deadline; }
};

} // namespace kobble::stage
