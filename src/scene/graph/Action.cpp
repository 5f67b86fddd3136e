#include "scene/graph/Action.hpp"

#include "scene/graph/Node.hpp"

#include <algorithm>
#include <limits>

namespace kobble::scene {

namespace {

// Time shorter than this counts as none, so steps that add up in floating point still end.
constexpr double epsilon = 1e-9;

// Moves a node from share `from` to share `to` of a change.
using Apply = std::function<void(Node&, double from, double to)>;
// Captures the node's values when the action begins and returns how to apply the change.
using Begin = std::function<Apply(Node&)>;

} // namespace

struct Action::Spec {
    virtual ~Spec() = default;
    virtual double duration() const = 0;
    virtual std::unique_ptr<ActionRun> start(Node& node) const = 0;
    virtual std::shared_ptr<const Spec> curved(TimingCurve) const { return nullptr; }
};

namespace {

using Spec = Action::Spec;

struct TweenSpec final : Spec {
    double seconds;
    TimingCurve curve;
    Begin begin;

    TweenSpec(double s, TimingCurve c, Begin b) : seconds(std::max(0.0, s)), curve(c), begin(std::move(b)) {}
    double duration() const override { return seconds; }
    std::shared_ptr<const Spec> curved(TimingCurve c) const override {
        return std::make_shared<TweenSpec>(seconds, c, begin);
    }

    struct Run final : ActionRun {
        const TweenSpec& spec;
        Apply apply;
        double elapsed = 0;
        Run(const TweenSpec& s, Apply a) : spec(s), apply(std::move(a)) {}
        std::optional<double> advance(Node& node, double dt) override {
            const double before = elapsed;
            elapsed = std::min(spec.seconds, elapsed + dt);
            const bool done = spec.seconds - elapsed < epsilon;
            const double from = spec.seconds > 0 ? scene::curved(spec.curve, before / spec.seconds) : 0;
            const double to = done ? 1 : scene::curved(spec.curve, elapsed / spec.seconds);
            if (to != from) apply(node, from, to);
            if (!done) return std::nullopt;
            return std::max(0.0, dt - (spec.seconds - before));
        }
    };
    std::unique_ptr<ActionRun> start(Node& node) const override {
        return std::make_unique<Run>(*this, begin(node));
    }
};

struct InstantSpec final : Spec {
    std::function<void(Node&)> body;
    explicit InstantSpec(std::function<void(Node&)> b) : body(std::move(b)) {}
    double duration() const override { return 0; }
    struct Run final : ActionRun {
        const InstantSpec& spec;
        explicit Run(const InstantSpec& s) : spec(s) {}
        std::optional<double> advance(Node& node, double dt) override {
            spec.body(node);
            return dt;
        }
    };
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(*this); }
};

struct SequenceSpec final : Spec {
    std::vector<Action> steps;
    explicit SequenceSpec(std::vector<Action> s) : steps(std::move(s)) {}
    double duration() const override {
        double total = 0;
        for (const auto& step : steps) total += step.duration();
        return total;
    }
    struct Run final : ActionRun {
        const SequenceSpec& spec;
        std::size_t index = 0;
        std::unique_ptr<ActionRun> current;
        explicit Run(const SequenceSpec& s) : spec(s) {}
        std::optional<double> advance(Node& node, double dt) override {
            while (index < spec.steps.size()) {
                if (!current) current = spec.steps[index].start(node);
                const auto left = current->advance(node, dt);
                if (!left) return std::nullopt;
                dt = *left;
                current.reset();
                ++index;
            }
            return dt;
        }
    };
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(*this); }
};

struct GroupSpec final : Spec {
    std::vector<Action> parts;
    explicit GroupSpec(std::vector<Action> p) : parts(std::move(p)) {}
    double duration() const override {
        double longest = 0;
        for (const auto& part : parts) longest = std::max(longest, part.duration());
        return longest;
    }
    struct Run final : ActionRun {
        std::vector<std::unique_ptr<ActionRun>> running;
        std::optional<double> advance(Node& node, double dt) override {
            double left = dt;
            bool done = true;
            for (auto& run : running) {
                if (!run) continue;
                const auto rest = run->advance(node, dt);
                if (!rest) {
                    done = false;
                    continue;
                }
                left = std::min(left, *rest);
                run.reset();
            }
            if (!done) return std::nullopt;
            return left;
        }
    };
    std::unique_ptr<ActionRun> start(Node& node) const override {
        auto run = std::make_unique<Run>();
        for (const auto& part : parts) run->running.push_back(part.start(node));
        return run;
    }
};

struct RepeatSpec final : Spec {
    Action action;
    std::optional<int> count; // none: forever
    RepeatSpec(Action a, std::optional<int> c) : action(std::move(a)), count(c) {}
    double duration() const override {
        if (!count) return std::numeric_limits<double>::infinity();
        return action.duration() * *count;
    }
    struct Run final : ActionRun {
        const RepeatSpec& spec;
        int done = 0;
        std::unique_ptr<ActionRun> current;
        explicit Run(const RepeatSpec& s) : spec(s) {}
        std::optional<double> advance(Node& node, double dt) override {
            while (!spec.count || done < *spec.count) {
                const bool fresh = !current;
                if (fresh) current = spec.action.start(node);
                const auto left = current->advance(node, dt);
                if (!left) return std::nullopt;
                current.reset();
                ++done;
                // A cycle that takes no time would loop without end within one frame.
                if (fresh && *left >= dt && !spec.count) return std::nullopt;
                dt = *left;
            }
            return dt;
        }
    };
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(*this); }
};

struct CustomSpec final : Spec {
    double seconds;
    std::function<void(Node&, double)> body;
    CustomSpec(double s, std::function<void(Node&, double)> b) : seconds(std::max(0.0, s)), body(std::move(b)) {}
    double duration() const override { return seconds; }
    struct Run final : ActionRun {
        const CustomSpec& spec;
        double elapsed = 0;
        explicit Run(const CustomSpec& s) : spec(s) {}
        std::optional<double> advance(Node& node, double dt) override {
            const double before = elapsed;
            elapsed = std::min(spec.seconds, elapsed + dt);
            spec.body(node, elapsed);
            if (spec.seconds - elapsed >= epsilon) return std::nullopt;
            return std::max(0.0, dt - (spec.seconds - before));
        }
    };
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(*this); }
};

} // namespace

Action Action::custom(double seconds, std::function<void(Node&, double elapsed)> body) {
    return Action(std::make_shared<CustomSpec>(seconds, std::move(body)));
}

Action Action::moveBy(double dx, double dy, double seconds) {
    return Action(std::make_shared<TweenSpec>(seconds, TimingCurve::linear, [dx, dy](Node&) -> Apply {
        return [dx, dy](Node& n, double from, double to) {
            const auto p = n.position();
            n.setPosition({p.x() + dx * (to - from), p.y() + dy * (to - from)});
        };
    }));
}

Action Action::moveTo(double x, double y, double seconds) {
    return Action(std::make_shared<TweenSpec>(seconds, TimingCurve::linear, [x, y](Node& node) -> Apply {
        const auto start = node.position();
        return [start, x, y](Node& n, double, double to) {
            n.setPosition({start.x() + (x - start.x()) * to, start.y() + (y - start.y()) * to});
        };
    }));
}

Action Action::scaleTo(double scale, double seconds) { return scaleTo(scale, scale, seconds); }

Action Action::scaleTo(double xScale, double yScale, double seconds) {
    return Action(std::make_shared<TweenSpec>(seconds, TimingCurve::linear, [xScale, yScale](Node& node) -> Apply {
        const double sx = node.xScale();
        const double sy = node.yScale();
        return [=](Node& n, double, double to) {
            n.setXScale(sx + (xScale - sx) * to);
            n.setYScale(sy + (yScale - sy) * to);
        };
    }));
}

Action Action::scaleXTo(double xScale, double seconds) {
    return Action(std::make_shared<TweenSpec>(seconds, TimingCurve::linear, [xScale](Node& node) -> Apply {
        const double sx = node.xScale();
        return [=](Node& n, double, double to) { n.setXScale(sx + (xScale - sx) * to); };
    }));
}

Action Action::rotateBy(double radians, double seconds) {
    return Action(std::make_shared<TweenSpec>(seconds, TimingCurve::linear, [radians](Node&) -> Apply {
        return [radians](Node& n, double from, double to) { n.setRotation(n.rotation() + radians * (to - from)); };
    }));
}

Action Action::rotateTo(double radians, double seconds) {
    return Action(std::make_shared<TweenSpec>(seconds, TimingCurve::linear, [radians](Node& node) -> Apply {
        const double start = node.rotation();
        return [=](Node& n, double, double to) { n.setRotation(start + (radians - start) * to); };
    }));
}

Action Action::fadeAlphaTo(double alpha, double seconds) {
    return Action(std::make_shared<TweenSpec>(seconds, TimingCurve::linear, [alpha](Node& node) -> Apply {
        const double start = node.alpha();
        return [=](Node& n, double, double to) { n.setAlpha(start + (alpha - start) * to); };
    }));
}

Action Action::fadeIn(double seconds) { return fadeAlphaTo(1, seconds); }
Action Action::fadeOut(double seconds) { return fadeAlphaTo(0, seconds); }

Action Action::wait(double seconds) {
    return Action(std::make_shared<TweenSpec>(seconds, TimingCurve::linear,
                                              [](Node&) -> Apply { return [](Node&, double, double) {}; }));
}

Action Action::sequence(std::vector<Action> steps) { return Action(std::make_shared<SequenceSpec>(std::move(steps))); }
Action Action::group(std::vector<Action> parts) { return Action(std::make_shared<GroupSpec>(std::move(parts))); }
Action Action::repeat(Action action, int count) {
    return Action(std::make_shared<RepeatSpec>(std::move(action), std::max(0, count)));
}
Action Action::repeatForever(Action action) {
    return Action(std::make_shared<RepeatSpec>(std::move(action), std::nullopt));
}
Action Action::removeFromParent() {
    return Action(std::make_shared<InstantSpec>([](Node& n) { n.removeFromParent(); }));
}
Action Action::perform(std::function<void(Node&)> body) {
    return Action(std::make_shared<InstantSpec>(std::move(body)));
}

Action Action::withCurve(TimingCurve curve) const {
    auto changed = spec_->curved(curve);
    return changed ? Action(std::move(changed)) : *this;
}

double Action::duration() const { return spec_->duration(); }

std::unique_ptr<ActionRun> Action::start(Node& node) const { return spec_->start(node); }

} // namespace kobble::scene
