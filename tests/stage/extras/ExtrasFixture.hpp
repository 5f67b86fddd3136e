#pragma once

#include "stage/extras/StageExtrasLive.hpp"
#include "stage/fixtures/FakeScreenReader.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/projects/StageBelongings.hpp"
#include "stage/speech/SceneOverlayViews.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kobble::stage::test {

// The world's stage with the extras installed in place of the counting hooks' do-nothing ones.
struct ExtrasFixture : WorldFixture {
    SceneOverlayViews views{scene::ViewContext{theme()}, "en"};
    test::FakeScreenReader reader;
    std::unique_ptr<render::Theme> look = ownTheme(); // the desktop's appearance; a test may darken it
    StageBelongings belongings{stage, world, stageHooks, clock};
    StageExtrasLive extras{
        parts(&reader,
              look.get()),
        belongings, views};

    void setDark(bool dark) {
        look->setAppearanceChoice(dark ? render::AppearanceChoice::dark : render::AppearanceChoice::light);
    }

    explicit ExtrasFixture(std::vector<Screen> screens = {FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))})
        : WorldFixture(std::move(screens)) {
        stageHooks.install(extras);
    }

    bool said(const std::string& key) const { return std::ranges::find(app.spoken, key) != app.spoken.end(); }
    // Steps one pet through the world until its mode changes or `seconds` pass.
    template <class Mode>
    void stepWhile(PetActor& pet, double seconds) {
        for (double t = 0; t < seconds && std::holds_alternative<Mode>(pet.mode); t += 1.0 / 30) {
            clock.advance(1.0 / 30);
            world.step(pet, 1.0 / 30, clock.now());
        }
    }
};

} // namespace kobble::stage::test
