#pragma once

#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/Layered.hpp"

namespace kobble::scene {

// One paper roll: a cream capsule 18 points tall and as wide as offered, with ringed ends, a
// highlight and, when `ribbon` is set, a red band 40 points in from the leading end.
class PaperRoll : public Layered {
public:
    static constexpr double height = 18;
    PaperRoll(const ViewContext& context, bool ribbon);
    QSizeF sizeThatFits(const Proposal& proposal) const override { return {proposal.width.value_or(0), height}; }
    bool flexible(Axis axis) const override { return axis == Axis::horizontal; }
    bool ribbon() const { return ribbon_; }

private:
    bool ribbon_;
};

// The paper sheet of the paper card, its bottom trailing corner turned up, between a ribboned roll
// along the top edge and a plain one along the bottom. It fills the frame it is given.
class PaperScroll : public Layered {
public:
    explicit PaperScroll(const ViewContext& context);
    static std::shared_ptr<PaperScroll> make(const ViewContext& context) {
        return std::make_shared<PaperScroll>(context);
    }
    QSizeF sizeThatFits(const Proposal& proposal) const override {
        return {proposal.width.value_or(0), proposal.height.value_or(0)};
    }
    bool flexible(Axis) const override { return true; }

    // The sheet and its turned-up corner in a frame of `size`.
    static QPainterPath sheet(QSizeF size);
    static QPainterPath corner(QSizeF size);
};

} // namespace kobble::scene
