/*
 * Checks the life of focus and study runs: start, rounds and breaks, pause, end, and who speaks at
 * each point. Runs lends FocusRuns its state, options and clock, and counts the passes it asks
 * for, while Desk, Cheers, Shortcuts and the fake doors record the effects. A test sets the clock
 * and then calls update or one of the run's own methods, since time passes here by no other way.
 * The state is read directly between steps, and the recorded calls, lines and links are compared
 * as whole lists, so an extra one fails as surely as a missing one.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/helpers/runs/FocusRuns.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/AppShell.hpp"
#include "brain/household/Household.hpp"
#include "stage/hooks/StageControls.hpp"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

const core::Date start = core::Date::fromSeconds(1'800'000'000);

// Takes fractions, so a test can stop just short of a boundary: minutes(24.9) is six seconds
// before minutes(25).
core::Date minutes(double m) { return start.adding(m * 60); }

// The desk and the basket as the household life keeps them: a pet sits down when desks are
// allowed, and every call is noted.
struct Desk final : HouseholdLife {
    // Left empty, nobody sits down, and deskPet stays empty through the whole run.
    std::optional<core::Uuid> sitter; // who sits down at `beginDesk`
    std::optional<core::Uuid> atDesk;
    std::vector<std::string> calls;
    std::optional<core::Date> basketSince;

    void beginDesk() override {
        calls.emplace_back("beginDesk");
        // A pet already at the desk keeps its place, so a second call is noted but changes nothing
        // else.
        if (!atDesk) atDesk = sitter;
    }
    std::optional<core::Uuid> deskPet() const override { return atDesk; }
    void stopDesk(bool early) override {
        calls.emplace_back(early ? "stopDesk early" : "stopDesk");
        atDesk.reset();
    }
    void phonesInTheBasket() override { calls.emplace_back("phonesIn"); }
    void phonesOutOfTheBasket(core::Date since) override {
        calls.emplace_back("phonesOut");
        // Kept apart from calls, because a run that passed the start of its last round instead of
        // its own start would leave the same list of calls.
        basketSince = since;
    }
};

struct Spoken {
    core::Uuid pet;
    std::string key;
    bool operator==(const Spoken&) const = default;
};

// The cheering on the stage, written down.
struct Cheers final : stage::StageControls {
    std::vector<std::tuple<core::Uuid, core::Mood, double>> emotes;
    void emote(const core::Uuid& pet, core::Mood mood, double seconds) override { emotes.emplace_back(pet, mood, seconds); }
};

// The shell's links the runs open, written down.
struct Shortcuts final : AppShell {
    std::vector<std::string> opened;
    void openOwnLink(const std::string& url) override { opened.push_back(url); }
};

// Runs over the fake doors' household, which the test fills and whose day the runs' changes
// write, with a clock the test moves and the helpers' options it sets.
struct Runs final : FocusCentre {
    test::FakeDoors doors;
    // The runs' household life is the test's desk.
    std::shared_ptr<Desk> lent = std::make_shared<Desk>();
    // A shorthand for the object that lent shares with the service, so a test sets and reads the
    // very desk the runs use. It needs lent to be declared first.
    Desk& desk = *lent;
    Service<HouseholdLife> life{lent};
    std::shared_ptr<Shortcuts> shortcuts = std::make_shared<Shortcuts>();
    std::vector<std::string>& opened = shortcuts->opened;
    Service<AppShell> shell{shortcuts};
    Cheers cheers;
    helpers::HelperState state;
    core::Date clock = start;
    // The options a test starts from. Assigning options["focus"] as a whole replaces the length
    // too, which is harmless where the run is a study run or is given its minutes.
    std::map<std::string, std::map<std::string, content::JSONValue>> options{
        {"focus", {{"length", "25 min"}, {"startShortcut", ""}, {"endShortcut", ""}}},
        {"study", {{"rhythm", "25/5"}, {"rounds", "3"}}}};
    int passes = 0;
    // Declared last because it is handed the doors, the two services and this centre while the
    // fixture is still being built; by then the state, options and clock above already have their
    // values.
    FocusRuns runs{doors.doors(), {.life = life, .shell = shell}, *this};

    Runs() {
        doors.settings.comfortSoftNudges = true;
        doors.runChanges = true;
        doors.stageHooks.install(cheers);
    }
    // The centre the runs are lent: the test's state, options and clock, its passes counted.
    helpers::HelperState& runState() override { return state; }
    helpers::HelperOptions optionsOf(std::string_view id) const override {
        const auto found = options.find(std::string(id));
        // A helper without an entry gets an empty set of options, not an error.
        return helpers::HelperOptions(found == options.end() ? std::map<std::string, content::JSONValue>{} : found->second);
    }
    core::Date now() const override { return clock; }
    void evaluate() override { ++passes; }

    brain::Household& household() { return doors.f.brain.household; }
    // What the runs noted of the user's day.
    brain::DayActivity today() const {
        const auto& days = doors.f.brain.household.activity;
        // A household without a noted day reads as a blank one, so a test can expect a zero count
        // whether or not anything was written.
        return days.empty() ? brain::DayActivity{} : days.back();
    }
    std::vector<Spoken> said() const {
        std::vector<Spoken> said;
        for (const auto& [pet, key] : doors.spoken) said.push_back({pet, key});
        return said;
    }
    core::Uuid add(std::string templateID, std::vector<std::string> traits = {},
                   brain::PetStatus status = brain::PetStatus::Out{}) {
        const auto id = core::Uuid::random();
        // Pets are appended, so the order of the add calls is the stored order by which the first
        // pet out is found.
        household().zida.push_back(brain::Pet::make(id, templateID, core::Kind::cat, "coat", templateID, std::move(traits),
                                                  {}, {}, 5, 80, 1, status, false, false, start));
        return id;
    }
    void at(double minute) {
        // The clock moves before update, which then sees the new time. Tests that set the clock
        // alone do so to let the next call, such as togglePause or end, be the first to see it.
        clock = minutes(minute);
        runs.update();
    }
};

TEST(FocusRuns, AStudyRunOfThreeRoundsEndsWithTheStudyLineAndNoShortcut) {
    Runs f;
    f.add("pip");
    const auto tabs = f.add("tabs");
    f.options["focus"] = {{"startShortcut", "Deep Work"}, {"endShortcut", "Lights"}};
    f.runs.startStudy();
    ASSERT_TRUE(f.state.focus);
    EXPECT_EQ(f.state.focus->task, "Study");
    EXPECT_EQ(f.state.focus->endsAt, minutes(25));
    EXPECT_EQ(f.passes, 1);

    struct Stretch {
        double minute;
        int round;
        bool onBreak;
    };
    // Three rounds of 25 minutes with two breaks of 5 between them end at 85. Eight updates run in
    // this loop, yet only four of them add a pass: one inside a running stretch asks for none.
    for (const auto& s : std::vector<Stretch>{{25, 1, true}, {30, 2, false}, {55, 2, true}, {60, 3, false}}) {
        f.at(s.minute - 0.1);
        f.at(s.minute);
        ASSERT_TRUE(f.state.focus) << s.minute;
        EXPECT_EQ(f.state.focus->round, s.round) << s.minute;
        EXPECT_EQ(f.state.focus->onBreak, s.onBreak) << s.minute;
    }
    EXPECT_EQ(f.passes, 5) << "one pass at the start and one at each break and round";
    f.at(85);
    EXPECT_FALSE(f.state.focus);
    EXPECT_EQ(f.passes, 5) << "a study run's end is told by the study rule's own passes";
    // Tabs has the last word although pip comes first in stored order.
    EXPECT_EQ(f.said(), (std::vector<Spoken>{{tabs, "study.end"}}));
    // The shortcuts set above belong to the focus helper, and a study run leaves them alone.
    EXPECT_TRUE(f.opened.empty());
    EXPECT_EQ(f.today().focusSessions, 1);
    // The breaks built into the rhythm do not count as accepted ones; that count comes from
    // startBreak.
    EXPECT_EQ(f.today().breaksAccepted, 0);
    EXPECT_EQ(f.desk.calls, (std::vector<std::string>{"beginDesk", "phonesIn", "stopDesk", "phonesOut"}));
    // The basket's time runs from the start of the whole run, not from the last round.
    EXPECT_EQ(f.desk.basketSince, start);
}

TEST(FocusRuns, PausingTenMinutesInTheSecondRoundMovesItsEnd) {
    Runs f;
    const auto first = f.add("pip");
    f.add("tabs");
    f.runs.startStudy();
    f.at(25);
    f.at(30);
    ASSERT_EQ(f.state.focus->round, 2);
    // The second round runs from 30 to 55, so 15 minutes are left at the pause. Resumed at 50, it
    // ends at 55 + 10 = 65.
    f.clock = minutes(40);
    f.runs.togglePause();
    EXPECT_EQ(f.said(), (std::vector<Spoken>{{first, "focus.pause"}}));
    f.at(56);
    EXPECT_FALSE(f.state.focus->onBreak) << "paused, the round does not run out";
    // The clock goes back from 56 to 50, so the pause lasts exactly ten minutes; the update at 56
    // was there to pass the old end while paused.
    f.clock = minutes(50);
    f.runs.togglePause();
    EXPECT_EQ(f.said().size(), 1U) << "resuming says nothing";
    EXPECT_EQ(f.state.focus->endsAt, minutes(65));
    EXPECT_EQ(f.state.focus->round, 2);
    EXPECT_EQ(f.state.focus->startedAt, start);
}

TEST(FocusRuns, AnUnnamedFifteenMinuteRunIsFocusAndEndsNineHundredSecondsLater) {
    Runs f;
    const auto first = f.add("pip");
    // The names test both steps on the way to a link: the blank and the tab around "Lights" are
    // trimmed, and the spaces and the ampersand inside the other name are percent-encoded.
    f.options["focus"] = {{"startShortcut", "Deep Work & Music"}, {"endShortcut", " Lights\t"}};
    f.runs.startFocus("", 15);
    ASSERT_TRUE(f.state.focus);
    EXPECT_EQ(f.state.focus->task, "Focus");
    EXPECT_FALSE(f.state.focus->isStudy);
    EXPECT_EQ(f.passes, 1);
    // The end belongs to the time after the run: at 899 seconds it still goes on, at exactly 900
    // it is over.
    f.clock = start.adding(899);
    f.runs.update();
    EXPECT_TRUE(f.state.focus);
    f.clock = start.adding(900);
    f.runs.update();
    EXPECT_FALSE(f.state.focus);
    EXPECT_EQ(f.passes, 2) << "the focus rule sees the run over before it goes";
    EXPECT_EQ(f.said(), (std::vector<Spoken>{{first, "focus.end"}}));
    EXPECT_EQ(f.opened, (std::vector<std::string>{"shortcuts://run-shortcut?name=Deep%20Work%20%26%20Music",
                                                  "shortcuts://run-shortcut?name=Lights"}));
}

// Without a desktop nobody would see what a shortcut opens; the run itself goes on.
TEST(FocusRuns, ARunWithoutADesktopOpensNoShortcut) {
    Runs f;
    f.doors.headless = true;
    f.options["focus"] = {{"startShortcut", "Deep Work"}, {"endShortcut", "Lights"}};
    f.runs.startFocus("", 15);
    ASSERT_TRUE(f.state.focus);
    // The run is ended as well, so that neither the start nor the end shortcut can slip through.
    f.clock = start.adding(900);
    f.runs.update();
    EXPECT_FALSE(f.state.focus);
    EXPECT_TRUE(f.opened.empty());
}

TEST(FocusRuns, TheLengthOptionServesWhenNoMinutesAreGiven) {
    const struct {
        const char* length;
        double seconds;
    } cases[] = {{"25 min", 1500}, {"45", 2700}, {"1 h", 3600}, {"soon", 0}, {"1e999", 0}};
    // Zero minutes hands the choice to the option. A bare "45" counts as minutes, 45 * 60 = 2700
    // seconds, while "1 h" counts as an hour. Text without a number, or one too large for a
    // double, gives a length of 0, so the run's end equals its start. The run is still there to
    // read because no update has followed.
    for (const auto& c : cases) {
        Runs f;
        f.options["focus"]["length"] = c.length;
        f.runs.startFocus("Essay", 0);
        EXPECT_EQ(f.state.focus->endsAt, start.adding(c.seconds)) << c.length;
        EXPECT_EQ(f.state.focus->task, "Essay");
    }
}

TEST(FocusRuns, WhoHasTheLastWord) {
    // Inside this test the name hides the Desk struct; f.desk still means the fixture's desk.
    enum class Desk { none, comfort, other };
    // The comfort pet's line needs four things at once: the run ran its time, nudges are on, the
    // comfort pet is out, and it is not the one at the desk. Failing that, tabs says the plain
    // line, but in the rows where a pet sits at a desk nobody adds to what that pet has said.
    const struct {
        std::string name;
        bool early;
        bool nudges;
        Desk desk;
        bool comfortOut;
        std::optional<std::string> speaker; // "comfort" or "tabs"; none when nobody speaks
        std::string key;
    } cases[] = {
        {"time up", false, true, Desk::none, true, "comfort", "comfort.focus.end.easygoing"},
        {"ended early", true, true, Desk::none, true, "tabs", "focus.end"},
        {"nudges off", false, false, Desk::none, true, "tabs", "focus.end"},
        {"comfort pet at its desk", false, true, Desk::comfort, true, std::nullopt, ""},
        {"another pet at its desk", false, true, Desk::other, true, "comfort", "comfort.focus.end.easygoing"},
        {"comfort pet at home", false, true, Desk::none, false, "tabs", "focus.end"},
        {"ended early at a desk", true, true, Desk::other, true, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        Runs f;
        f.doors.settings.comfortSoftNudges = c.nudges;
        const auto pip = f.add("pip");
        const auto tabs = f.add("tabs");
        const auto comfort = f.add("nova", {"chill"}, c.comfortOut ? brain::PetStatus(brain::PetStatus::Out{})
                                                                  : brain::PetStatus(brain::PetStatus::Home{}));
        f.household().comfortPetID = comfort;
        // Pip, first in stored order, takes the desk as the other pet, so it is neither the
        // comfort pet nor tabs, the two that may be expected to speak.
        if (c.desk != Desk::none) f.desk.sitter = c.desk == Desk::comfort ? comfort : pip;
        f.runs.startFocus("Essay", 25);
        if (c.early) {
            // An early end is called directly, without an update before it; otherwise the update
            // at 25 minutes finds the time up and ends the run itself.
            f.clock = minutes(10);
            f.runs.end(true);
        } else {
            f.at(25);
        }
        EXPECT_FALSE(f.state.focus) << c.name;
        EXPECT_EQ(f.desk.calls.back(), "phonesOut") << c.name;
        // Starting a run makes two calls, beginDesk and phonesIn, so index 2 is the first call of
        // the ending. The desk is cleared before the phones come out.
        EXPECT_EQ(f.desk.calls[2], c.early ? "stopDesk early" : "stopDesk") << c.name;
        EXPECT_EQ(f.today().focusSessions, c.early ? 0 : 1) << c.name << ": only a run that ran its time counts";
        if (!c.speaker) {
            EXPECT_TRUE(f.said().empty()) << c.name << ": the desk pet has spoken";
            continue;
        }
        const auto speaker = *c.speaker == "comfort" ? comfort : tabs;
        EXPECT_EQ(f.said(), (std::vector<Spoken>{{speaker, c.key}})) << c.name;
        using Effect = std::pair<core::Uuid, brain::StageEffect>;
        // Hearts go with the comfort line and not with the plain one.
        const auto hearts = *c.speaker == "comfort" ? std::vector<Effect>{{comfort, brain::StageEffect::hearts}}
                                                    : std::vector<Effect>{};
        EXPECT_EQ(f.doors.effects, hearts) << c.name;
    }
}

TEST(FocusRuns, ABreakCheersUpToThreeOutPetsAndLeavesTheRunAlone) {
    Runs f;
    const auto a = f.add("a");
    // Stored between two pets that are out, so the cheering has to skip it and still reach three;
    // d is out too but would be the fourth.
    f.add("home", {}, brain::PetStatus::Home{});
    const auto b = f.add("b");
    const auto c = f.add("c");
    f.add("d");
    f.runs.startFocus("Essay", 25);
    // A copy taken before the break, so that the comparison below covers the whole run: taking
    // five neither pauses it nor moves its end.
    const auto run = f.state.focus;
    f.clock = minutes(5);
    f.runs.startBreak();
    // The break lasts five minutes from the clock at the call: 5 + 5 = 10.
    EXPECT_EQ(f.state.onBreakUntil, minutes(10));
    EXPECT_EQ(f.state.focus, run);
    using Emote = std::tuple<core::Uuid, core::Mood, double>;
    EXPECT_EQ(f.cheers.emotes, (std::vector<Emote>{{a, core::Mood::happy, 6}, {b, core::Mood::happy, 6},
                                                  {c, core::Mood::happy, 6}}));
    // Three pets cheer, but one line is spoken, by the first of them.
    EXPECT_EQ(f.said(), (std::vector<Spoken>{{a, "break.take5"}}));
    EXPECT_EQ(f.today().breaksAccepted, 1);
    EXPECT_EQ(f.today().focusSessions, 0);
}

TEST(FocusRuns, WithNoPetOutTheRunStillChanges) {
    Runs f;
    f.add("home", {}, brain::PetStatus::Home{});
    f.runs.startFocus("Essay", 25);
    f.runs.togglePause();
    EXPECT_TRUE(f.state.focus->pausedAt);
    f.runs.startBreak();
    // Counts as a session below although the clock never moved: what matters is the argument that
    // says whether the end came early, not the time that passed.
    f.runs.end(false);
    EXPECT_FALSE(f.state.focus);
    EXPECT_TRUE(f.said().empty());
    EXPECT_TRUE(f.cheers.emotes.empty());
    // Ending a run that is not there, or pausing one, does nothing.
    f.runs.end(false);
    f.runs.togglePause();
    // Still one each: the end and the pause called without a run have added nothing.
    EXPECT_EQ(f.today().breaksAccepted, 1);
    EXPECT_EQ(f.today().focusSessions, 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
