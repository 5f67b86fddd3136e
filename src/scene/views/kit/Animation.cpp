/*
 * Turns elapsed seconds into values, without keeping any running state. An Animation splits the
 * time into passes, asks onePass for the share within the current one, and mirrors it on reversing
 * passes; Keyframes finds the segment the time falls in and uses the same curves. Both can wrap
 * themselves in a custom Action that feeds the result to a callback.
 */
#include "scene/views/kit/Animation.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kobble::scene {

namespace {

// Maps the share of time to the share of the way, both 0 to 1; clamping holds the ends for times
// outside the span.
double curved(Animation::Curve curve, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (curve) {
    case Animation::Curve::linear: return t;
    case Animation::Curve::easeIn: return t * t * t;
    case Animation::Curve::easeOut: return 1 - std::pow(1 - t, 3);
    case Animation::Curve::easeInOut: return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    }
    return t;
}

// A spring is taken as settled once its swing is below this share of the distance.
constexpr double settled = 1e-3;

} // namespace

Animation Animation::spring(double response, double dampingFraction) {
    Animation a(Curve::linear, 0);
    // The lower bounds keep the divisions below finite, and a damping above 0 makes sure that the
    // swing dies down.
    a.response_ = std::max(response, 1e-3);
    a.damping_ = std::clamp(dampingFraction, 0.01, 1.0);
    const double omega = 2 * std::numbers::pi / *a.response_;
    // The swing shrinks as exp(-damping * omega * t), which reaches 1/1000 at ln(1000) / (damping
    // * omega): about 1.1 s for a response of 0.5 and a damping of 0.5. At a damping of 1 the
    // curve has an extra growing factor and settles later, so one more response is added.
    a.seconds_ = std::log(1 / settled) / (a.damping_ * omega) + (a.damping_ >= 1 ? *a.response_ : 0);
    return a;
}

Animation Animation::repeated(std::optional<int> passes, bool autoreverses) const {
    Animation a = *this;
    // Counts below 1 become one pass; no count means forever. The length of a single pass stays as
    // it was.
    a.passes_ = passes ? std::optional<int>(std::max(*passes, 1)) : std::nullopt;
    a.autoreverses_ = autoreverses;
    return a;
}

double Animation::duration() const {
    if (!passes_) return std::numeric_limits<double>::infinity();
    return seconds_ * *passes_;
}

double Animation::onePass(double elapsed) const {
    if (!response_) return seconds_ > 0 ? curved(curve_, elapsed / seconds_) : 1;
    // Ends the spring exactly on its target, dropping the tiny swing that is left.
    if (elapsed >= seconds_) return 1;
    const double omega = 2 * std::numbers::pi / *response_;
    const double zeta = damping_;
    // Critical damping needs its own formula: damped would be 0 and the division by it below would
    // fail.
    if (zeta >= 1) return 1 - std::exp(-omega * elapsed) * (1 + omega * elapsed);
    const double damped = omega * std::sqrt(1 - zeta * zeta);
    return 1 - std::exp(-zeta * omega * elapsed) *
                   (std::cos(damped * elapsed) + zeta * omega / damped * std::sin(damped * elapsed));
}

double Animation::progress(double elapsed) const {
    elapsed = std::max(0.0, elapsed);
    // Without a length there are no passes to divide by, so it goes straight to the resting value.
    if (seconds_ <= 0) return autoreverses_ && passes_ && *passes_ % 2 == 0 ? 0 : 1;
    // Infinite when repeating forever, so a finite time does not enter the branch below, which
    // relies on passes_ being set.
    const double total = duration();
    if (elapsed >= total) {
        // At rest after the last pass: back at the start only after an even number of reversing passes.
        return autoreverses_ && *passes_ % 2 == 0 ? 0 : 1;
    }
    // Linear passes of 2 s that reverse, at 2.5 s: pass 1, 0.5 s within it, p = 0.25, and the odd
    // pass turns that into 0.75.
    const auto pass = static_cast<long long>(std::floor(elapsed / seconds_));
    const double within = elapsed - static_cast<double>(pass) * seconds_;
    const double p = onePass(within);
    return autoreverses_ && pass % 2 == 1 ? 1 - p : p;
}

Action Animation::action(double from, double to, std::function<void(double)> apply) const {
    // Captures a copy, so the action does not depend on this object's lifetime.
    return Action::custom(duration(), [self = *this, from, to, apply = std::move(apply)](Node&, double elapsed) {
        apply(from + (to - from) * self.progress(elapsed));
    });
}

Keyframes::Keyframes(double start, std::vector<Frame> frames) : start_(start), frames_(std::move(frames)) {
    // value needs ascending times. Being stable, the sort keeps frames of equal time in the order
    // given, and the last of them sets the value from then on.
    std::ranges::stable_sort(frames_, {}, &Frame::time);
}

double Keyframes::value(double elapsed) const {
    double before = start_;
    double since = 0;
    for (const auto& frame : frames_) {
        if (elapsed < frame.time) {
            // For times from 0 on, since <= elapsed < frame.time, so the span is above 0 and two
            // frames at one time cause no division by zero. From 10 at 1 s to 20 at 3 s, linear, 2
            // s gives 15.
            const double span = frame.time - since;
            return before + (frame.value - before) * curved(frame.curve, (elapsed - since) / span);
        }
        before = frame.value;
        since = frame.time;
    }
    return before;
}

Action Keyframes::action(std::function<void(double)> apply) const {
    return Action::custom(duration(), [self = *this, apply = std::move(apply)](Node&, double elapsed) {
        apply(self.value(elapsed));
    });
}

} // namespace kobble::scene
