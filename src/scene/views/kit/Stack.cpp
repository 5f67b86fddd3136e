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

namespace {
bool isSpacer(const View& view) { return dynamic_cast<const Spacer*>(&view) != nullptr; }
} // namespace

bool Stack::flexible(Axis axis) const {
    // A spacer grows along the stack only.
    return std::ranges::any_of(subviews(), [&](const ViewPtr& v) {
        return v->flexible(axis) && (axis == axis_ || !isSpacer(*v));
    });
}

std::vector<QSizeF> Stack::measureChildren(std::optional<double> room, std::optional<double> acrossRoom) const {
    const auto& children = subviews();
    std::vector<QSizeF> sizes(children.size());
    double fixed = spacing_ * static_cast<double>(std::max<std::size_t>(children.size(), 1) - 1);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->flexible(axis_)) continue;
        sizes[i] = children[i]->sizeThatFits(proposalFor(axis_, std::nullopt, acrossRoom));
        fixed += along(axis_, sizes[i]);
    }
    // Growing views share the room left, those that need least first, so a short text keeps its
    // whole line; spacers keep their least length meanwhile and take what nobody needs.
    std::vector<std::size_t> order;
    std::vector<double> ideal(children.size(), 0);
    double reserved = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->flexible(axis_)) continue;
        order.push_back(i);
        ideal[i] = along(axis_, children[i]->sizeThatFits(proposalFor(axis_, std::nullopt, acrossRoom)));
        if (isSpacer(*children[i])) reserved += ideal[i];
    }
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        const bool spacerA = isSpacer(*children[a]);
        const bool spacerB = isSpacer(*children[b]);
        return spacerA != spacerB ? spacerB : ideal[a] < ideal[b];
    });
    double left = room ? std::max(0.0, *room - fixed) : 0;
    std::size_t spacers = static_cast<std::size_t>(
        std::ranges::count_if(order, [&](std::size_t i) { return isSpacer(*children[i]); }));
    for (std::size_t k = 0; k < order.size(); ++k) {
        const View& child = *children[order[k]];
        const bool spacer = isSpacer(child);
        // A spacer would take all the room across too: it gets none.
        // Views share among their own kind: texts among texts, then spacers among spacers.
        const std::size_t sharing = spacer ? spacers-- : order.size() - k - spacers;
        if (spacer) reserved -= ideal[order[k]];
        std::optional<double> offer;
        if (room) offer = std::max(0.0, left - reserved) / static_cast<double>(sharing);
        QSizeF& size = sizes[order[k]];
        size = child.sizeThatFits(proposalFor(axis_, offer, spacer ? std::nullopt : acrossRoom));
        if (room) left = std::max(0.0, left - along(axis_, size));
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
