#include "SceneBenchTheme.hpp"
#include "StageBench.hpp"
#include "heap/HeapCounter.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "stage/actors/PicturesAhead.hpp"
#include "stage/fixtures/PointerFixture.hpp"
#include "stage/speech/SceneOverlayViews.hpp"

#include <benchmark/benchmark.h>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
using namespace kobble::stage;
using kobble::bench::heapAllocations;

constexpr int warmFrames = 400;
constexpr int steadyFrames = 600;

// Ten pets walking slowly along the floor of one display at 60 frames a second, each frame the
// stage's own: the clock moved, the scene's frame (which ticks the world: steps, bubbles and the
// overlay's upkeep, the pointer's ticks with the pointer still) and its changes drawn; after it,
// as on the desktop, a picture the pets are likely to show next drawn ahead. No pet arrives
// within the measured frames.
struct WalkingFloor {
    stage::bench::IdleRow row;
    SceneOverlayViews views{scene::ViewContext{scene::bench::theme()}, "en"};
    StageSpeech speech{row.stage, row.hooks, row.clock, views, 1};
    test::FakeClickThrough panels;
    StagePointing pointing{row.stage, row.hooks, row.clock, panels};
    scene::SceneRenderer renderer{1};
    PicturesAhead ahead{row.stage, row.drawings.art()};
    QImage image;
    double time = 0;
    // The pixels of the rectangles drawn and sent so far (overlaps counted in each): what the
    // server reads and composites.
    qint64 pixelsSent = 0;

    explicit WalkingFloor(std::vector<WindowInfo> windows = {}) : row(std::move(windows), true) {
        row.hooks.install(speech);
        row.hooks.install(pointing);
        row.start(true);
        for (std::size_t i = 0; i < row.pets.size(); ++i) {
            PetActor& pet = row.actor(i);
            row.world.walk(pet, pet.position.x() < 960 ? 1800 : 120, 45 + 2 * static_cast<double>(i % 3));
        }
        image = renderer.blankImage(scene());
        renderer.drawAll(scene(), image);
    }
    ~WalkingFloor() { row.hooks.clear(); }

    scene::StageScene& scene() const { return *row.stage.scene(1); }
    void frame() {
        time += 1.0 / 60;
        row.clock.advance(1.0 / 60);
        scene().update(time);
        for (const QRect& rect : renderer.drawChanges(scene(), image))
            pixelsSent += qint64(rect.width()) * rect.height();
    }
    // Between frames, as the desktop's stage does once a frame has gone out.
    void drawAhead() {
        renderer.drawAhead(scene());
        ahead.drawSome(1);
    }
};

// The frames callgrind measures: `--collect-atstart=no --toggle-collect='*measuredFrame*'`, its
// instructions divided by `steadyFrames`.
[[gnu::noinline]] void measuredFrame(WalkingFloor& floor) {
    floor.frame();
}

// Runs warmFrames + steadyFrames frames (the benchmark's iterations) and reports the allocations
// of the steady ones, and the pet pictures they drew for the first time, after `each` has had its
// say before every frame; the pictures drawn ahead between those frames, and what that allocated,
// apart.
template <class Each>
void runFrames(benchmark::State& state, WalkingFloor& floor, Each each) {
    const scene::TextureCache& pictures = floor.row.drawings.cache;
    int frames = 0;
    std::size_t allocations = 0;
    std::size_t between = 0;
    std::size_t drawn = 0;
    std::size_t ahead = 0;
    qint64 pixels = 0;
    for (auto _ : state) {
        each(frames);
        if (frames < warmFrames) {
            floor.frame();
            floor.drawAhead();
        } else {
            if (frames == warmFrames) {
                allocations = heapAllocations;
                drawn = pictures.misses();
                ahead = pictures.drawnAhead();
                pixels = floor.pixelsSent;
            }
            measuredFrame(floor);
            const std::size_t before = heapAllocations;
            floor.drawAhead();
            between += heapAllocations - before;
        }
        ++frames;
    }
    state.counters["allocations_per_frame"] = double(heapAllocations - allocations - between) / steadyFrames;
    state.counters["allocations_per_frame_target"] = 0;
    state.counters["allocations_between_frames_per_frame"] = double(between) / steadyFrames;
    state.counters["pictures_drawn"] = double(pictures.misses() - drawn);
    state.counters["pictures_drawn_ahead"] = double(pictures.drawnAhead() - ahead);
    state.counters["pixels_sent_per_frame"] = double(floor.pixelsSent - pixels) / steadyFrames;
}

void StageFrameTenWalkingPets(benchmark::State& state) {
    WalkingFloor floor;
    runFrames(state, floor, [](int) {});
}
BENCHMARK(StageFrameTenWalkingPets)->Iterations(warmFrames + steadyFrames)->Unit(benchmark::kMicrosecond);

// One of the ten says a line that stays up: its bubble is placed again each frame as it walks.
void StageFrameTenWalkingPetsOneSpeaking(benchmark::State& state) {
    WalkingFloor floor;
    floor.speech.say(floor.row.pets[3].id, "The kettle is on, who wants tea?", 1e6, false, 0);
    runFrames(state, floor, [](int) {});
    state.counters["bubbles"] = static_cast<double>(floor.speech.bubbles().size());
}
BENCHMARK(StageFrameTenWalkingPetsOneSpeaking)
    ->Iterations(warmFrames + steadyFrames)
    ->Unit(benchmark::kMicrosecond);

// One of the ten goes up onto a window just beside it and back down again, over and over, walking
// to where it takes off and hopping up or down; the others walk on the floor. The warm frames see
// it make the trip a few times, so the pictures of its hops are drawn by then.
void StageFrameOnePetFollowingAPath(benchmark::State& state) {
    WalkingFloor floor({WindowInfo{.id = 100, .frame = QRectF(600, 400, 300, 200)}});
    PetActor& pet = floor.row.actor(3);
    pet.mode = mode::Idle{};
    const auto surfaceOf = [&floor](Surface::Kind kind) {
        return *std::ranges::find(floor.row.stage.surfaces(), kind, &Surface::kind);
    };
    const Surface window = surfaceOf(Surface::Kind::windowTop);
    const Surface floorTop = *floor.row.stage.surface(pet);
    int legs = 0;
    runFrames(state, floor, [&](int) {
        if (!isOneOf<mode::Idle, mode::Sitting>(pet.mode)) return;
        const bool up = pet.surfaceID == floorTop.id;
        floor.row.world.go(pet, up ? window : floorTop, up ? 750 : 560, 90);
        ++legs;
    });
    state.counters["legs"] = legs;
}
BENCHMARK(StageFrameOnePetFollowingAPath)
    ->Iterations(warmFrames + steadyFrames)
    ->Unit(benchmark::kMicrosecond);

} // namespace
