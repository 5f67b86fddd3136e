// From the hold hot key to the held thing drawn: the clipboard read, the held item made and
// stored, the stage's carry rig built on the pet, and the pet's display drawn with it, as the
// next frame does. The frame that shows it comes at most one frame interval later; that wait is
// printed beside the work. Target: under 150 ms in all.

#include "SceneBenchTheme.hpp"
#include "app/fixtures/HeldRig.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/textures/PetCanvas.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/fixtures/FakeDesktop.hpp"
#include "stage/fixtures/SpeechFixture.hpp"
#include "stage/held/HeldStage.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StagePassing.hpp"
#include "stage/hooks/StageStations.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

struct Clipboard final : app::HeldClipboard {
    app::ClipboardContent content{.text = "Buy oat milk on the way home, and the good bread"};
    app::ClipboardContent read() const override { return content; }
    void writeText(const std::string&, bool) override {}
    void writePng(const core::Bytes&) override {}
    void writeFiles(const std::vector<std::string>&) override {}
};

void HotKeyToPropDrawn(benchmark::State& state) {
    const auto& theme = scene::bench::theme();
    // The held items over the tests' rig, whose stage hooks the real stage fills.
    app::heldtest::Rig rig;
    const auto pip = rig.f.add("Pip");
    stage::test::FakeDesktop desktop;
    desktop.screenList = {stage::test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))};
    stage::test::ManualStageClock clock;
    scene::ArtworkPetArtist artist;
    scene::TextureCache cache{[&](const scene::PetPicture& p, double s, double k) { return scene::PetCanvas::image(artist, p, s, k); }};
    stage::StageHooks& hooks = rig.doors.stageHooks;
    stage::StageController controller(stage::StageDesktop{desktop, desktop, desktop, clock}, stage::StageArt{cache, artist},
                                      hooks, 1);
    stage::SeededWorldRandom random{20261231}; // seeded: the figures repeat
    stage::StageWorld world(controller, hooks, clock, random, core::Calendar::current());
    stage::test::FakeOverlayViews bubbles;
    stage::StageSpeech speech(controller, hooks, clock, bubbles, 1);
    stage::HeldStage held(stage::StageParts{controller,
                                            world,
                                            speech,
                                            hooks,
                                            clock,
                                            random,
                                            stage::StageArt{cache, artist},
                                            scene::ViewContext{theme},
                                            {}});
    hooks.install(held);
    controller.start();
    stage::StagePet pet = stage::test::samplePet(1);
    pet.id = pip;
    controller.setZida({pet});

    // Props go to the real held stage.
    const auto items = rig.start(std::make_shared<Clipboard>());

    scene::SceneRenderer renderer(2);
    const auto scene = controller.scene(1);
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image); // the display as it was, so the measured draw is of what changed
    std::vector<double> hold, draw;
    for (auto _ : state) {
        const auto start = Clock::now();
        items->holdCopied();
        const double held_ms = msSince(start);
        const auto drawStart = Clock::now();
        (void)renderer.drawChanges(*scene, image);
        benchmark::DoNotOptimize(image.constBits());
        hold.push_back(held_ms);
        draw.push_back(msSince(drawStart));
        state.PauseTiming();
        if (const auto* item = items->heldItem(pip)) items->release(item->id);
        (void)renderer.drawChanges(*scene, image);
        state.ResumeTiming();
    }
    std::ranges::sort(hold);
    std::ranges::sort(draw);
    const double frameWait = 1000.0 / controller.movingFPS();
    const double work = hold[hold.size() / 2] + draw[draw.size() / 2];
    state.counters["hold_ms"] = hold[hold.size() / 2];
    state.counters["draw_ms"] = draw[draw.size() / 2];
    state.counters["frame_wait_ms"] = frameWait;
    state.counters["total_ms"] = work + frameWait;
    std::printf("hot key to prop drawn: hold %.2f ms + draw %.2f ms (medians) + at most %.1f ms to the next frame = %.1f ms "
                "(target 150)\n",
                hold[hold.size() / 2], draw[draw.size() / 2], frameWait, work + frameWait);
}
BENCHMARK(HotKeyToPropDrawn)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
