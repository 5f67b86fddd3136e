#pragma once

#include "scene/graph/Action.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace kobble::scene {

// How a value moves from its start to its target over time: a timing curve over a duration, or a
// spring, optionally repeated (each pass reversing the one before when it autoreverses).
class Animation {
public:
    enum class Curve { linear, easeIn, easeOut, easeInOut };

    static Animation linear(double seconds) { return {Curve::linear, seconds}; }
    static Animation easeIn(double seconds) { return {Curve::easeIn, seconds}; }
    static Animation easeOut(double seconds) { return {Curve::easeOut, seconds}; }
    static Animation easeInOut(double seconds) { return {Curve::easeInOut, seconds}; }
    // A spring that settles in about `response` seconds per swing; a damping fraction of 1 does not
    // overshoot, smaller ones swing past the target and back.
    static Animation spring(double response, double dampingFraction);

    // `passes` passes in all (forever when none).
    Animation repeated(std::optional<int> passes, bool autoreverses) const;

    // Seconds until it rests at its last value; infinite when it repeats forever.
    double duration() const;
    // The share of the way from start to target after `elapsed` seconds (a spring may pass 1).
    double progress(double elapsed) const;

    // An action that calls `apply` with from + (to − from) × progress on every step.
    Action action(double from, double to, std::function<void(double)> apply) const;

private:
    Animation(Curve curve, double seconds) : curve_(curve), seconds_(seconds) {}
    double onePass(double elapsed) const;

    Curve curve_ = Curve::linear;
    double seconds_ = 0;
    std::optional<double> response_; // set for springs
    double damping_ = 1;
    std::optional<int> passes_ = 1;   // none: forever
    bool autoreverses_ = false;
};

// A value through time by keyframes: it starts at `start` and reaches each frame's value at the
// frame's time, moving by the frame's curve from the value before.
class Keyframes {
public:
    struct Frame {
        double time;
        double value;
        Animation::Curve curve = Animation::Curve::linear;
    };
    Keyframes(double start, std::vector<Frame> frames);

    double duration() const { return frames_.empty() ? 0 : frames_.back().time; }
    double value(double elapsed) const;
    Action action(std::function<void(double)> apply) const;

private:
    double start_;
    std::vector<Frame> frames_;
};

} // namespace kobble::scene
