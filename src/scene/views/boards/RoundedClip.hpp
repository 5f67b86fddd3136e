#pragma once

#include "scene/views/kit/View.hpp"

namespace kobble::scene {

// A child cut to a rounded rectangle of its own size.
class RoundedClip : public View {
public:
    RoundedClip(ViewPtr child, double radius) : radius_(radius) { addSubview(std::move(child)); }
    static std::shared_ptr<RoundedClip> make(ViewPtr child, double radius) {
        return std::make_shared<RoundedClip>(std::move(child), radius);
    }
    QSizeF sizeThatFits(const Proposal& proposal) const override { return subviews().front()->sizeThatFits(proposal); }
    bool flexible(Axis axis) const override { return subviews().front()->flexible(axis); }

protected:
    void resized() override;

private:
    double radius_;
};

} // namespace kobble::scene
