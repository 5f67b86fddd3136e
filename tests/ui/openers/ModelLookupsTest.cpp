#include "ui/openers/ModelLookups.hpp"

#include "app/fixtures/ModelFixture.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "render/fixtures/Canvas.hpp"
#include "stage/replay/StageMoment.hpp"
#include "ui/fixtures/RoutedDoor.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// Studio mode on the stage, as the test runs it.
struct Studio final : stage::StageExtras {
    bool running = true;
    int ended = 0;
    bool studioRunning() const override { return running; }
    void endStudio() override {
        ++ended;
        running = false;
    }
};

// The moment's window is opened over the desktop, not behind the studio's backdrop.
TEST(ModelLookups, TheMomentWindowEndsStudioModeFirst) {
    render::test::ensureGuiApplication();
    Studio studio;
    app::test::ModelFixture f;
    app::AppModel& model = f.make();
    f.modelHooks->install(studio);
    ModelLookups lookups(model, model.services().stageHooks);
    test::RoutedDoor routed(lookups);
    const stage::StageMoment moment;
    routed.door.open(app::windows::KeptMoment{moment, nullptr});
    EXPECT_EQ(studio.ended, 1);
    routed.door.open(app::windows::KeptMoment{moment, nullptr});
    EXPECT_EQ(studio.ended, 1) << "studio mode is off already";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
