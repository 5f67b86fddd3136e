#include "AppOpening.hpp"
#include "FirstFrame.hpp"
#include "ResidentMemory.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "app/services/household/NearbyNoteWindow.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "core/time/Calendar.hpp"
#include "ui/fixtures/FakeLanMode.hpp"
#include "ui/fixtures/FakeFriendsApps.hpp"
#include "ui/fixtures/FakeLookAround.hpp"
#include "ui/fixtures/FakeNearby.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/ShippedContent.hpp"
#include "ui/nearby/NearbyViews.hpp"
#include "ui/pets/PetPortraits.hpp"
#include "ui/social/SocialModel.hpp"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <optional>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;

const core::Date now = core::Date::fromSeconds(1'800'000'000);

// A friend's note waiting, and fifty conversations of thirty notes each: as full as the note
// window and the Notes app get.
struct NearbyWorld {
    ui::test::FakeLanMode service;
    app::Friends household;
    ui::test::PanelOnScreen screen;
    app::test::FakeDoors doors;
    ui::test::FakeNearby nearbyAround{service};
    ui::NearbyScreen nearby{doors.doors(), nearbyAround};
    ui::test::FakeNearby noteAround{service};
    ui::NoteWindowModel note{doors.doors(), noteAround};
    ui::test::FakeNearby notesAround{service};
    ui::NotesScreen notes{doors.doors(), notesAround};
    ui::test::FakeFriendsApps socialAround{household};
    ui::social::SocialModel social{socialAround};

    NearbyWorld() {
        doors.f.clock->set(now);
        doors.joined = true;
        doors.online = true;
        notesAround.router = &screen.router;
        service.on = true;
        const auto mo = ui::test::peer("Mo", true);
        service.peers = {mo};
        service.notes = {ui::test::noteFrom(mo, {.kind = app::NearbySaid::Kind::note, .text = "lunch at noon?"}, now)};
        for (int i = 0; i < 50; ++i) {
            const std::string id = "f" + std::to_string(i);
            service.noteFriendList.push_back(ui::test::acceptedFriend(id, "Friend " + std::to_string(i), std::nullopt));
            auto& thread = service.threads[id];
            for (int n = 0; n < 30; ++n)
                thread.push_back(persistence::NoteRecord::make(core::Uuid::random(), id, n % 2 == 0, "note " + std::to_string(n),
                                                               now.adding(-60.0 * (30 - n)), persistence::NoteState::sent));
            service.unread[id] = i % 3;
        }
        doors.friendsList = service.noteFriendList;
        ui::NearbyViews::registerWith(screen.router, {nearby, note, notes});
        screen.router.provide(QStringLiteral("social"), &social);
        screen.router.provideImages(QLatin1String(ui::PetPortraits::id),
                                    [] { return new ui::PetPortraits([](std::string_view) { return std::nullopt; }); });
    }
};

NearbyWorld& world() {
    // Kept for the whole process, as the panel's benchmark keeps its panel.
    static auto* kept = new NearbyWorld;
    if (!kept->screen.window) kept->screen.open();
    return *kept;
}

// What the process holds resident while the note window is open, against the moment before it first
// opened, its panel open already as the program's would be: the target is 15 MB.
void BM_NoteWindowResident(benchmark::State& state) {
    NearbyWorld& w = world();
    // The change in resident memory, which may be below zero; none when the window drew no frame.
    static const std::optional<double> grew = [&w]() -> std::optional<double> {
        const double before = bench::residentMegabytes();
        QElapsedTimer clock;
        clock.start();
        w.screen.router.door().open(app::windows::NearbyNote{w.service.notes[0].id});
        if (bench::untilNextFrame(w.screen.router.window(std::string(ui::NoteWindowModel::window)), clock) < 0)
            return std::nullopt;
        return bench::residentMegabytes() - before;
    }();
    for (auto _ : state)
        benchmark::DoNotOptimize(grew);
    if (!grew) {
        state.SkipWithError("the note window never drew a frame");
        return;
    }
    state.counters["resident_MB"] = *grew;
    state.counters["target_MB"] = 15;
    std::printf("the note window open: %.1f MB resident above before it opened (target 15 MB)\n", *grew);
}
// First, so that it measures the window's first opening.
BENCHMARK(BM_NoteWindowResident)->Iterations(1);

// From the request to the note window's first frame: the target is 150 ms.
void BM_NoteWindowFirstFrame(benchmark::State& state) {
    NearbyWorld& w = world();
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        w.screen.router.door().open(app::windows::NearbyNote{w.service.notes[0].id});
        total += bench::untilNextFrame(w.screen.router.window(std::string(ui::NoteWindowModel::window)), clock);
    }
    state.counters["open_ms"] = total / double(state.iterations());
    state.counters["target_ms"] = 150;
}
BENCHMARK(BM_NoteWindowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// From Home to the Notes app's first frame with fifty conversations: the target is 150 ms.
void BM_NotesAppFirstFrame(benchmark::State& state) {
    NearbyWorld& w = world();
    bench::measureAppOpening(state, w.screen, ui::PanelApp::notes);
    state.counters["target_ms"] = 150;
}
BENCHMARK(BM_NotesAppFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Look around running with thirty people here, a few of them waving, under LAN Mode switched off.
struct LookWorld {
    ui::test::FakeLookAround service;
    app::LanMode lanMode;
    ui::test::PanelOnScreen screen;
    app::test::FakeDoors doors;
    ui::test::FakeNearby section{service};
    ui::LookScreen look{doors.doors(), section};
    ui::test::FakeNearby nearbyAround{lanMode};
    ui::NearbyScreen nearby{doors.doors(), nearbyAround};
    ui::test::FakeNearby noteAround{lanMode};
    ui::NoteWindowModel note{doors.doors(), noteAround};
    ui::test::FakeNearby notesAround{lanMode};
    ui::NotesScreen notes{doors.doors(), notesAround};

    LookWorld() {
        doors.f.clock->set(now);
        doors.joined = true;
        doors.online = true;
        section.looks = ui::test::shippedContent().get();
        service.on = true;
        service.deadline = now.adding(600);
        for (int i = 0; i < 30; ++i) service.people.push_back(ui::test::lookPerson("Person " + std::to_string(i), i % 2 == 0));
        for (int i = 0; i < 4; ++i)
            service.items.push_back(ui::test::lookItem(service.people[i], {.kind = app::LookEvent::Kind::wave}, now.adding(-i)));
        ui::NearbyViews::registerWith(screen.router, {nearby, note, notes});
        ui::LookScreen::registerWith(screen.router, look);
        screen.router.provideImages(QLatin1String(ui::PetPortraits::id),
                                    [] { return new ui::PetPortraits([](std::string_view) { return std::nullopt; }); });
    }
};

// From Home to the Nearby app's first frame with its look-around section and thirty people: the
// target is 150 ms.
void BM_LookAroundFirstFrame(benchmark::State& state) {
    static auto* kept = new LookWorld;
    if (!kept->screen.window) kept->screen.open();
    bench::measureAppOpening(state, kept->screen, ui::PanelApp::nearby);
    state.counters["target_ms"] = 150;
}
BENCHMARK(BM_LookAroundFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
