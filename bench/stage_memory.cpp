#include "ResidentMemory.hpp"
#include "SceneBenchTheme.hpp"
#include "core/PCG32.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/textures/PetCanvas.hpp"
#include "stage/actors/PicturesAhead.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/fixtures/FakeDesktop.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/PetReports.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/speech/StageSpeech.hpp"
#include "stage/world/StageWorld.hpp"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
using namespace kobble::stage;

// Ten pets of the shipped art living on a 2560 × 1440 display drawn at twice its points (a HiDPI
// monitor, where pictures weigh four times as much), with nobody at the desk: the world runs on
// its own timers and frames as the desktop drives them, each pet taking a walk, a sit, a nap or a
// groom when it asks, changing mood about every two minutes and saying a line about every ten;
// after each frame a picture they are likely to show next is drawn ahead, as the desktop's stage
// does. Prints the resident memory after the first simulated minute beside the figures after ten
// minutes and two hours (under 80 MB and flat after the first minutes), and what it grew after
// the first ten minutes beside its target; what the texture cache holds then, how many pictures
// it found, how many the frames drew a minute and how many were drawn ahead.
void StageTenPetsTwoHoursResident(benchmark::State& state) {
    test::FakeDesktop desktop;
    Screen screen = test::FakeDesktop::screen(1, QRectF(0, 0, 2560, 1440));
    screen.scale = 2;
    desktop.screenList = {screen};
    test::ManualStageClock clock;
    scene::ArtworkPetArtist artist;
    scene::TextureCache textures([&artist](const scene::PetPicture& p, double size, double scale) {
        return scene::PetCanvas::image(artist, p, size, scale);
    });
    SceneOverlayViews views(scene::ViewContext{scene::bench::theme()}, "en");
    StageHooks hooks;
    SeededWorldRandom worldRandom{20261231}; // seeded: the figures repeat
    StageController stage(StageDesktop{desktop, desktop, desktop, clock}, StageArt{textures, artist}, hooks,
                          1);
    StageWorld world(stage, hooks, clock, worldRandom, core::Calendar::current());
    StageSpeech speech(stage, hooks, clock, views, 1);
    hooks.install(world);
    hooks.install(speech);
    PicturesAhead ahead(stage, StageArt{textures, artist});

    core::PCG32 random = core::PCG32::seeded(45, 1);
    using namespace brain::action;
    const std::vector<brain::BehaviorAction> actions{Wander{}, Sit{}, Nap{}, Groom{}, Wander{}};
    const Hearing behaviours = stage.reports.answer<ask::Behavior>([&](const ask::Behavior&) {
        return std::optional(actions[random.intIn<std::size_t>(0, actions.size() - 1)]);
    });
    stage.start();
    std::vector<StagePet> pets;
    for (int n = 1; n <= 10; ++n)
        pets.push_back(test::samplePet(n));
    stage.setZida(pets);

    const auto moods = core::allCases<core::Mood>();
    const double frame = 1.0 / 30;
    const auto live = [&](double seconds) {
        for (double t = 0; t < seconds; t += frame) {
            clock.advance(frame);
            for (const StagePet& pet : pets) {
                if (random.chance(frame / 120))
                    stage.updateMood(pet.id, moods[random.intIn<std::size_t>(0, moods.size() - 1)]);
                if (random.chance(frame / 600))
                    speech.say(pet.id, "nothing much going on here", std::nullopt, true, 0.2);
            }
            if (const auto scene = stage.scene(1)) scene->update(clock.now().secondsSince1970);
            // What drawing the frame reads: each pet's current picture.
            for (const auto& [id, actor] : stage.actors())
                benchmark::DoNotOptimize(actor->sprite->texture().pixels().constBits());
            ahead.drawSome(1);
        }
    };
    double start = 0, end = 0, ten = 0;
    for (auto _ : state) {
        live(60);
        start = kobble::bench::residentMegabytes();
        live(540);
        ten = kobble::bench::residentMegabytes();
        live(2 * 3600 - 600);
        end = kobble::bench::residentMegabytes();
    }
    state.counters["resident_MB_10min"] = ten;
    state.counters["hit_pct"] = 100.0 * static_cast<double>(textures.hits()) /
                                static_cast<double>(textures.hits() + textures.misses());
    state.counters["drawn_per_min"] = static_cast<double>(textures.misses()) / 120;
    state.counters["ahead_per_min"] = static_cast<double>(textures.drawnAhead()) / 120;
    hooks.clear();
    state.counters["resident_MB_1min"] = start;
    state.counters["resident_MB_2h"] = end;
    state.counters["textures_MiB"] = static_cast<double>(textures.bytes()) / (1 << 20);
    state.counters["textures"] = static_cast<double>(textures.count());
    std::printf("resident memory after the first ten minutes grew %+.2f MB   (target: flat, well under 0.5)\n",
                end - ten);
}
BENCHMARK(StageTenPetsTwoHoursResident)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
