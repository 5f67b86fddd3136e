#pragma once

#include "scene/views/kit/View.hpp"

namespace kobble::scene {

// Where children sit across a stack's axis (or in a frame): start is the leading or top edge.
enum class Align { start, centre, end };

// Children side by side (horizontal) or one under another (vertical), `spacing` apart. Children
// that do not grow get their ideal length along the axis; those that grow share what is left.
class Stack : public View {
public:
    Stack(Axis axis, double spacing, Align align) : axis_(axis), spacing_(spacing), align_(align) {}
    static std::shared_ptr<Stack> horizontal(double spacing, Align align, std::vector<ViewPtr> children);
    static std::shared_ptr<Stack> vertical(double spacing, Align align, std::vector<ViewPtr> children);

    void add(ViewPtr child) { addSubview(std::move(child)); }

    QSizeF sizeThatFits(const Proposal& proposal) const override;
    bool flexible(Axis axis) const override;

protected:
    void arrange(QSizeF size) override;

private:
    // Each child's size when the stack has `room` along its axis and `across` across it.
    std::vector<QSizeF> measureChildren(std::optional<double> room, std::optional<double> across) const;

    Axis axis_;
    double spacing_;
    Align align_;
};

// Empty room that grows along a stack's axis, at least `minLength` long.
class Spacer : public View {
public:
    explicit Spacer(double minLength = 0) : minLength_(minLength) {}
    static std::shared_ptr<Spacer> make(double minLength = 0) { return std::make_shared<Spacer>(minLength); }
    QSizeF sizeThatFits(const Proposal& proposal) const override;
    bool flexible(Axis) const override { return true; }

private:
    double minLength_;
};

// Where a child of `length` sits in `room` when aligned by `align`.
double aligned(Align align, double room, double length);

} // namespace kobble::scene
