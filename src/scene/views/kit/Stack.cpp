#include "scene/views/kit/Stack.hpp"

#include <algorithm>

namespace kobble::scene {

namespace {
double along(Axis axis, QSizeF size) { return axis == Axis::horizontal ? size.width() : size.height(); }
double across(Axis axis, QSizeF size) { return axis == Axis::horizontal ? size.height() : size.width(); }
Proposal proposalFor(Axis axis, std::optional<double> along, std::optional<double> across) {
    return axis == Axis::horizontal ? Proposal{along, across} : Proposal{across, along};
}
} // namespace

double aligned(Align align, double room, double length) {
    switch (align) {
    case Align::start: return 0;
    case Align::centre: return (room - length) / 2;
    case Align::end: return room - length;
    }
    return 0;
}

std::shared_ptr<Stack> Stack::horizontal(double spacing, Align align, std::vector<ViewPtr> children) {
    auto stack = std::make_shared<Stack>(Axis::horizontal, spacing, align);
    for (auto& child : children) stack->add(std::move(child));
    return stack;
}

std::shared_ptr<Stack> Stack::vertical(double spacing, Align align, std::vector<ViewPtr> children) {
    auto stack = std::make_shared<Stack>(Axis::vertical, spacing, align);
    for (auto& child : children) stack->add(std::move(child));
    return stack;
}

bool Stack::flexible(Axis axis) const {
    return std::ranges::any_of(subviews(), [axis](const ViewPtr& v) { return v->flexible(axis); });
}

std::vector<QSizeF> Stack::measureChildren(std::optional<double> room, std::optional<double> acrossRoom) const {
    const auto& children = subviews();
    std::vector<QSizeF> sizes(children.size());
    double fixed = spacing_ * static_cast<double>(std::max<std::size_t>(children.size(), 1) - 1);
    std::size_t growing = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->flexible(axis_)) {
            ++growing;
            continue;
        }
        sizes[i] = children[i]->sizeThatFits(proposalFor(axis_, std::nullopt, acrossRoom));
        fixed += along(axis_, sizes[i]);
    }
    std::optional<double> share;
    if (room && growing > 0) share = std::max(0.0, (*room - fixed) / static_cast<double>(growing));
    // Views that grow both ways (spacers) would take all the room across too: they get none.
    const Axis crossAxis = axis_ == Axis::horizontal ? Axis::vertical : Axis::horizontal;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const View& child = *children[i];
        if (!child.flexible(axis_)) continue;
        sizes[i] = child.sizeThatFits(proposalFor(axis_, share, child.flexible(crossAxis) ? std::nullopt : acrossRoom));
    }
    return sizes;
}

QSizeF Stack::sizeThatFits(const Proposal& proposal) const {
    const bool horizontal = axis_ == Axis::horizontal;
    const auto sizes = measureChildren(horizontal ? proposal.width : proposal.height,
                                       horizontal ? proposal.height : proposal.width);
    double length = 0;
    double thickness = 0;
    for (const auto& size : sizes) {
        length += along(axis_, size);
        thickness = std::max(thickness, across(axis_, size));
    }
    if (!sizes.empty()) length += spacing_ * static_cast<double>(sizes.size() - 1);
    return horizontal ? QSizeF(length, thickness) : QSizeF(thickness, length);
}

void Stack::arrange(QSizeF size) {
    const auto sizes = measureChildren(along(axis_, size), across(axis_, size));
    double at = 0;
    const auto& children = subviews();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const double offset = aligned(align_, across(axis_, size), across(axis_, sizes[i]));
        const QPointF corner = axis_ == Axis::horizontal ? QPointF(at, offset) : QPointF(offset, at);
        children[i]->place({corner, sizes[i]});
        at += along(axis_, sizes[i]) + spacing_;
    }
}

QSizeF Spacer::sizeThatFits(const Proposal& proposal) const {
    return {std::max(minLength_, proposal.width.value_or(0)), std::max(minLength_, proposal.height.value_or(0))};
}

} // namespace kobble::scene
