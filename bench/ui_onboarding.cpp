#include "Smoke.hpp"
#include "app/fixtures/ModelFixture.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/fixtures/FakeLanguageChoice.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/onboarding/OnboardingViews.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;

// A scores service whose every answer fails at once, as a refused connection does: the case in
// which the follow step once loaded again on every redraw.
struct FailingScores final : app::Scores {
    bool configured = true;
    int asked = 0;
    bool listsTeams() const override { return configured; }
    void fetchTeams(const std::string&, std::function<void(std::optional<app::ScoresReply>)> done) override {
        ++asked;
        done(std::nullopt);
    }
};

// The real onboarding window on the real application model, shown at its follow step, online.
struct FollowStep {
    ui::test::PanelOnScreen screen;
    std::shared_ptr<FailingScores> scores = std::make_shared<FailingScores>();
    app::test::ModelFixture fixture;
    app::AppModel& model;
    ui::test::FakeLanguageChoice language;
    std::unique_ptr<app::HouseholdSport> sport;
    std::unique_ptr<ui::OnboardingViews> views;

    explicit FollowStep(bool configured)
        : model((fixture.store(0, std::nullopt, false), fixture.make({.scores = scores}))) {
        scores->configured = configured;
        fixture.setSettings([](app::AppSettings& s) { s.connectionChosen = true; });
        sport = std::make_unique<app::HouseholdSport>(model, model.services().scores);
        views = std::make_unique<ui::OnboardingViews>(screen.router, model, model.services(), *sport, language);
        ui::OnboardingModel& onboarding = views->model();
        screen.router.door().open(kobble::app::windows::Onboarding{});
        screen.window = screen.router.window("onboarding");
        for (const char* id : {"tabs", "barnaby", "gerald"}) onboarding.flow().togglePick(id);
        onboarding.flow().setUsageAnswer(false);
        for (int guard = 0; onboarding.step() != "follow" && guard < 20; ++guard) onboarding.next();
    }
    ~FollowStep() {
        screen.router.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

double processCpuSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
}

// The share of one core the process takes while the event loop runs for about `seconds`: over the
// wall time it took, since a busy loop runs late.
double idleShare(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(static_cast<int>(seconds * 1000)), &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    const double before = processCpuSeconds();
    loop.exec();
    return (processCpuSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9);
}

// The follow step shown and left alone, after a second to settle: the aim is below 2 % of a core.
// Arg 1: a service that fails at once; 0: no service configured.
void BM_OnboardingFollowStepIdle(benchmark::State& state) {
    FollowStep step(state.range(0) == 1);
    if (!step.screen.window || step.views->model().step() != "follow") {
        state.SkipWithError("the follow step did not show");
        return;
    }
    (void)idleShare(kobble::bench::sized(1.0, 0.1));
    double share = 0;
    for (auto _ : state) share = idleShare(kobble::bench::sized(3.0, 0.3));
    state.counters["idle_cpu_percent"] = 100 * share;
    state.counters["target_percent"] = 2;
    state.counters["loads_asked"] = step.scores->asked;
}
BENCHMARK(BM_OnboardingFollowStepIdle)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
