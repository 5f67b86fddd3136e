#include "AppOpening.hpp"
#include "app/services/household/Friends.hpp"
#include "brain/pets/Pet.hpp"
#include "friends/records/Visit.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "ui/fixtures/FakeFriendsApps.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/pets/PetPortraits.hpp"
#include "ui/social/SocialModel.hpp"
#include "ui/visits/VisitsViews.hpp"

#include <benchmark/benchmark.h>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;

const core::Date now = core::Date::fromSeconds(1'800'000'000);

// Twenty friends with what pets feel across households, two guests staying and eight pets to
// choose from: as full as the Visits page gets.
struct BusyVisits final : app::Friends {
    ~BusyVisits() override = default;
    bool identityPresent() const override { return true; }
    std::vector<friends::Friend> friendsList() const override { return list; }
    std::vector<friends::Visit> incomingVisits() const override { return incoming; }
    bool canSendVisit(const friends::Friend&) const override { return true; }
    std::vector<friends::Friend> list;
    std::vector<friends::Visit> incoming;
};

struct VisitsWorld {
    BusyVisits service;
    ui::test::FakeFriendsApps around{service};
    kobble::app::test::FakeDoors doors;
    ui::VisitsScreen visits{around.door, doors.doors().online, around};
    ui::social::SocialModel social{around};
    ui::test::PanelOnScreen screen;

    VisitsWorld() {
        doors.online = true;
        doors.joined = true;
        around.door.at = now;
        around.door.otherFur = "#C08850";
        for (int i = 0; i < 20; ++i) {
            const std::string n = std::to_string(i);
            service.list.push_back({.id = "f" + n, .displayName = "Friend " + n,
                                    .status = friends::Friend::Status::accepted,
                                    .labels = {{"Pip", "Rex", "Friend " + n, i % 2 ? "crush" : "besties"}}});
        }
        for (int i = 0; i < 2; ++i)
            service.incoming.push_back({.id = "v" + std::to_string(i), .fromName = "Ana", .pet = {.name = "Rex", .kind = "dog"},
                                        .start = now, .end = now.adding(3600)});
        for (int i = 0; i < 8; ++i) {
            brain::Pet pet;
            pet.id = core::Uuid::random();
            pet.name = "Pet " + std::to_string(i);
            pet.status = brain::PetStatus{brain::PetStatus::Out{}};
            around.pets.push_back(pet);
        }
        ui::VisitsViews::registerWith(screen.router, visits);
        screen.router.provide(QStringLiteral("social"), &social);
        screen.router.provideImages(QLatin1String(ui::PetPortraits::id),
                                    [] { return new ui::PetPortraits([](std::string_view) { return std::nullopt; }); });
    }
};

// From Home to the Visits page's first frame: the target is 150 ms.
void BM_VisitsFirstFrame(benchmark::State& state) {
    // Kept for the whole process, as the panel's benchmark keeps its panel.
    static auto* world = new VisitsWorld;
    if (!world->screen.window) world->screen.open();
    bench::measureAppOpening(state, world->screen, ui::PanelApp::visits);
}
BENCHMARK(BM_VisitsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
