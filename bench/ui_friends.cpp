#include "AppOpening.hpp"
#include "ResidentMemory.hpp"
#include "ui/fixtures/FriendsWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/friends/FriendsViews.hpp"
#include "ui/pets/PetPortraits.hpp"
#include "ui/social/SocialModel.hpp"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;

// Fifty friends in every group: requests, friends being visited, households that share their
// pets, and requests sent.
struct FiftyFriends {
    ui::test::FriendsWorld world;
    ui::social::SocialModel social{world.surroundings};
    ui::test::PanelOnScreen screen;

    FiftyFriends() {
        world.join();
        for (int i = 0; i < 50; ++i) {
            const std::string id = "friend-" + std::to_string(i);
            friends::Friend f = i % 10 == 0 ? ui::test::pendingFriend(id, "Request " + std::to_string(i), i % 20 == 0)
                                             : ui::test::acceptedFriend(id, "Friend " + std::to_string(i));
            if (i % 3 == 0)
                f.summary = friends::HouseholdSummary{.zida = {{.name = "Pip", .kind = "cat", .mood = "happy"}},
                                                      .mood = "calm", .beefs = i % 2};
            if (i % 7 == 0) {
                friends::Visit visit{.id = "v" + id, .to = id, .pet = {.name = "Miso"}};
                visit.end = world.around.now.adding(3600);
                world.around.outgoing.push_back(visit);
            }
            world.service.list.push_back(f);
        }
        ui::FriendsViews::registerWith(screen.router, world.screen);
        screen.router.provide(QStringLiteral("social"), &social);
        screen.router.provideImages(QLatin1String(ui::PetPortraits::id),
                                    [] { return new ui::PetPortraits([](std::string_view) { return std::nullopt; }); });
    }
    void closePanel() {
        screen.panel.closePanel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

FiftyFriends& fifty() {
    // Kept for the whole process, as the panel's benchmark keeps its panel.
    static auto* world = new FiftyFriends;
    return *world;
}

// What the Friends page with fifty friends holds above the closed panel: the target is 20 MB.
// Measured first, before the other cases leave their pages' caches behind.
void BM_FriendsResident(benchmark::State& state) {
    FiftyFriends& f = fifty();
    f.screen.open();
    f.closePanel();
    const double closed = bench::residentMegabytes();
    f.screen.open();
    f.screen.router.openApp(ui::PanelApp::friends);
    f.screen.settle();
    const double open = bench::residentMegabytes();
    for (auto _ : state) benchmark::DoNotOptimize(open);
    state.counters["closed_panel_MB"] = closed;
    state.counters["friends_page_above_closed_MB"] = open - closed;
    if (!f.screen.find(QStringLiteral("friendRow-friend-1"))) state.SkipWithError("the page listed no friend");
}
BENCHMARK(BM_FriendsResident)->Iterations(1);

// From Home to the Friends page's first frame with fifty friends: the target is 150 ms.
void BM_FriendsFirstFrame(benchmark::State& state) {
    FiftyFriends& f = fifty();
    if (!f.screen.window) f.screen.open();
    bench::measureAppOpening(state, f.screen, ui::PanelApp::friends);
}
BENCHMARK(BM_FriendsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
