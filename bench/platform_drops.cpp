#include "platform/x11/X11DragSelection.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "stage/held/drags/DragWatch.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace KOBBLE_BENCH_UNIT {

using kobble::platform::X11DragSelection;
using kobble::platform::XcbConnection;
using kobble::platform::test::XDesktop;
namespace stage = kobble::stage;

constexpr int petCount = 10;

xcb_atom_t atom(xcb_connection_t* c, std::string_view name) {
    auto reply = kobble::platform::xcbReply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply->atom;
}

// The left button held down all along, over the server's drag selection.
class HeldOverSelection final : public stage::DragSource {
public:
    explicit HeldOverSelection(const X11DragSelection& selection) : selection_(selection) {}

    unsigned buttons() const override { return 1u; }
    std::int64_t changeCount() const override { return selection_.changeCount(); }
    std::vector<std::string> types() const override { return selection_.types(); }

private:
    const X11DragSelection& selection_;
};

// From another program taking the drag selection to the drop targets chosen and placed: the X
// server's report, the watch's thread, one pointer tick's watch step, reach and placement.
void dropTargetsAfterADragStarts(benchmark::State& state) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) return state.SkipWithError("Xvfb is not installed");
    auto watch = X11DragSelection::open(desktop->display());
    auto other = XcbConnection::open(desktop->display());
    if (!watch || !other) return state.SkipWithError("no X connection");
    xcb_connection_t* c = (*other)->get();
    const xcb_window_t source = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, source, (*other)->root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const std::vector<xcb_atom_t> offers{atom(c, "x-special/gnome-icon-list"), atom(c, "text/uri-list"),
                                         atom(c, "UTF8_STRING"), atom(c, "text/plain")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, source, atom(c, "XdndTypeList"), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(offers.size()), offers.data());
    const xcb_atom_t selection = atom(c, "XdndSelection");

    std::vector<stage::drop_reach::Candidate> pets;
    for (int i = 0; i < petCount; ++i)
        pets.push_back({kobble::core::Uuid::random(), QRectF(100 + i * 150, 980, 64, 70), true});
    const QRectF screen(0, 0, 1920, 1080);
    const HeldOverSelection dragSource(*watch);
    double totalMs = 0;
    for (auto _ : state) {
        stage::DragWatch dragWatch;
        (void)dragWatch.step(false, false, stage::DragProbing::types, dragSource);
        (void)dragWatch.step(true, false, stage::DragProbing::types, dragSource);
        const auto start = std::chrono::steady_clock::now();
        xcb_set_selection_owner(c, source, selection, XCB_CURRENT_TIME);
        xcb_flush(c);
        std::set<kobble::core::Uuid> shown;
        std::vector<QRectF> frames;
        while (shown.empty()) {
            if (dragWatch.step(true, true, stage::DragProbing::types, dragSource)) {
                shown = stage::drop_reach::targets(dragWatch.phase, {420, 1000}, pets, {}, 64);
                for (const auto& pet : pets)
                    if (shown.contains(pet.id)) frames.push_back(stage::dropTargetFrame(pet.rect, screen));
            } else {
                std::this_thread::yield();
            }
        }
        benchmark::DoNotOptimize(frames);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        xcb_set_selection_owner(c, XCB_NONE, selection, XCB_CURRENT_TIME);
        xcb_flush(c);
    }
    state.counters["targets_ms"] = totalMs / static_cast<double>(state.iterations());
    state.counters["target_ms"] = 50;
}
BENCHMARK(dropTargetsAfterADragStarts)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
