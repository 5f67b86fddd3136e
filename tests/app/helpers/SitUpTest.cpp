#include "app/helpers/runs/AgentRuns.hpp"
#include "app/helpers/runs/SitUp.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using signals::AwakeKind;

// The desktop's sleep lock as a test sees it: held or refused, and what it was asked.
struct Lock final : signals::SleepBlocking {
    bool refuses = false;
    bool held = false;
    int holds = 0;
    bool isHolding() const override { return held; }
    std::expected<Held, signals::SleepRefusal> hold(std::string_view, bool keepScreenOn) override {
        ++holds;
        if (refuses) return std::unexpected(signals::SleepRefusal{"no"});
        held = true;
        return Held{.screenKept = keepScreenOn};
    }
    void release() override { held = false; }
};

// Two pets out; the first one picked sits up. Lines and sittings are written down.
struct World {
    core::Date now{1'800'000'000};
    signals::SignalSnapshot snapshot;
    std::shared_ptr<Lock> lock = std::make_shared<Lock>();
    bool automatic = true;
    int agents = 0;
    bool quiet = false;
    const core::Uuid a = core::Uuid::random();
    const core::Uuid b = core::Uuid::random();
    std::vector<core::Uuid> out{a, b};
    std::vector<std::string> said;
    std::vector<std::string> sittings;
    SitUp sitUp{port()};

    std::string nameOf(const core::Uuid& id) const { return id == a ? "A" : id == b ? "B" : "C"; }
    SitUp::Port port() {
        return {.now = [this] { return now; },
                .snapshot = [this] { return snapshot; },
                .blocker = lock,
                .automatic = [this] { return automatic; },
                .liveAgents = [this](core::Date) { return agents; },
                .pickPet = [this]() -> std::optional<core::Uuid> {
                    if (out.empty()) return std::nullopt;
                    return out.front();
                },
                .isOut = [this](const core::Uuid& id) { return std::ranges::find(out, id) != out.end(); },
                .setSittingUp = [this](const core::Uuid& id, bool on) { sittings.push_back(nameOf(id) + (on ? " up" : " down")); },
                .quiet = [this](const signals::SignalSnapshot&) { return quiet; },
                .speak = [this](const core::Uuid& id, std::string_view key) { said.push_back(nameOf(id) + " " + std::string(key)); },
                .yawn = [this](const core::Uuid& id) { said.push_back(nameOf(id) + " zzz"); },
                .oneInThree = [] { return false; },
                .shortTime = [](core::Date) { return std::string("10:30"); }};
    }
    void tick(double seconds = 1) {
        now = now.adding(seconds);
        sitUp.tick(snapshot, now);
    }
};

// What one step does and what the user sees after it.
struct Step {
    std::string what;
    std::function<void(World&)> act;
    std::optional<AwakeKind> holding;
    std::optional<std::string> note;
    std::vector<std::string> said;
    bool lockHeld;
};

TEST(SitUp, StatesAsTheUserSeesThem) {
    const std::string download = "Staying awake while a download finishes";
    const std::string agent = "Staying awake while an AI agent works";
    const std::string manual = "Staying awake until 10:30";
    const std::string refused = "The computer wouldn't stay awake: the desktop refused";
    const struct {
        std::string name;
        std::vector<Step> steps;
    } cases[] = {
        {"a download holds and its end lets go after the grace",
         {{"download", [](World& w) { w.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, download, {"A awake.start.download"}, true},
          {"done", [](World& w) { w.snapshot.downloadsInProgress = 0; w.tick(); }, AwakeKind::download, download, {}, true},
          {"grace over", [](World& w) { w.tick(120); }, std::nullopt, std::nullopt, {"A awake.end.done"}, false}}},
        {"automatic holds off: a download does nothing, a request by hand still holds",
         {{"download", [](World& w) { w.automatic = false; w.snapshot.downloadsInProgress = 1; w.tick(); }, std::nullopt, std::nullopt, {}, false},
          {"by hand", [](World& w) { w.sitUp.start(30, false); }, AwakeKind::manual, manual, {"A awake.start.manual"}, true}}},
        {"an agent's hold becomes the user's without a new line",
         {{"agent", [](World& w) { w.agents = 1; w.tick(); }, AwakeKind::agent, agent, {"A awake.start.agent"}, true},
          {"by hand", [](World& w) { w.sitUp.start(60, true); }, AwakeKind::manual, manual, {}, true}}},
        {"a request by hand after a let-go starts, the download stays let go",
         {{"download", [](World& w) { w.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, download, {"A awake.start.download"}, true},
          {"let go", [](World& w) { w.sitUp.letGo(); }, std::nullopt, std::nullopt, {"A awake.end.done"}, false},
          {"still downloading", [](World& w) { w.tick(); }, std::nullopt, std::nullopt, {}, false},
          {"by hand", [](World& w) { w.sitUp.start(1, false); }, AwakeKind::manual, manual, {"A awake.start.manual"}, true},
          {"its minute is up", [](World& w) { w.tick(60); }, std::nullopt, std::nullopt, {"A awake.end.done"}, false},
          {"the download still waits", [](World& w) { w.tick(); }, std::nullopt, std::nullopt, {}, false}}},
        {"a limit stop says why and a request by hand starts after it",
         {{"download", [](World& w) { w.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, download, {"A awake.start.download"}, true},
          {"hot", [](World& w) { w.snapshot.thermal = signals::ThermalLevel::critical; w.tick(); }, std::nullopt, std::nullopt, {"A awake.end.hot"}, false},
          {"cooler, by hand", [](World& w) { w.snapshot.thermal = signals::ThermalLevel::nominal; w.sitUp.start(30, false); }, AwakeKind::manual, manual, {"A awake.start.manual"}, true}}},
        {"a refused lock is told as refused, and no pet sits up",
         {{"download", [](World& w) { w.lock->refuses = true; w.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, refused, {}, false},
          {"a tick later", [](World& w) { w.tick(); }, AwakeKind::download, refused, {}, false}}},
        {"no pet out: held and noted, nobody speaks; a pet coming out sits up silently",
         {{"download", [](World& w) { w.out.clear(); w.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, download, {}, true},
          {"a pet comes out", [](World& w) { w.out.push_back(core::Uuid::random()); w.tick(); }, AwakeKind::download, download, {}, true}}},
        {"quiet pets neither greet, yawn nor say goodbye",
         {{"download", [](World& w) { w.quiet = true; w.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, download, {}, true},
          {"ten minutes", [](World& w) { w.tick(601); }, AwakeKind::download, download, {}, true},
          {"let go", [](World& w) { w.sitUp.letGo(); }, std::nullopt, std::nullopt, {}, false}}},
        {"the sitting pet yawns after ten minutes",
         {{"download", [](World& w) { w.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, download, {"A awake.start.download"}, true},
          {"ten minutes", [](World& w) { w.tick(600); }, AwakeKind::download, download, {}, true},
          {"a second more", [](World& w) { w.tick(1); }, AwakeKind::download, download, {"A zzz"}, true}}},
    };
    for (const auto& c : cases) {
        World w;
        for (const auto& step : c.steps) {
            w.said.clear();
            step.act(w);
            EXPECT_EQ(w.sitUp.holding(), step.holding) << c.name << ": " << step.what;
            EXPECT_EQ(w.sitUp.note(), step.note) << c.name << ": " << step.what;
            EXPECT_EQ(w.said, step.said) << c.name << ": " << step.what;
            EXPECT_EQ(w.lock->held, step.lockHeld) << c.name << ": " << step.what;
            EXPECT_EQ(w.sitUp.lockHeld(), step.lockHeld) << c.name << ": " << step.what;
        }
    }
}

TEST(SitUp, TheSittingPetIsReplacedWhenItLeavesAndMinutesAreBounded) {
    World w;
    EXPECT_TRUE(w.sitUp.start(0, false));
    EXPECT_EQ(w.sitUp.manualUntil(), w.now.adding(60));
    w.sitUp.start(600, false);
    EXPECT_EQ(w.sitUp.manualUntil(), w.now.adding(480 * 60));
    EXPECT_EQ(w.sittings, std::vector<std::string>{"A up"});
    w.out.erase(w.out.begin());
    w.tick();
    EXPECT_EQ(w.sittings, (std::vector<std::string>{"A up", "A down", "B up"}));
    EXPECT_EQ(w.sitUp.pet(), w.out.front());
    w.sitUp.letGo();
    EXPECT_EQ(w.sittings.back(), "B down");
    EXPECT_EQ(w.lock->holds, 1) << "the switch to a longer request keeps the one lock";

    w.lock->refuses = true;
    EXPECT_FALSE(w.sitUp.start(30, false)) << "refused";
    w.sitUp.letGo();
    w.lock->refuses = false;
    w.snapshot.thermal = signals::ThermalLevel::critical;
    EXPECT_FALSE(w.sitUp.start(30, false)) << "too hot";
}

signals::AgentUpdate update(signals::AgentUpdate::Event event, std::string agent, std::string terminal) {
    return {.event = event, .agent = std::move(agent), .terminal = std::move(terminal)};
}

TEST(AgentRuns, RunsByAgentAndTerminalAndTheIslandOfTheNewest) {
    using Event = signals::AgentUpdate::Event;
    AgentRuns runs;
    const core::Date t0{1'800'000'000};
    runs.take(update(Event::start, "Codex", "kitty"), t0);
    runs.take(update(Event::start, "codex", "kitty"), t0.adding(300));
    runs.take(update(Event::waiting, "Codex", "kitty"), t0.adding(310));
    runs.take(update(Event::done, "Builder", "foot"), t0.adding(320)); // no run: nothing happens
    ASSERT_EQ(runs.runs().size(), 1U);
    EXPECT_EQ(runs.runs().begin()->second, (AgentRuns::Run{"Codex", t0}));

    runs.take(update(Event::start, "Codex", "foot"), t0.adding(600));
    EXPECT_EQ(runs.liveCount(t0.adding(7199)), 2);
    EXPECT_EQ(runs.liveCount(t0.adding(7200)), 1);
    auto island = runs.island(t0.adding(725), std::nullopt);
    ASSERT_TRUE(island);
    EXPECT_EQ(island->title, "Codex +1 \u00b7 working");
    EXPECT_EQ(island->detail, "2:05");
    EXPECT_EQ(island->compact, "2:05");
    EXPECT_EQ(island->compactDetail, "working");
    EXPECT_EQ(island->symbol, "sparkles");

    island = runs.island(t0.adding(7200), std::nullopt);
    ASSERT_TRUE(island) << "the newer run lives on";
    EXPECT_EQ(island->title, "Codex \u00b7 working");
    EXPECT_EQ(runs.runs().size(), 1U) << "the stale run went when the island was made";
    runs.take(update(Event::stop, "CODEX", "foot"), t0.adding(7300));
    EXPECT_EQ(runs.island(t0.adding(7301), std::nullopt), std::nullopt);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
