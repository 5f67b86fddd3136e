#pragma once

#include "core/Uuid.hpp"
#include "scene/graph/Node.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace kobble::stage {

// Friend deliveries played on the stage. Not on the stage yet: none plays.
class StageAlertReactions {
public:
    virtual ~StageAlertReactions() = default;
    // Ends a running delivery as skipped.
    virtual void skipDelivery() {}
    virtual void hideDeliveryCard() {}
    // The pet of the running alert reaction.
    virtual std::optional<core::Uuid> reactingPet() const { return std::nullopt; }
    virtual void stopReaction() {}
    // The drawing of a reaction prop ("sign", "umbrella", "cup", ...) at a pet size, in an accent
    // colour; a sign shows `text`. None until the reactions draw their props.
    virtual std::shared_ptr<scene::Node> reactionProp(std::string_view /*name*/, std::string_view /*accent*/,
                                                      double /*size*/, std::string_view /*text*/) const {
        return nullptr;
    }
};

} // namespace kobble::stage
