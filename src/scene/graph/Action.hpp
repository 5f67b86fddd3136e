#pragma once

#include "scene/graph/TimingCurve.hpp"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace kobble::scene {

class Node;

// One running copy of an action on one node.
class ActionRun {
public:
    virtual ~ActionRun() = default;
    // Moves the action on by `dt` seconds. Answers the part of `dt` left over once the action has
    // finished (so a sequence hands it to the next step), or none while it still runs.
    virtual std::optional<double> advance(Node& node, double dt) = 0;

    // Runs come and go with every bounce and puff: their blocks are reused, not asked of the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
};

// A description of a change over time, shared and reusable: running it on a node starts a fresh
// copy. Relative actions (move by, rotate by) add their change, so several can run together;
// absolute ones (move to, scale to, fade) start from the value the node has when they begin.
// Angles are radians, counter-clockwise; positions are in the parent's points, y upwards.
class Action {
public:
    static Action moveBy(double dx, double dy, double seconds);
    static Action moveTo(double x, double y, double seconds);
    static Action scaleTo(double scale, double seconds);
    static Action scaleTo(double xScale, double yScale, double seconds);
    static Action scaleXTo(double xScale, double seconds);
    static Action rotateBy(double radians, double seconds);
    // Straight to the angle, never by the shorter way round.
    static Action rotateTo(double radians, double seconds);
    static Action fadeIn(double seconds);
    static Action fadeOut(double seconds);
    static Action fadeAlphaTo(double alpha, double seconds);
    static Action wait(double seconds);
    static Action sequence(std::vector<Action> steps);
    static Action sequence(std::initializer_list<Action> steps);
    static Action group(std::vector<Action> parts);
    static Action group(std::initializer_list<Action> parts);
    static Action repeat(Action action, int count);
    static Action repeatForever(Action action);
    static Action removeFromParent();
    // Calls `body` with the node, at once.
    static Action perform(std::function<void(Node&)> body);
    // Calls `body` with the node and the seconds since the action began, on every step for
    // `seconds` (infinite: until removed), and once more at the end with the full duration.
    static Action custom(double seconds, std::function<void(Node&, double elapsed)> body);

    // The same action with its change spread by `curve` (for move, scale, rotate and fade).
    Action withCurve(TimingCurve curve) const;
    // Seconds until it ends; infinite for one that repeats forever.
    double duration() const;
    std::unique_ptr<ActionRun> start(Node& node) const;

    struct Spec;

private:
    explicit Action(std::shared_ptr<const Spec> spec) : spec_(std::move(spec)) {}
    std::shared_ptr<const Spec> spec_;
};

} // namespace kobble::scene
