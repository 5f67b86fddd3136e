#pragma once

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/fixtures/FakeDesktop.hpp"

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

} // namespace kobble::stage::bench
