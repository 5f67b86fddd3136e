/*
 * Plans a domino show as a chain of beats: the builders set up the row in batches, one of them
 * wobbles, a countdown runs, and the tiles topple one by one before the bell rings. The plan's
 * variant and rolls decide between a plain row, a row with a gap that has to be fixed, and a
 * contraption with ramp, ball and lever. Tiles are created only as their beats run, so later beats
 * find them by name in a shared list. The beats must be queued in show order.
 */
#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/shows/ShowDirector.hpp"
#include "stage/shows/games/DominoProps.hpp"
#include "stage/shows/games/Games.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <algorithm>
#include <ranges>

namespace kobble::stage::games {
namespace {

using Nodes = std::vector<std::shared_ptr<scene::Node>>;

// The first placed domino of that number, when it is there to fall.
std::shared_ptr<scene::Node> tile(const Nodes& placed, std::size_t index) {
    const auto found = std::ranges::find(placed, "tile" + std::to_string(index), &scene::Node::name);
    return found == placed.end() ? nullptr : *found;
}

// Everything the beats need, copied whole into many closures because the original is a local of
// the planning function. The copies share the bell and the list of placed tiles through their
// pointers.
struct Run {
    ShowDirector& director;
    std::vector<PetActor*> builders;
    bool contraption;
    std::size_t count;
    std::vector<double> xs;
    // Index of the tile left out of the row; empty when the row is complete.
    std::optional<std::size_t> gap;
    std::shared_ptr<scene::Node> bellNode;
    std::shared_ptr<Nodes> placed = std::make_shared<Nodes>();

    std::optional<std::string> text(std::string_view key) const { return director.run().plan.show.string(key); }
    void caption(std::string_view key) const {
        director.panel(text("intro"), text(key));
    }
    // Wraps round, so any batch number finds a builder; null only when there are none.
    PetActor* builder(std::size_t n) const { return builders.empty() ? nullptr : builders[n % builders.size()]; }

    void build(std::size_t batch, std::size_t from, std::size_t to, double seconds) const;
    void machine() const;
    void wobble() const;
    void check() const;
    void countdown() const;
    void chain() const;
    void fixGap() const;
    void launch() const;
    void finale() const;
    void bow() const;
};

// Sets the tiles from `from` up to but not including `to`. The range must not be empty, since the
// walk ends beside its last tile.
void Run::build(std::size_t batch, std::size_t from, std::size_t to, double seconds) const {
    director.timeline().beat(seconds, [run = *this, batch, from, to] {
        ShowDirector& d = run.director;
        if (batch == 0) run.caption("setupCaption");
        d.walk(run.builder(batch), run.xs[to - 1] + 0.02, 2);
        for (std::size_t i = from; i < to; ++i) {
            // The left-out tile is never created, so looking it up later gives null. With no gap,
            // this comparison is false for every index.
            if (i == run.gap) continue;
            d.timeline().at(static_cast<double>(i - from) * 0.12, [&d, i, x = run.xs[i], placed = run.placed] {
                placed->push_back(domino(static_cast<int>(i), d.size()));
                d.place(placed->back(), d.point(x, 0), 3);
                d.sound(i % 4 == 0 ? audio::SoundEffect::boop : audio::SoundEffect::pop);
            });
        }
    });
}

void Run::machine() const {
    director.timeline().beat(3.0, [run = *this] {
        ShowDirector& d = run.director;
        const double s = d.size();
        run.caption("machineCaption");
        // The ramp is high on the left and meets the floor on its right, just before the first
        // tile at 0.3.
        d.place(ShowProps::polygon({{-0.5 * s, 0.75 * s}, {0.6 * s, 0}, {-0.5 * s, 0}}, "#C98B4E", 1.8), d.point(0.14, 0), -4);
        d.place(lever(s), d.point(0.78, 0), -4);
    });
}

void Run::wobble() const {
    const auto& rolls = director.run().plan.rolls;
    // The first roll decides the gap, the second who wobbles. It wraps round the builders, so 5
    // among three means the third; a missing or negative roll means the first.
    PetActor* wobbler = builder(rolls.size() >= 2 ? static_cast<std::size_t>(std::max(rolls[1], 0)) : 0);
    director.timeline().beat(3.4, [&d = director, wobbler, others = builders] {
        d.walk(wobbler, 0.5, 1.2);
        d.timeline().at(1.2, [&d, wobbler, others] {
            if (wobbler != nullptr) wobbler->setPose(core::Pose::teeter, d.clock().now());
            auto gasping = d.audience();
            // The wobbler is left out, so it doesn't gasp at itself.
            for (PetActor* other : others)
                if (other != wobbler) gasping.push_back(other);
            d.gasp(gasping);
            d.sayAny(wobbler, "wobbleSays");
        });
        d.timeline().at(2.8, [&d, wobbler] {
            if (wobbler != nullptr) wobbler->setPose(core::Pose::sit, d.clock().now());
        });
    });
    director.timeline().beat(1.0, [&d = director, builders = builders] {
        for (std::size_t k = 0; k < builders.size(); ++k) d.walk(builders[k], 0.04 + 0.04 * static_cast<double>(k), 2.6);
    });
}

void Run::check() const {
    PetActor* walker = builder(0);
    // A beat of no length, so the caption and the line come just as the walk along the row begins.
    director.timeline().beat(0, [run = *this, walker] {
        run.caption("checkCaption");
        run.director.sayAny(walker, "builderSays");
    });
    director.walkBeat(walker, xs.back(), 3.2);
    director.walkBeat(walker, 0.04, 2.4);
}

void Run::countdown() const {
    director.timeline().beat(3.0, [run = *this] {
        ShowDirector& d = run.director;
        d.panel(run.text("intro"), std::nullopt);
        for (int n = 3; n >= 1; --n)
            d.timeline().at((3 - n) * 0.8, [&d, n] {
                d.run().model->setBody(std::to_string(n) + "…");
                d.sound(audio::SoundEffect::beep);
            });
    });
    if (!contraption) return;
    director.timeline().beat(1.6, [&d = director] {
        const auto rolling = ball(d.size());
        d.place(rolling, d.point(0.1, 0.8), 6);
        // The ball comes to rest just short of the first tile and fades out there, which makes it
        // look as if it starts the fall.
        const QPointF end = d.point(0.29, 0.08);
        const double speed = d.run().speed;
        rolling->run(scene::Action::sequence({scene::Action::moveTo(end.x(), end.y(), 1.2 / speed), scene::Action::fadeOut(0.2 / speed)}));
        d.sound(audio::SoundEffect::whoosh);
    });
}

void Run::chain() const {
    // 28 tiles take 3.58 s and 52 take 6.22; the extra half second lets the last one finish
    // falling.
    director.timeline().beat(static_cast<double>(count) * 0.11 + 0.5, [run = *this] {
        ShowDirector& d = run.director;
        d.run().model->setBody(run.text("goCaption").value_or(content::L("And… go!")));
        // The fall stops at the gap: with 28 tiles and the gap at 14, tiles 0 to 13 go down here
        // and fixGap sees to the rest.
        for (std::size_t i = 0; i < run.gap.value_or(run.count); ++i)
            d.timeline().at(static_cast<double>(i) * 0.11, [&d, i, placed = run.placed] {
                if (const auto fallen = tile(*placed, i)) topple(*fallen, d.run().speed);
                if (i % 3 == 0) d.sound(audio::SoundEffect::pop);
            });
    });
}

void Run::fixGap() const {
    if (!gap) return;
    director.timeline().beat(4.2, [run = *this] {
        ShowDirector& d = run.director;
        run.caption("gapCaption");
        d.gasp(d.audience());
        PetActor* fixer = run.builder(0);
        d.walk(fixer, run.xs[*run.gap] - 0.02, 4);
        d.timeline().at(1.6, [&d, fixer, run] {
            d.lean(fixer, true);
            // Counting starts at the gap itself, where no tile is found, so the first real one
            // falls a step later.
            for (std::size_t n = *run.gap; n < run.count; ++n)
                d.timeline().at(static_cast<double>(n - *run.gap) * 0.11, [&d, n, placed = run.placed] {
                    if (const auto fallen = tile(*placed, n)) topple(*fallen, d.run().speed);
                });
        });
    });
    // Extra time for the second half of the row, 1.54 s for 28 tiles and 2.86 for 52.
    director.timeline().beat(static_cast<double>(count - *gap) * 0.11, [] {});
}

void Run::launch() const {
    director.timeline().beat(3.0, [&d = director] {
        const double speed = d.run().speed;
        const auto props = d.run().props | std::views::reverse;
        // Run doesn't keep the lever, so it is looked up by name among the show's props, latest
        // first. If it isn't there, the plane flies all the same.
        if (const auto found = std::ranges::find(props, std::string("lever"), &scene::Node::name); found != props.end())
            if (const auto arm = (*found)->childNamed("arm")) arm->run(scene::Action::rotateTo(0.35, 0.2 / speed));
        const auto plane = ShowProps::paperPlane(d.size());
        d.place(plane, d.point(0.8, 0.6), 10, ShowDirector::Layer::effects);
        const QPointF to = d.point(0.92, 1.1);
        plane->run(scene::Action::moveTo(to.x(), to.y(), 1 / speed));
        d.sound(audio::SoundEffect::whoosh);
    });
}

void Run::finale() const {
    director.timeline().beat(3.4, [run = *this] {
        ShowDirector& d = run.director;
        ring(*run.bellNode, d.run().speed);
        d.sound(audio::SoundEffect::bell);
        // A display without a scene gets no confetti, but the rest of the finale goes on.
        if (const auto scene = d.stage().scene(d.run().surface.display))
            scene::Effects::confetti(d.point(0.9, 1.8), scene->effects(), 3 * d.size(), d.stage().reduceMotion, d.random());
        // A copy, so adding the audience doesn't touch the list of builders.
        auto cheering = run.builders;
        const auto watching = d.audience();
        cheering.insert(cheering.end(), watching.begin(), watching.end());
        d.cheer(cheering, true);
        std::optional<std::string> body = run.text("endCaption");
        if (run.contraption) {
            const auto& reminder = d.run().plan.facts.nextReminder;
            const auto text = reminder ? reminder : run.text("noReminder");
            // The contraption's closing text is the next reminder, or the show's own line when
            // there is none; with neither, the panel has no body.
            body = text ? std::optional(content::L("Your next reminder: {text}", {{"text", *text}})) : std::nullopt;
        }
        d.panel(content::L("Ta-da!"), body);
    });
}

void Run::bow() const {
    director.timeline().beat(4.0, [&d = director, builders = builders] {
        for (std::size_t k = 0; k < builders.size(); ++k) d.walk(builders[k], 0.3 + 0.12 * static_cast<double>(k), 1.4);
        d.timeline().at(2.2, [&d, builders] {
            for (PetActor* builder : builders) d.stage().emote(builder->pet.id, core::Mood::happy, 3);
            d.sayAny(builders.empty() ? nullptr : builders.front(), "proudSays");
        });
    });
}

} // namespace

// The contestants line up dominoes across the strip and knock them down; nobody wins.
void playDominoes(ShowDirector& director) {
    const brain::ShowPlan& plan = director.run().plan;
    const bool full = plan.full, contraption = plan.show.variant == "contraption";
    const std::size_t count = full ? 52 : 28, batches = full ? 12 : 6;
    // The contraption's row runs only from 0.3 to 0.72, leaving room for the ramp on its left and
    // the lever at 0.78. The plain row runs from 0.08 to 0.86.
    const double start = contraption ? 0.3 : 0.08, span = contraption ? 0.42 : 0.78;
    std::vector<double> xs;
    for (std::size_t i = 0; i < count; ++i) xs.push_back(start + span * static_cast<double>(i) / static_cast<double>(count - 1));
    // Only a plain row can have a gap, and only when the first roll is even; without rolls the row
    // is complete. A show therefore never has both a gap and a launch.
    const bool gapped = !contraption && !plan.rolls.empty() && plan.rolls.front() % 2 == 0;
    const Run run{director, director.contestants(), contraption, count, xs,
                  gapped ? std::optional(count / 2) : std::nullopt, bell(director.size())};

    director.seatAudience();
    director.timeline().beat(2.4, [run] {
        ShowDirector& d = run.director;
        d.panel(run.text("intro"), std::nullopt);
        for (std::size_t k = 0; k < run.builders.size(); ++k) d.enter(run.builders[k], 0.12 + 0.1 * static_cast<double>(k), 1);
        d.place(run.bellNode, d.point(0.93, 0), -6);
        d.sayAny(run.builder(0), "builderSays");
    });
    // Whole-number division makes each batch start where the previous one ended and the last end
    // at the count. For 28 tiles in six batches the limits are 0, 4, 9, 14, 18, 23 and 28.
    for (std::size_t b = 0; b < batches; ++b) run.build(b, b * count / batches, (b + 1) * count / batches, full ? 4 : 3);
    if (contraption) run.machine();
    run.wobble();
    if (full) run.check();
    run.countdown();
    run.chain();
    run.fixGap();
    if (contraption) run.launch();
    run.finale();
    if (full) run.bow();
    // Happens while planning rather than in a beat, so the run has no winners from the start.
    director.run().winners.clear();
}

} // namespace kobble::stage::games
