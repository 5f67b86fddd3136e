#include "scene/views/cards/ChipFlow.hpp"

#include <algorithm>

namespace kobble::scene {

namespace {
constexpr double widthWhenUnproposed = 300;
}

std::shared_ptr<ChipFlow> ChipFlow::make(double spacing, std::vector<ViewPtr> children) {
    auto flow = std::make_shared<ChipFlow>(spacing);
    for (auto& child : children) flow->add(std::move(child));
    return flow;
}

std::pair<std::vector<QPointF>, double> ChipFlow::flow(double width) const {
    std::vector<QPointF> corners;
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    for (const auto& child : subviews()) {
        const QSizeF size = child->sizeThatFits({});
        // Both sums strict: a child ending exactly on the edge stays in its row.
        if (x > 0 && x + size.width() > width) {
            y += rowHeight + spacing_;
            x = 0;
            rowHeight = 0;
        }
        corners.emplace_back(x, y);
        x += size.width() + spacing_;
        rowHeight = std::max(rowHeight, size.height());
    }
    return {std::move(corners), y + rowHeight};
}

QSizeF ChipFlow::sizeThatFits(const Proposal& proposal) const {
    const double width = proposal.width.value_or(widthWhenUnproposed);
    return {width, flow(width).second};
}

void ChipFlow::arrange(QSizeF size) {
    const auto corners = flow(size.width()).first;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& child = subviews()[i];
        child->place({corners[i], child->sizeThatFits({})});
    }
}

} // namespace kobble::scene
