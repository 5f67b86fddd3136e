#pragma once

#include "stage/chases/StageChasesLive.hpp"
#include "stage/fixtures/FakeScreenReader.hpp"
#include "stage/fixtures/PointerFixture.hpp"
#include "stage/fixtures/SpeechFixture.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/opps/StageOppsLive.hpp"
#include "stage/pointer/StagePointing.hpp"
#include "stage/reports/SceneReports.hpp"

#include <string>
#include <vector>

namespace kobble::stage::test {

// The visitor's menu card as the stage would open it.
struct OpenedMenus final : StageMenus {
    std::vector<scene::PetMenu> opened;
    bool openMenu(scene::PetMenu menu, MenuRequest) override {
        opened.push_back(std::move(menu));
        return true;
    }
};

// The replay's moments and lines as a visit notes them.
struct NotedMoments final : StageMoments {
    std::vector<std::string> moments;
    std::vector<audio::ReplayLine> lines;
    void noteMoment(std::string_view kind, const std::vector<core::Uuid>&, double) override { moments.emplace_back(kind); }
    void recordLine(const audio::ReplayLine& line, core::Date) override { lines.push_back(line); }
};

// The world's stage with chases, visitors and the real pointer installed; pets 1 to 4 stand on
// the floor at x 300, 600, 900 and 1200. What the application hears of visits is noted.
struct OppFixture : WorldFixture {
    FakeOverlayViews views;
    FakeClickThrough panels;
    OpenedMenus menus;
    NotedMoments replay;
    test::FakeScreenReader reader;
    StageChasesLive chases{parts()};
    StageOppsLive opps{
        parts(&reader),
        views};
    StagePointing pointing{stage, stageHooks, clock, panels};
    std::vector<OppResult> ended;
    std::vector<content::OppKind> revealed;
    std::vector<Hearing> heard;

    OppFixture() {
        stageHooks.install(chases);
        stageHooks.install(opps);
        stageHooks.install(pointing);
        stageHooks.install(menus);
        stageHooks.install(replay);
        heard.push_back(stage.reports.on<report::OppEnded>([this](const auto& r) { ended.push_back(r.result); }));
        heard.push_back(stage.reports.on<report::OppRevealed>([this](const auto& r) { revealed.push_back(r.kind); }));
        heard.push_back(stage.reports.answer<ask::OppMenu>([](const auto&) {
            return std::vector<OppMenuItem>{{"Shoo", "wind", OppResponse::shoo},
                                            {"Spray it with water", "rays", OppResponse::spray},
                                            {"Call everyone over", "person.3", OppResponse::callEveryone}};
        }));
        for (int n = 1; n <= 4; ++n) place(n, "floor-1", 300.0 * n);
    }

    core::Uuid pet(int n) const { return samplePet(n).id; }
    PetActor& actor(int n) { return *stage.actor(pet(n)); }
    OppPlan plan(content::OppKind kind, OppTrick trick, std::optional<int> target = 1) const {
        OppPlan p{.kind = kind, .trick = trick};
        if (target) p.target = pet(*target);
        p.arriveLine = "Hello";
        p.leaveLine = "Bye";
        p.shooedLine = "Fine!";
        return p;
    }
    // Moves time on in frame-sized steps: the world ticks (and with it the visit), the scenes'
    // actions and delayed steps play out.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            clock.advance(0.05);
            world.tick();
            for (const auto& display : stage.displays())
                if (const auto scene = stage.scene(display.id)) scene->advanceActions(0.05);
        }
    }
    // Runs until the visit reaches `phase`, at most `seconds`; whether it did.
    bool runUntil(OppRun::Phase phase, double seconds = 30) {
        for (double t = 0; t < seconds; t += 0.05) {
            if (opps.run() && opps.run()->phase == phase) return true;
            run(0.05);
        }
        return opps.run() && opps.run()->phase == phase;
    }
    void pointAt(QPointF at) { desktop.pointer = stage.space().toDesktop(at); }
    // The middle of the visitor's picture, stage points.
    QPointF oppMiddle() const {
        const OppRun& r = *opps.run();
        return r.position + QPointF(0, r.sprite->size().height() * 0.4);
    }
    bool said(const std::string& key) const { return std::ranges::find(app.spoken, key) != app.spoken.end(); }
};

} // namespace kobble::stage::test
