/*
 * Runs timed changes on nodes. An Action shares an immutable Spec, and starting it creates an
 * ActionRun that holds the progress for one node. Each frame's time enters through advance, which
 * answers what it did not use, and sequences and repeats pass that remainder on so no time is lost
 * between steps. Runs refer back to their specs without owning them, so whoever holds a run must
 * keep its Action alive as long. Specs, runs and the lists inside them take their memory from one
 * shared pool.
 */
#include "scene/graph/Action.hpp"

#include "scene/graph/Node.hpp"

#include <algorithm>
#include <limits>
#include <iterator>
#include <memory_resource>
#include <utility>

namespace kobble::scene {

namespace {

// Time shorter than this counts as none, so steps that add up in floating point still end.
constexpr double epsilon = 1e-9;

// Actions are made and run by the dozen for every bounce, puff and turn: their blocks come from
// pools that keep what is given back, so a scene that keeps moving the same way asks nothing more
// of the heap.
std::pmr::memory_resource& actionMemory() {
    // Never destroyed: actions held with static duration may outlive any order of teardown.
    static auto* const pools = new std::pmr::synchronized_pool_resource();
    // The synchronized kind of pool does its own locking, so blocks may be taken and given back on
    // different threads.
    return *pools;
}

// The spec and its reference count share one pool block. The pointer remembers the concrete type,
// so the block goes back with the right size even when released through a pointer to Spec.
template <class T, class... Args>
std::shared_ptr<const Action::Spec> pooled(Args&&... args) {
    return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&actionMemory()), std::forward<Args>(args)...);
}

using Actions = std::pmr::vector<Action>;

// Elements of an initializer list are const and have to be copied, which here just shares their
// specs; the vector overload can move them. The result carries the pool with it, so moving it into
// a spec takes over the block without another allocation.
Actions pooledCopy(std::initializer_list<Action> actions) { return Actions(actions, &actionMemory()); }
Actions pooledCopy(std::vector<Action>&& actions) {
    return Actions(std::make_move_iterator(actions.begin()), std::make_move_iterator(actions.end()), &actionMemory());
}

} // namespace

void* ActionRun::operator new(std::size_t size) { return actionMemory().allocate(size); }
// The size must equal the one asked for. ActionRun's virtual destructor ensures that: deleting
// through the base passes the size of the derived run.
void ActionRun::operator delete(void* block, std::size_t size) noexcept { actionMemory().deallocate(block, size); }

// The contract behind Action. A null answer from curved means the kind has no curve to change, and
// withCurve then keeps the action as it is.
struct Action::Spec {
    virtual ~Spec() = default;
    virtual double duration() const = 0;
    virtual std::unique_ptr<ActionRun> start(Node& node) const = 0;
    virtual std::shared_ptr<const Spec> curved(TimingCurve) const { return nullptr; }
};

namespace {

using Spec = Action::Spec;

// What a tween changes. Relative ones add their share of the change each step; absolute ones go
// from the value the node has when they begin.
enum class Change { moveBy, moveTo, scaleTo, xScaleTo, rotateBy, rotateTo, alphaTo, nothing };

// One spec serves every simple change of a node's values. Negative lengths become zero, which
// makes the change happen whole in the first step.
struct TweenSpec final : Spec {
    double seconds;
    TimingCurve curve;
    Change change;
    double x; // the change, or the value reached: x, x scale, angle or alpha
    double y; // for moves and scales

    TweenSpec(double s, TimingCurve c, Change what, double toX = 0, double toY = 0)
        : seconds(std::max(0.0, s)), curve(c), change(what), x(toX), y(toY) {}
    double duration() const override { return seconds; }
    // Makes a new spec instead of changing this one, because other actions and live runs may share
    // it.
    std::shared_ptr<const Spec> curved(TimingCurve c) const override {
        return pooled<TweenSpec>(seconds, c, change, x, y);
    }

    struct Run final : ActionRun {
        const TweenSpec& spec;
        double startX = 0;
        double startY = 0;
        double elapsed = 0;
        // Start values are read when the run is made, not when the action is described, so one
        // action can be reused from different states. Relative changes need none.
        Run(const TweenSpec& s, const Node& node) : spec(s) {
            switch (spec.change) {
            case Change::moveTo:
                startX = node.position().x();
                startY = node.position().y();
                break;
            case Change::scaleTo:
            case Change::xScaleTo:
                startX = node.xScale();
                startY = node.yScale();
                break;
            case Change::rotateTo:
                startX = node.rotation();
                break;
            case Change::alphaTo:
                startX = node.alpha();
                break;
            case Change::moveBy:
            case Change::rotateBy:
            case Change::nothing:
                break;
            }
        }
        // From share `from` to share `to` of the change.
        void apply(Node& n, double from, double to) const {
            // Where a "to" change stands at share `to`, between where it started and its target.
            const double x = startX + (spec.x - startX) * to;
            // Working from the start value each time keeps rounding from piling up: a fade from
            // 0.2 to 1 stands at 0.6 at share 0.5. It also means an absolute change overwrites
            // what other actions did to the same value.
            const double y = startY + (spec.y - startY) * to;
            switch (spec.change) {
            // Adds just this step's share to the current position, so other moves on the node
            // survive. For a move of 10, going from share 0.3 to 0.5 adds 2.
            case Change::moveBy: {
                const auto p = n.position();
                n.setPosition({p.x() + spec.x * (to - from), p.y() + spec.y * (to - from)});
                break;
            }
            case Change::moveTo: n.setPosition({x, y}); break;
            case Change::scaleTo:
                n.setXScale(x);
                n.setYScale(y);
                break;
            case Change::xScaleTo: n.setXScale(x); break;
            case Change::rotateBy: n.setRotation(n.rotation() + spec.x * (to - from)); break;
            case Change::rotateTo: n.setRotation(x); break;
            case Change::alphaTo: n.setAlpha(x); break;
            case Change::nothing: break;
            }
        }
        // With 0.25 s in all, 0.2 s elapsed and a dt of 0.1, the tween uses 0.05, lands on share 1
        // and hands back 0.05.
        std::optional<double> advance(Node& node, double dt) override {
            const double before = elapsed;
            elapsed = std::min(spec.seconds, elapsed + dt);
            const bool done = spec.seconds - elapsed < epsilon;
            // A tween of no length starts from share 0 and is done at once, so neither division by
            // its length is reached. The scene:: prefix is needed because the spec's own member
            // named curved would be found first.
            const double from = spec.seconds > 0 ? scene::curved(spec.curve, before / spec.seconds) : 0;
            const double to = done ? 1 : scene::curved(spec.curve, elapsed / spec.seconds);
            // When the share has not moved, as with a dt of zero midway, the node is left
            // untouched.
            if (to != from) apply(node, from, to);
            if (!done) return std::nullopt;
            // Ending up to epsilon early can make the difference slightly negative; the clamp
            // keeps negative time from reaching the next step.
            return std::max(0.0, dt - (spec.seconds - before));
        }
    };
    std::unique_ptr<ActionRun> start(Node& node) const override { return std::make_unique<Run>(*this, node); }
};

struct InstantSpec final : Spec {
    std::function<void(Node&)> body;
    explicit InstantSpec(std::function<void(Node&)> b) : body(std::move(b)) {}
    double duration() const override { return 0; }
    struct Run final : ActionRun {
        const InstantSpec& spec;
        explicit Run(const InstantSpec& s) : spec(s) {}
        // Calls the body on every advance and uses no time. The composite runs drop a finished run
        // straight away, which is what limits it to one call per start.
        std::optional<double> advance(Node& node, double dt) override {
            spec.body(node);
            return dt;
        }
    };
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(*this); }
};

struct SequenceSpec final : Spec {
    Actions steps;
    explicit SequenceSpec(Actions s) : steps(std::move(s)) {}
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
            // One long frame may finish several steps. With steps of 0.1, 0.1 and 0.3 s and a dt
            // of 0.25, the first leaves 0.15, the second 0.05, and the third begins with that. An
            // empty sequence returns dt whole.
            while (index < spec.steps.size()) {
                // Starting a step only when its turn comes lets an absolute change read the values
                // its predecessors left behind.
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
    Actions parts;
    explicit GroupSpec(Actions p) : parts(std::move(p)) {}
    double duration() const override {
        double longest = 0;
        for (const auto& part : parts) longest = std::max(longest, part.duration());
        return longest;
    }
    struct Run final : ActionRun {
        std::pmr::vector<std::unique_ptr<ActionRun>> running{&actionMemory()};
        std::optional<double> advance(Node& node, double dt) override {
            double left = dt;
            bool done = true;
            for (auto& run : running) {
                if (!run) continue;
                const auto rest = run->advance(node, dt);
                // An unfinished part must not end the loop, as the parts after it still need this
                // frame's time.
                if (!rest) {
                    done = false;
                    continue;
                }
                // The group ends with its last part, so the smallest remainder counts: parts of
                // 0.2 and 0.5 s given 0.6 leave 0.4 and 0.1, and the group answers 0.1. Parts
                // finished in earlier frames have empty slots and are skipped.
                left = std::min(left, *rest);
                run.reset();
            }
            if (!done) return std::nullopt;
            return left;
        }
    };
    // Unlike a sequence, all parts start here, before any of them advances, so each reads the node
    // as it was when the group began.
    std::unique_ptr<ActionRun> start(Node& node) const override {
        auto run = std::make_unique<Run>();
        run->running.reserve(parts.size());
        for (const auto& part : parts) run->running.push_back(part.start(node));
        return run;
    }
};

struct RepeatSpec final : Spec {
    Action action;
    std::optional<int> count; // none: forever
    RepeatSpec(Action a, std::optional<int> c) : action(std::move(a)), count(c) {}
    double duration() const override {
        // Infinity carries through the sums and maxima of enclosing sequences and groups, so they
        // report that they never end.
        if (!count) return std::numeric_limits<double>::infinity();
        return action.duration() * *count;
    }
    struct Run final : ActionRun {
        const RepeatSpec& spec;
        int done = 0;
        std::unique_ptr<ActionRun> current;
        explicit Run(const RepeatSpec& s) : spec(s) {}
        std::optional<double> advance(Node& node, double dt) override {
            // Left-over time flows into the next cycle: a 0.1 s action given 0.25 completes twice
            // and begins a third. A count of zero returns dt untouched.
            while (!spec.count || done < *spec.count) {
                // Remembers whether the cycle began in this call. One carried over from an earlier
                // frame may finish on a rounding remainder and use no time now, and that must not
                // be taken for an action without length.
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
        // The body gets elapsed time, not a share, and is called even for a length of zero, once,
        // with 0. With infinite seconds the minimum never caps the time and the run never
        // finishes.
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
    return Action(pooled<CustomSpec>(seconds, std::move(body)));
}

Action Action::moveBy(double dx, double dy, double seconds) {
    return Action(pooled<TweenSpec>(seconds, TimingCurve::linear, Change::moveBy, dx, dy));
}

Action Action::moveTo(double x, double y, double seconds) {
    return Action(pooled<TweenSpec>(seconds, TimingCurve::linear, Change::moveTo, x, y));
}

Action Action::scaleTo(double scale, double seconds) { return scaleTo(scale, scale, seconds); }

Action Action::scaleTo(double xScale, double yScale, double seconds) {
    return Action(pooled<TweenSpec>(seconds, TimingCurve::linear, Change::scaleTo, xScale, yScale));
}

// Leaves the vertical scale alone, so it can run beside something that changes that.
Action Action::scaleXTo(double xScale, double seconds) {
    return Action(pooled<TweenSpec>(seconds, TimingCurve::linear, Change::xScaleTo, xScale));
}

Action Action::rotateBy(double radians, double seconds) {
    return Action(pooled<TweenSpec>(seconds, TimingCurve::linear, Change::rotateBy, radians));
}

Action Action::rotateTo(double radians, double seconds) {
    return Action(pooled<TweenSpec>(seconds, TimingCurve::linear, Change::rotateTo, radians));
}

Action Action::fadeAlphaTo(double alpha, double seconds) {
    return Action(pooled<TweenSpec>(seconds, TimingCurve::linear, Change::alphaTo, alpha));
}

// Fades from whatever alpha the node has, not from 0; a node already opaque shows no change.
Action Action::fadeIn(double seconds) { return fadeAlphaTo(1, seconds); }
Action Action::fadeOut(double seconds) { return fadeAlphaTo(0, seconds); }

// A tween that changes nothing, so waiting shares the timing and left-over rules of the other
// tweens.
Action Action::wait(double seconds) { return Action(pooled<TweenSpec>(seconds, TimingCurve::linear, Change::nothing)); }

Action Action::sequence(std::vector<Action> steps) { return Action(pooled<SequenceSpec>(pooledCopy(std::move(steps)))); }
Action Action::sequence(std::initializer_list<Action> steps) { return Action(pooled<SequenceSpec>(pooledCopy(steps))); }
Action Action::group(std::vector<Action> parts) { return Action(pooled<GroupSpec>(pooledCopy(std::move(parts)))); }
Action Action::group(std::initializer_list<Action> parts) { return Action(pooled<GroupSpec>(pooledCopy(parts))); }
// A negative count is taken as zero, giving an action that finishes at once and passes its time
// on.
Action Action::repeat(Action action, int count) {
    return Action(pooled<RepeatSpec>(std::move(action), std::max(0, count)));
}
Action Action::repeatForever(Action action) { return Action(pooled<RepeatSpec>(std::move(action), std::nullopt)); }
Action Action::removeFromParent() {
    return Action(pooled<InstantSpec>([](Node& n) { n.removeFromParent(); }));
}
Action Action::perform(std::function<void(Node&)> body) { return Action(pooled<InstantSpec>(std::move(body))); }

// The curve does not reach inside sequences, groups or repeats: those come back unchanged, so
// curve their steps before combining them.
Action Action::withCurve(TimingCurve curve) const {
    auto changed = spec_->curved(curve);
    return changed ? Action(std::move(changed)) : *this;
}

double Action::duration() const { return spec_->duration(); }

// Every call gives an independent run, so one action can play on several nodes at once.
std::unique_ptr<ActionRun> Action::start(Node& node) const { return spec_->start(node); }

} // namespace kobble::scene
