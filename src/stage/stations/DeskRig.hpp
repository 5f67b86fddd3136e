#pragma once

#include "scene/graph/Node.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/hooks/StageStations.hpp"

#include <QColor>
#include <array>
#include <memory>

namespace kobble::stage::stations {

// A writing desk in front of a pet: an open book whose lines grow with the work, a pencil, a
// steaming mug, a stack of finished sheets, loose sheets to tidy and the pet's front paws on the
// desk. Built once; `setProgress` and `apply` redraw only what they change. In a pet sprite's
// points (y up, feet at the origin) for a pet `size` points tall.
class DeskRig {
public:
    using Mode = StageStations::DeskMode;

    DeskRig(double size, QColor fur, bool reduceMotion);

    // Clamped to 0…1: the written lines and the stacked sheets.
    void setProgress(double progress);
    // What shows and what moves.
    void apply(Mode mode);

    const std::shared_ptr<scene::Node>& root() const { return root_; }
    double size() const { return size_; }
    Mode mode() const { return mode_; }
    double progress() const { return progress_; }
    int written() const { return written_; }
    int sheets() const { return sheets_; }
    const scene::Node& lines() const { return *lines_; }
    const scene::Node& stack() const { return *stack_; }
    const scene::Node& pencil() const { return *pencil_; }
    const scene::Node& pawLeft() const { return *pawLeft_; }
    const scene::Node& pawRight() const { return *pawRight_; }
    const scene::Node& book() const { return *book_; }
    const scene::Node& closedBook() const { return *closedBook_; }
    const scene::Node& loose() const { return *loose_; }
    // None with reduced motion.
    const scene::Node* steam() const { return steam_.get(); }

private:
    void build(QColor fur);
    void move();

    double size_;
    bool reduceMotion_;
    std::shared_ptr<scene::Node> root_ = scene::Node::make();
    std::shared_ptr<scene::Node> book_ = scene::Node::make(), lines_ = scene::Node::make(),
                                 stack_ = scene::Node::make(), pencil_ = scene::Node::make(),
                                 loose_ = scene::Node::make(), steam_;
    std::shared_ptr<scene::ShapeNode> closedBook_, pawLeft_, pawRight_;
    std::array<std::shared_ptr<scene::ShapeNode>, 6> looseSheets_;
    Mode mode_ = Mode::working;
    double progress_ = 0;
    int written_ = -1, sheets_ = -1;
};

} // namespace kobble::stage::stations
