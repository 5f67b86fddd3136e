#pragma once

#include "scene/views/kit/View.hpp"

namespace kobble::scene {

// Children side by side at their ideal sizes, in rows from the leading edge: a child that would
// run past the trailing edge starts a new row, unless it is the first of its row (then it stays and
// overflows). `spacing` lies between neighbours and between rows; a row is as tall as its tallest
// child and its children share its top edge.
class ChipFlow : public View {
public:
    explicit ChipFlow(double spacing) : spacing_(spacing) {}
    static std::shared_ptr<ChipFlow> make(double spacing, std::vector<ViewPtr> children);

    void add(ViewPtr child) { addSubview(std::move(child)); }

    // Always the whole width offered (300 when none), as tall as the rows.
    QSizeF sizeThatFits(const Proposal& proposal) const override;

protected:
    void arrange(QSizeF size) override;

private:
    // Each child's top-left corner within `width`, and the height of the rows.
    std::pair<std::vector<QPointF>, double> flow(double width) const;

    double spacing_;
};

} // namespace kobble::scene
