/*
 * Defines edge insets and the view that applies them to a single child.
 */
#pragma once

#include "scene/views/kit/View.hpp"

namespace kobble::scene {

// The order is top, leading, bottom, trailing, which matters for lists without names such as the
// two below.
struct Insets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;
    static Insets all(double v) { return {v, v, v, v}; }
    // Takes horizontal first, although the fields start with top: sides(10, 4) gives 4, 10, 4, 10.
    static Insets sides(double horizontal, double vertical) { return {vertical, horizontal, vertical, horizontal}; }
};

// Room around a child: the child gets the proposal less the insets.
class Padding : public View {
public:
    Padding(ViewPtr child, Insets insets);
    static std::shared_ptr<Padding> make(ViewPtr child, Insets insets) {
        return std::make_shared<Padding>(std::move(child), insets);
    }
    QSizeF sizeThatFits(const Proposal& proposal) const override;
    // Padding stretches only where its child does, so wrapping a view does not change how it
    // shares space.
    bool flexible(Axis axis) const override { return subviews().front()->flexible(axis); }

protected:
    void arrange(QSizeF size) override;

private:
    Insets insets_;
};

} // namespace kobble::scene
