#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"
#include "helpers/rules/web/ReadingMoment.hpp"
#include "signals/web/FollowedItem.hpp"

namespace kobble::helpers {

// Tells the new items of the followed feeds one at a time, earliest published first, at least ten
// minutes apart and at most twelve a day, while the user is at the desktop and free to read.
class FollowRule final : public HelperRule {
public:
    static constexpr std::size_t queueLength = 30;

    std::string_view id() const override { return "follow"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::follows, signals::SignalKind::idle};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    void gather(const HelperContext& context);

    std::vector<signals::FollowedItem> queue_; // earliest published first
    FiredSet told_;
    ReadingPace pace_;
};

} // namespace kobble::helpers
