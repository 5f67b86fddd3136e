#pragma once

#include "scene/views/kit/Observers.hpp"

#include <QPointF>
#include <QRectF>
#include <map>
#include <optional>
#include <string>

namespace kobble::scene {

// The open pet menu card's shared state: the row under the pointer (set by the stage, which
// watches the mouse) and each row's frame in the card's points (y down from its top-left corner),
// reported by the card on every layout.
class PetMenuModel {
public:
    explicit PetMenuModel(std::optional<std::string> hovered = std::nullopt) : hovered_(std::move(hovered)) {}

    const std::optional<std::string>& hovered() const { return hovered_; }
    void setHovered(std::optional<std::string> id) { observers_.assign(hovered_, std::move(id)); }

    // Replacing the frames tells nobody: reporting them during layout must not redraw the card.
    const std::map<std::string, QRectF>& rowFrames() const { return rowFrames_; }
    void setRowFrames(std::map<std::string, QRectF> frames) { rowFrames_ = std::move(frames); }

    // The row at `point`: a frame holds its left and top edges, not its right and bottom ones.
    std::optional<std::string> row(QPointF point) const;

    Observers& observers() { return observers_; }

private:
    std::optional<std::string> hovered_;
    std::map<std::string, QRectF> rowFrames_;
    Observers observers_;
};

} // namespace kobble::scene
