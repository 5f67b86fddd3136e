#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/world/StageParts.hpp"

#include <QPointF>
#include <memory>
#include <optional>
#include <string>

namespace kobble::scene {
class Node;
class PetSprite;
} // namespace kobble::scene

namespace kobble::stage {

// The golden visitor of a rare spawn: it sits on a surface of the first display with a sparkle and
// a ring counting down the seconds left to catch it, and fades when taken down. One at a time;
// main thread only.
class RareVisitor {
public:
    static constexpr double seconds = 5; // to catch it

    // The parts outlive this.
    explicit RareVisitor(StageParts parts);

    // Puts the visitor of that coat up and has the surprise `surprise` announce it.
    void spawn(const std::string& coat, const core::Uuid& surprise);
    // Draws the ring for the time left at `now`; true once the time is up.
    bool countDown(core::Date now);
    // Whether a visitor is counting down.
    bool counting() const { return badge_ && start_; }
    // Fades the visitor out and takes its sparkle and ring down.
    void clear();
    // Hearts over a visitor that is on a display, which is then caught; false without one.
    bool catchIt();
    // The display whose visitor is under `point` (global points).
    std::optional<DisplayID> under(QPointF point) const;
    const std::shared_ptr<scene::PetSprite>& sprite() const { return sprite_; }

private:
    StageParts parts_;
    std::shared_ptr<scene::PetSprite> sprite_;
    std::shared_ptr<scene::Node> badge_;
    std::shared_ptr<scene::Node> sparkle_;
    std::optional<core::Date> start_;
    std::optional<double> badgeShown_; // the progress the ring was last drawn with
};

} // namespace kobble::stage
