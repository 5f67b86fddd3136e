#pragma once

#include "SceneBenchTheme.hpp"
#include "core/time/Calendar.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/textures/PetCanvas.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/fixtures/FakeDesktop.hpp"
#include "stage/fixtures/SpeechFixture.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/world/StageParts.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <vector>

namespace kobble::stage::bench {

// A started stage on fake monitors with ten sample pets, the hooks doing nothing.
struct TenPetStage {
    test::FakeDesktop desktop;
    test::ManualStageClock clock;
    test::FakeArt art;
    StageHooks hooks;
    StageController stage{StageDesktop{desktop, desktop, desktop, clock}, art.art(), hooks, 1};
    std::vector<StagePet> pets;

    explicit TenPetStage(std::vector<Screen> screens, std::vector<WindowInfo> windows = {}) {
        desktop.screenList = std::move(screens);
        desktop.windowList = std::move(windows);
        stage.start();
        for (int n = 1; n <= 10; ++n)
            pets.push_back(test::samplePet(n));
        stage.setZida(pets);
    }
};

// The pets' own pictures, drawn by their artist: what a benchmark that draws the stage shows. The
// fake art's pictures, a few pixels each, would all be scaled through the painter.
struct PetDrawings {
    scene::ArtworkPetArtist artist;
    scene::TextureCache cache{[this](const scene::PetPicture& picture, double size, double scale) {
        return scene::PetCanvas::image(artist, picture, size, scale);
    }};
    StageArt art() { return {cache, artist}; }
};

// Ten sample pets idle in a row on the floor of one 1920 x 1080 display, 170 points apart from
// x 150, with the stage's world: what a stage feature's frames are measured on. The feature is
// installed in `hooks` before `start`. `drawn`: the pets wear their own pictures, not the fake art.
struct IdleRow {
    test::FakeDesktop desktop;
    test::ManualStageClock clock;
    test::FakeArt art;
    PetDrawings drawings;
    StageHooks hooks;
    SeededWorldRandom random{20261231}; // seeded: the figures repeat
    StageController stage;
    StageWorld world{stage, hooks, clock, random, core::Calendar::current()};
    test::FakeOverlayViews bubbles;
    StageSpeech speech{stage, hooks, clock, bubbles, 1}; // installed in no hook
    std::vector<StagePet> pets;

    explicit IdleRow(std::vector<WindowInfo> windows = {}, bool drawn = false)
        : stage{StageDesktop{desktop, desktop, desktop, clock}, drawn ? drawings.art() : art.art(), hooks,
                1} {
        desktop.screenList = {test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))};
        desktop.windowList = std::move(windows);
        hooks.install(world);
    }
    ~IdleRow() { hooks.clear(); }

    // Starts the stage with the pets in their row; `drawn` puts their sprites in the scene too.
    void start(bool drawn) {
        stage.start();
        for (int n = 1; n <= 10; ++n)
            pets.push_back(test::samplePet(n));
        stage.setZida(pets);
        for (std::size_t i = 0; i < pets.size(); ++i) {
            PetActor& pet = actor(i);
            pet.position = {150.0 + 170 * static_cast<double>(i), 0};
            pet.surfaceID = "floor-1";
            pet.mode = mode::Idle{};
            pet.nextBehavior = clock.now().adding(1e9);
            if (drawn) stage.attach(pet);
        }
    }
    PetActor& actor(std::size_t i) const { return *stage.actor(pets[i].id); }
    // What a stage feature is made from on this row, in the benchmarks' theme, speaking through
    // `with` (the row's own speech unless given), with no screen reader to announce to.
    StageParts parts(StageSpeech* with = nullptr) {
        return {stage,
                world,
                with ? *with : speech,
                hooks,
                clock,
                random,
                art.art(),
                scene::ViewContext{scene::bench::theme()}};
    }
};

} // namespace kobble::stage::bench
