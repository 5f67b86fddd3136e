#pragma once

#include "scene/views/kit/Stack.hpp"

namespace kobble::scene {

// A frame around a child: a fixed width or height, limits, or the whole width offered, with the
// child aligned inside it. The child may be smaller than the frame, or overflow it.
class Frame : public View {
public:
    struct Sizing {
        std::optional<double> width{};
        std::optional<double> height{};
        std::optional<double> maxWidth{};
        double minHeight = 0;
        bool fillWidth = false; // as wide as offered
        bool fillHeight = false; // as tall as offered
        Align horizontal = Align::centre;
        Align vertical = Align::centre;
    };

    Frame(ViewPtr child, Sizing sizing);
    static std::shared_ptr<Frame> make(ViewPtr child, Sizing sizing) {
        return std::make_shared<Frame>(std::move(child), sizing);
    }
    QSizeF sizeThatFits(const Proposal& proposal) const override;
    bool flexible(Axis axis) const override {
        return axis == Axis::horizontal ? sizing_.fillWidth : sizing_.fillHeight;
    }

protected:
    void arrange(QSizeF size) override;

private:
    // The width the child is offered under a proposal of `width`.
    std::optional<double> childWidth(std::optional<double> width) const;

    Sizing sizing_;
};

} // namespace kobble::scene
