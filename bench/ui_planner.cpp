#include "app/fixtures/FakeDoors.hpp"
#include "app/plans/LivePlanner.hpp"
#include "app/plans/Planner.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/time/BrainClock.hpp"
#include "helpers/plans/CalendarFeed.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "ui/fixtures/BerlinDays.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/planner/PlannerViews.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <string>

namespace KOBBLE_BENCH_UNIT {

using kobble::core::Date;
using kobble::helpers::SchoolPlan;

const Date now = Date::fromSeconds(1797254400); // Monday 14 December 2026, noon in Berlin

using kobble::ui::test::berlin;

// A full school year: 30 classes over the week and 300 assignments, a tenth of them done.
SchoolPlan fullPlan() {
    SchoolPlan plan;
    const char* colours[] = {"#4F7CFF", "#E5484D", "#1F9D55", "#F59E0B", "#7C3AED"};
    for (int i = 0; i < 30; ++i) {
        const int hour = 8 + i % 7;
        plan.classes.push_back({.id = kobble::core::Uuid::random(), .name = "Class " + std::to_string(i),
                                .room = "R" + std::to_string(i), .color = colours[i % 5],
                                .weekdays = {2 + i % 5}, .start = (hour < 10 ? "0" : "") + std::to_string(hour) + ":00",
                                .end = (hour + 1 < 10 ? "0" : "") + std::to_string(hour + 1) + ":00"});
    }
    for (int i = 0; i < 300; ++i)
        plan.assignments.push_back({.id = kobble::core::Uuid::random(), .title = "Assignment " + std::to_string(i),
                                    .classID = plan.classes[std::size_t(i % 30)].id,
                                    .due = now.adding((i - 30) * 3600.0 * 7), .done = i % 10 == 0});
    return plan;
}

// The planner over a full plan, on the fake doors at `now` in Berlin; nothing is pasted or opened.
struct Desk final : kobble::app::Planner, kobble::ui::PlannerDesktop {
    SchoolPlan kept = fullPlan();
    kobble::app::test::FakeDoors fake;
    kobble::brain::ManualClock clock{now, berlin()};
    kobble::ui::PlannerModel model{doors(), *this, *this};
    kobble::ui::CalendarLinksCard links{doors(), *this, *this};

    kobble::app::Doors doors() {
        const kobble::app::Doors doors = fake.doors();
        return kobble::app::test::doorsWith(doors, {.clock = &clock});
    }
    const SchoolPlan& plan() const override { return kept; }
    void setPlan(SchoolPlan changed) override { kept = std::move(changed); }
    std::optional<std::string> pastedText() const override { return std::nullopt; }
    void openLink(const std::string&) override {}
};

// The planner window's first frame over a full plan, from asking the router for it to the frame
// on the screen, at the timetable (30 blocks) and at the assignments (300 rows under the links
// card). The first showing also compiles the window's views. The target is 150 ms.
void BM_PlannerFirstFrame(benchmark::State& state) {
    const auto tab = state.range(0) == 0 ? kobble::ui::PlanTab::week : kobble::ui::PlanTab::assignments;
    Desk desk;
    kobble::ui::test::PanelOnScreen screen;
    kobble::ui::PlannerViews::registerWith(screen.router, desk.model, desk.links);
    double first = -1;
    double last = -1;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        screen.router.door().open(kobble::app::windows::Planner{std::string(kobble::core::enumId(tab))});
        QQuickWindow* window = screen.router.window("planner");
        bool drawn = false;
        const auto connection = window ? QObject::connect(window, &QQuickWindow::frameSwapped, [&] { drawn = true; })
                                       : QMetaObject::Connection();
        if (window) window->update();
        while (window && !drawn && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QObject::disconnect(connection);
        last = drawn ? double(clock.nsecsElapsed()) / 1e6 : -1;
        if (first < 0) first = last;
        state.PauseTiming();
        screen.router.close("planner");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["first_showing_ms"] = first;
    state.counters["later_showing_ms"] = last;
    if (first < 0) state.SkipWithError("the planner never drew a frame");
}
BENCHMARK(BM_PlannerFirstFrame)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// A 500-item feed merged into the full plan on the main thread, as a link's answer is once it
// is parsed: the first time every item is added, later reads find them all. The target is 50 ms.
void BM_FeedMergedOnTheMainThread(benchmark::State& state) {
    std::vector<kobble::helpers::CalendarFeed::Item> feed;
    for (int i = 0; i < 500; ++i)
        feed.push_back({.uid = "item-" + std::to_string(i), .title = "Feed item " + std::to_string(i),
                        .course = "Class " + std::to_string(i % 30), .due = now.adding(i * 3600.0),
                        .link = "https://school.example/item/" + std::to_string(i)});
    const std::string source = kobble::app::LivePlanner::sourceOf(kobble::core::Uuid::random());
    double firstMs = 0;
    double againMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SchoolPlan plan = fullPlan();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        const auto added = plan.merge(feed, source, "Canvas", now);
        firstMs = double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        const auto again = plan.merge(feed, source, "Canvas", now);
        againMs = double(clock.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(added);
        benchmark::DoNotOptimize(again);
    }
    state.counters["first_merge_ms"] = firstMs;
    state.counters["repeated_merge_ms"] = againMs;
}
BENCHMARK(BM_FeedMergedOnTheMainThread)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
