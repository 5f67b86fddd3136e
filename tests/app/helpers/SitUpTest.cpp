/*
 * Runs SitUp and AgentRuns against fakes and checks what a user would notice: the hold, its note,
 * the pets' lines and the desktop's lock. A World wires a fake lock, a recorder of sittings and an
 * AgentRuns into one SitUp, and a test moves its clock by ticking. Steps change the snapshot, the
 * settings or the agents and then tick, or call start and letGo, which take effect at once. The
 * last test feeds AgentRuns by hand with times of its own and needs no World.
 */
#include "app/fixtures/CalmSitUp.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "app/helpers/runs/AgentRuns.hpp"
#include "app/helpers/runs/SitUp.hpp"
#include "core/time/ClockTexts.hpp"
#include "stage/hooks/StageStations.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using signals::AwakeKind;

// The desktop's sleep lock as a test sees it: held or refused, and what it was asked.
struct Lock final : signals::SleepBlocking {
    // Tests flip this in mid-run; World and SitUp share the one Lock through the shared_ptr.
    bool refuses = false;
    bool held = false;
    // Counts requests, refused ones included, and release leaves it alone, so it shows whether
    // SitUp asked again for a lock it already had.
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

// Where the pets sit, written down, and no desk anywhere.
struct Stations final : stage::StageStations {
    // A list and not a map, since order and repeats matter: a swap must read as one pet down, then
    // the other up.
    std::vector<std::pair<core::Uuid, bool>> sittings;
    void setSittingUp(const core::Uuid& pet, bool sitting) override { sittings.emplace_back(pet, sitting); }
};

// Two pets out, A and B; the first one out sits up. Lines, yawns and sittings are written down.
struct World {
    // Members are built in this order. sitUp comes last because it is made from the doors, the
    // lock and the agents.
    test::FakeDoors doors;
    Stations stations;
    std::shared_ptr<Lock> lock = std::make_shared<Lock>();
    AgentRuns agents;
    const core::Uuid a = doors.f.add("A");
    const core::Uuid b = doors.f.add("B");
    SitUp sitUp{doors.doors(), test::calmSitUp(), lock, agents};

    World() {
        // Set after sitUp is built, so SitUp has to read the setting when it needs it and not keep
        // a value from its construction.
        doors.settings.sitUp = true;
        doors.stageHooks.install(stations);
    }
    core::Date now() const { return doors.f.clock->now(); }
    std::string nameOf(const core::Uuid& id) const { return doors.f.brain.household.pet(id)->name; }
    // Changes the status alone; a sitting pet is replaced at the next tick.
    void goHome(const core::Uuid& id) { doors.f.pet(id).status = brain::PetStatus(brain::PetStatus::Home{}); }
    void agentStarts() {
        agents.take({.event = signals::AgentUpdate::Event::start, .agent = "Codex", .terminal = "kitty"}, now());
    }
    // What the pets said, then their yawns.
    std::vector<std::string> said() const {
        // Yawns are listed after the lines whatever order they came in, so an expected list
        // doesn't say which came first.
        std::vector<std::string> said;
        for (const auto& [pet, key] : doors.spoken) said.push_back(nameOf(pet) + " " + key);
        for (const auto& [pet, effect] : doors.effects)
            if (effect == brain::StageEffect::zzz) said.push_back(nameOf(pet) + " zzz");
        return said;
    }
    std::vector<std::string> sittings() const {
        std::vector<std::string> sittings;
        for (const auto& [pet, on] : stations.sittings) sittings.push_back(nameOf(pet) + (on ? " up" : " down"));
        return sittings;
    }
    void tick(double seconds = 1) {
        // The clock moves first so that SitUp is handed the new time; otherwise a tick of 120
        // seconds would still be judged by the old one.
        doors.f.advance(seconds);
        sitUp.tick(doors.snapshot, now());
    }
};

// What one step does and what the user sees after it.
struct Step {
    std::string what;
    std::function<void(World&)> act;
    // Can be set while lockHeld is false: a refused download still counts as the reason.
    std::optional<AwakeKind> holding;
    std::optional<std::string> note;
    // Just what this step added; an empty list means silence.
    std::vector<std::string> said;
    bool lockHeld;
};

// Each case is a story on one World, so a step starts where the one before it ended. A finished
// download is still held 1 second later and gone after 120 more, a hold by hand of 1 minute is
// gone after exactly 60 seconds, and the yawn is absent 600 seconds into the hold and there at
// 601.
TEST(SitUp, StatesAsTheUserSeesThem) {
    const std::string download = "Staying awake while a download finishes";
    const std::string agent = "Staying awake while an AI agent works";
    const std::string manual = "Staying awake until <the hold's end>";
    // The user's hold names its end as the desktop's clock writes it.
    const auto expectedNote = [&manual](const World& w, const std::optional<std::string>& note) {
        // A note other than the placeholder, nullopt included, passes through. With no manual end
        // the placeholder itself comes back, so a hold that failed to start shows up as a
        // mismatch.
        if (note != manual || !w.sitUp.manualUntil()) return note;
        const core::ClockTexts clock{.calendar = w.doors.f.clock->calendar()};
        return std::optional(SitUp::noteFor(AwakeKind::manual, clock.time(*w.sitUp.manualUntil())));
    };
    const std::string refused = "The computer wouldn't stay awake: the desktop refused";
    const struct {
        std::string name;
        // Letting go silences the running download, not the user: start(1, false) still holds at
        // once, and when its minute is up SitUp doesn't fall back to the download.
        std::vector<Step> steps;
    } cases[] = {
        {"a download holds and its end lets go after the grace",
         {{"download", [](World& w) { w.doors.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, download, {"A awake.start.download"}, true},
          {"done", [](World& w) { w.doors.snapshot.downloadsInProgress = 0; w.tick(); }, AwakeKind::download, download, {}, true},
          {"grace over", [](World& w) { w.tick(120); }, std::nullopt, std::nullopt, {"A awake.end.done"}, false}}},
        {"automatic holds off: a download does nothing, a request by hand still holds",
         {{"download", [](World& w) { w.doors.settings.sitUp = false; w.doors.snapshot.downloadsInProgress = 1; w.tick(); }, std::nullopt, std::nullopt, {}, false},
          {"by hand", [](World& w) { w.sitUp.start(30, false); }, AwakeKind::manual, manual, {"A awake.start.manual"}, true}}},
        {"an agent's hold becomes the user's without a new line",
         {{"agent", [](World& w) { w.agentStarts(); w.tick(); }, AwakeKind::agent, agent, {"A awake.start.agent"}, true},
          {"by hand", [](World& w) { w.sitUp.start(60, true); }, AwakeKind::manual, manual, {}, true}}},
        {"a request by hand after a let-go starts, the download stays let go",
         {{"download", [](World& w) { w.doors.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, download, {"A awake.start.download"}, true},
          {"let go", [](World& w) { w.sitUp.letGo(); }, std::nullopt, std::nullopt, {"A awake.end.done"}, false},
          {"still downloading", [](World& w) { w.tick(); }, std::nullopt, std::nullopt, {}, false},
          {"by hand", [](World& w) { w.sitUp.start(1, false); }, AwakeKind::manual, manual, {"A awake.start.manual"}, true},
          {"its minute is up", [](World& w) { w.tick(60); }, std::nullopt, std::nullopt, {"A awake.end.done"}, false},
          {"the download still waits", [](World& w) { w.tick(); }, std::nullopt, std::nullopt, {}, false}}},
        {"a limit stop says why and a request by hand starts after it",
         {{"download", [](World& w) { w.doors.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, download, {"A awake.start.download"}, true},
          {"hot", [](World& w) { w.doors.snapshot.thermal = signals::ThermalLevel::critical; w.tick(); }, std::nullopt, std::nullopt, {"A awake.end.hot"}, false},
          {"cooler, by hand", [](World& w) { w.doors.snapshot.thermal = signals::ThermalLevel::nominal; w.sitUp.start(30, false); }, AwakeKind::manual, manual, {"A awake.start.manual"}, true}}},
        {"a refused lock is told as refused, and no pet sits up",
         {{"download", [](World& w) { w.lock->refuses = true; w.doors.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, refused, {}, false},
          {"a tick later", [](World& w) { w.tick(); }, AwakeKind::download, refused, {}, false}}},
        {"no pet out: held and noted, nobody speaks; a pet coming out sits up silently",
         {{"download", [](World& w) { w.goHome(w.a); w.goHome(w.b); w.doors.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, download, {}, true},
          {"a pet comes out", [](World& w) { w.doors.f.add("C"); w.tick(); }, AwakeKind::download, download, {}, true}}},
        {"quiet pets neither greet, yawn nor say goodbye",
         {{"download", [](World& w) { w.doors.hidden = true; w.doors.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, download, {}, true},
          {"ten minutes", [](World& w) { w.tick(601); }, AwakeKind::download, download, {}, true},
          {"let go", [](World& w) { w.sitUp.letGo(); }, std::nullopt, std::nullopt, {}, false}}},
        {"the sitting pet yawns after ten minutes, and says so when the one-in-three draw comes up",
         {{"download", [](World& w) { w.doors.snapshot.downloadsInProgress = 1; w.tick(); }, AwakeKind::download, download, {"A awake.start.download"}, true},
          {"ten minutes", [](World& w) { w.tick(600); }, AwakeKind::download, download, {}, true},
          {"a second more", [](World& w) { w.tick(1); }, AwakeKind::download, download, {"A awake.yawn", "A zzz"}, true}}},
    };
    for (const auto& c : cases) {
        World w;
        for (const auto& step : c.steps) {
            // Without this the first step's greeting would turn up again in the lists of later
            // steps.
            w.doors.spoken.clear();
            w.doors.effects.clear();
            step.act(w);
            EXPECT_EQ(w.sitUp.holding(), step.holding) << c.name << ": " << step.what;
            // Worked out after the act, because the expected text is made from the hold's end as
            // it stands now.
            EXPECT_EQ(w.sitUp.note(), expectedNote(w, step.note)) << c.name << ": " << step.what;
            EXPECT_EQ(w.said(), step.said) << c.name << ": " << step.what;
            // The desktop's side and SitUp's own answer are checked apart, so a lock that was
            // refused can't be claimed as held.
            EXPECT_EQ(w.lock->held, step.lockHeld) << c.name << ": " << step.what;
            EXPECT_EQ(w.sitUp.lockHeld(), step.lockHeld) << c.name << ": " << step.what;
        }
    }
}

TEST(SitUp, TheSittingPetIsReplacedWhenItLeavesAndMinutesAreBounded) {
    World w;
    // Zero minutes is raised to 1, so the hold ends 60 seconds from now.
    EXPECT_TRUE(w.sitUp.start(0, false));
    EXPECT_EQ(w.sitUp.manualUntil(), w.now().adding(60));
    // Replaces the first end instead of adding to it: 600 minutes is cut to 480, which is 28,800
    // seconds from now.
    w.sitUp.start(600, false);
    EXPECT_EQ(w.sitUp.manualUntil(), w.now().adding(480 * 60));
    // One entry for two starts: a pet already up isn't seated again.
    EXPECT_EQ(w.sittings(), std::vector<std::string>{"A up"});
    w.goHome(w.a);
    w.tick();
    EXPECT_EQ(w.sittings(), (std::vector<std::string>{"A up", "A down", "B up"}));
    EXPECT_EQ(w.sitUp.pet(), w.b);
    w.sitUp.letGo();
    EXPECT_EQ(w.sittings().back(), "B down");
    EXPECT_EQ(w.lock->holds, 1) << "the switch to a longer request keeps the one lock";

    w.lock->refuses = true;
    EXPECT_FALSE(w.sitUp.start(30, false)) << "refused";
    // A refused download stays as the reason, with a note about the refusal; a refused request by
    // hand is forgotten.
    EXPECT_EQ(w.sitUp.note(), std::nullopt) << "a refused hold leaves nothing to let go of";
    EXPECT_EQ(w.sitUp.holding(), std::nullopt);
    w.tick();
    EXPECT_EQ(w.sitUp.note(), std::nullopt) << "nor comes back at the next tick";
    // The lock is willing again, which leaves the heat as the reason to say no. No tick comes in
    // between, so start has to look at the snapshot itself.
    w.lock->refuses = false;
    w.doors.snapshot.thermal = signals::ThermalLevel::critical;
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
    // The name differs in case alone and the terminal is the same, so this is the run already
    // known. It keeps its first spelling and its first start.
    runs.take(update(Event::start, "codex", "kitty"), t0.adding(300));
    runs.take(update(Event::waiting, "Codex", "kitty"), t0.adding(310));
    runs.take(update(Event::done, "Builder", "foot"), t0.adding(320)); // no run: nothing happens
    ASSERT_EQ(runs.runs().size(), 1U);
    EXPECT_EQ(runs.runs().begin()->second, (AgentRuns::Run{"Codex", t0}));

    runs.take(update(Event::start, "Codex", "foot"), t0.adding(600));
    // A run counts until 7200 seconds after its first start. The updates at 300 and 310 don't
    // prolong it, or the first run would still count at 7200.
    EXPECT_EQ(runs.liveCount(t0.adding(7199)), 2);
    EXPECT_EQ(runs.liveCount(t0.adding(7200)), 1);
    // The newest run, begun at 600, gives the time: 725 - 600 = 125 seconds, shown as 2:05. The
    // other live run is the +1.
    auto island = runs.island(t0.adding(725), std::nullopt);
    ASSERT_TRUE(island);
    EXPECT_EQ(island->title, "Codex +1 \u00b7 working");
    EXPECT_EQ(island->detail, "2:05");
    EXPECT_EQ(island->compact, "2:05");
    EXPECT_EQ(island->compactDetail, "working");
    EXPECT_EQ(island->symbol, "sparkles");

    // The first run is now 7200 seconds old and the second 6600, so the +1 goes.
    island = runs.island(t0.adding(7200), std::nullopt);
    ASSERT_TRUE(island) << "the newer run lives on";
    EXPECT_EQ(island->title, "Codex \u00b7 working");
    EXPECT_EQ(runs.runs().size(), 1U) << "the stale run went when the island was made";
    // Stop matches the name in any case too, and ends the last run, so no island is made after it.
    runs.take(update(Event::stop, "CODEX", "foot"), t0.adding(7300));
    EXPECT_EQ(runs.island(t0.adding(7301), std::nullopt), std::nullopt);
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
