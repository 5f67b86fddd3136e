#include "FirstFrame.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/mind/Brain.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PhonesWorld.hpp"
#include "ui/phones/PhonesViews.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace KOBBLE_BENCH_UNIT {

using kobble::core::Uuid;
using kobble::ui::test::PanelOnScreen;
using kobble::ui::test::PhonesWorld;

// The phones as full as the household keeps them: 60 posts with likes and replies, 30 chat notes
// and a call log, over the three pets out.
void fill(PhonesWorld& w) {
    const Uuid pets[] = {w.miso, w.pip, w.bo};
    for (int n = 0; n < 60; ++n) {
        auto& post = w.post(pets[n % 3], 60 * (60 - n));
        post.likes = {pets[(n + 1) % 3], pets[(n + 2) % 3]};
        post.replies = {{.pet = pets[(n + 1) % 3], .kind = kobble::brain::ReplyKind::laugh}};
    }
    for (int n = 0; n < 30; ++n) w.note(pets[n % 3], pets[(n + 1) % 3], 50 * (30 - n));
    for (int n = 0; n < 10; ++n) w.missedCall(pets[n % 3], pets[(n + 1) % 3]);
}

// The phone window on the offscreen screen, its view model on the household above.
struct PhonesBench {
    PhonesWorld w;
    PanelOnScreen screen;
    PhonesBench() {
        fill(w);
        w.registerViews(screen.router);
    }
    ~PhonesBench() {
        screen.router.close("phones");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QQuickWindow* show(const Uuid& pet) {
        screen.router.door().open(kobble::app::windows::Phones{pet});
        return screen.router.window("phones");
    }
};

// From asking for the window on a pet to its first frame: the household's pets, the home screen
// with its wallpaper, glance and counters. The first opening also loads the window's component. The
// target is 300 ms.
void BM_PhonesFirstOpen(benchmark::State& state) {
    double first = -1;
    double last = -1;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<PhonesBench>();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        last = kobble::bench::untilNextFrame(bench->show(bench->w.pip), clock);
        if (first < 0) first = last;
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["first_open_ms"] = first;
    state.counters["later_open_ms"] = last;
    if (first < 0) state.SkipWithError("the phone window never drew a frame");
}
BENCHMARK(BM_PhonesFirstOpen)->Iterations(3)->Unit(benchmark::kMillisecond);

// A click on another pet in the row to the frame that shows its phone. The target is 50 ms.
void BM_PhonesPetSwitch(benchmark::State& state) {
    PhonesBench bench;
    QQuickWindow* window = bench.show(bench.w.pip);
    QElapsedTimer warm;
    warm.start();
    kobble::bench::untilNextFrame(window, warm);
    const Uuid pets[] = {bench.w.miso, bench.w.bo, bench.w.pip};
    double slowest = 0;
    int n = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bench.w.model.pick(QString::fromStdString(pets[n++ % 3].text()));
        const double drawn = kobble::bench::untilNextFrame(window, clock);
        if (drawn < 0) return state.SkipWithError("the switch drew no frame");
        slowest = std::max(slowest, drawn);
    }
    state.counters["slowest_switch_ms"] = slowest;
}
BENCHMARK(BM_PhonesPetSwitch)->Iterations(12)->Unit(benchmark::kMillisecond);

// One pass of the news watch over the full phones: the newest event looked for and compared. And
// how many waits are left once the window is hidden: none.
void BM_PhonesWatchPass(benchmark::State& state) {
    PhonesWorld w;
    fill(w);
    w.model.begin(QString::fromStdString(w.pip.text()));
    w.model.setShowing(true);
    for (auto _ : state) w.waits.advance(kobble::ui::PhonesModel::watchSeconds);
    w.model.setShowing(false);
    state.counters["waits_while_hidden"] = w.waits.pending();
}
BENCHMARK(BM_PhonesWatchPass)->Unit(benchmark::kMicrosecond);

} // namespace
