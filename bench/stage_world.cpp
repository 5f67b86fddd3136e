#include "stage/controller/StageController.hpp"
#include "stage/fixtures/FakeDesktop.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/world/StageWorld.hpp"

#include <benchmark/benchmark.h>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
using namespace kobble::stage;

// Time that moves only between ticks: no timer fires by itself, so each measured call is one tick.
class SteppedClock final : public StageClock {
public:
    core::Date date = core::Date::fromSeconds(1'800'000'000);
    core::Date now() const override { return date; }
    Token after(double, std::function<void()>) override { return ++next_; }
    void cancel(Token) override {}
    std::unique_ptr<FrameTimer> repeating(double interval, std::function<void()>) override {
        return std::make_unique<Timer>(interval);
    }

private:
    struct Timer final : FrameTimer {
        explicit Timer(double interval) : interval_(interval) {}
        double interval() const override { return interval_; }
        void setInterval(double interval) override { interval_ = interval; }
        double interval_;
    };
    Token next_ = 0;
};

// One world tick at 60 frames a second with 10 pets walking to and fro across the floor of one
// display (gait, arrival, placement and frames).
void WorldTick10WalkingPets(benchmark::State& state) {
    test::FakeDesktop desktop;
    desktop.screenList = {test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))};
    SteppedClock clock;
    test::FakeArt art;
    StageHooks hooks; // with the world installed
    SeededWorldRandom random{20261231}; // seeded: the figures repeat
    StageController stage(StageDesktop{desktop, desktop, desktop, clock}, art.art(), hooks, 1);
    StageWorld world(stage, hooks, clock, random, core::Calendar::current());
    hooks.install(world);
    stage.start();
    std::vector<StagePet> pets;
    for (int n = 1; n <= 10; ++n)
        pets.push_back(test::samplePet(n));
    stage.setZida(pets);
    const auto sendOff = [&](PetActor& actor) {
        const double x = actor.position.x() < 960 ? 1800 : 120;
        world.walk(actor, x, 90 + 10 * static_cast<double>(actor.pet.id.text().back() % 5));
    };
    for (const StagePet& pet : pets) {
        PetActor& actor = *stage.actor(pet.id);
        actor.position = {200.0 + 150 * (&pet - pets.data()), 0};
        actor.surfaceID = "floor-1";
        actor.nextBehavior = clock.date.adding(1e9);
        sendOff(actor);
    }
    std::int64_t walking = 0;
    for (auto _ : state) {
        clock.date = clock.date.adding(1.0 / 60);
        world.tick();
        for (const auto& [id, actor] : stage.actors()) {
            if (std::holds_alternative<mode::Walking>(actor->mode))
                ++walking;
            else
                sendOff(*actor);
        }
    }
    hooks.clear();
    // Pets walking after a tick, on average: close to 10 when the measure is of walking pets.
    state.counters["walking"] = benchmark::Counter(static_cast<double>(walking), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WorldTick10WalkingPets)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
