#include "app/fixtures/FakeDoors.hpp"
#include "app/onboarding/OnboardingFlowSurroundings.hpp"
#include "app/onboarding/OnboardingFlow.hpp"

#include "content/bundle/ContentBundle.hpp"
#include "signals/SignalSnapshot.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using Step = OnboardingStep;

// A helper of the starter set.
content::HelperDefinition helper(std::string id, std::string group, std::optional<std::string> needs) {
    return {.id = std::move(id), .group = std::move(group), .defaultOn = true, .needs = std::move(needs), .starter = true};
}

// What the flow reaches beyond the doors, kept here: permission answers held until the test gives
// them, the folder chooser's answer likewise.
struct Desk final : OnboardingFlowSurroundings {
    int screenCount = 1;
    bool soundsAllowed = true;
    std::vector<core::Kind> played;
    std::vector<std::pair<PermissionNeed, std::function<void(bool)>>> asked;
    std::optional<OnboardingAnswers> completed;
    int closed = 0;
    std::function<void(std::optional<std::string>)> folderAnswer;

    int screens() const override { return screenCount; }
    void askPermission(PermissionNeed need, std::function<void(bool)> answer) override {
        asked.emplace_back(need, std::move(answer));
    }
    void complete(const OnboardingAnswers& answers) override { completed = answers; }
    void close() override { ++closed; }
    bool soundsAllowedNow() const override { return soundsAllowed; }
    void playSample(core::Kind kind) override { played.push_back(kind); }
    std::vector<helpers::ScoreLeague> leagues() const override { return {}; }
    LeagueTeams leagueTeams(const std::string&) const override { return {}; }
    void loadTeams(const std::string&) override {}
    void pickFolder(std::function<void(std::optional<std::string>)> chosen) override { folderAnswer = std::move(chosen); }
};

// A flow over a small catalogue: five starting pets, helpers of four groups and their needs, the
// settings and helper preferences in the fake doors.
struct Flow {
    test::FakeDoors doors;
    Desk desk;
    OnboardingFlow flow{doors.doors(), desk};

    Flow() {
        edit([](content::ContentBundle& content) {
            content = {};
            content.zida.zida = {{.id = "tabs", .name = "Tabs", .kind = "cat"},
                                 {.id = "barnaby", .name = "Barnaby", .kind = "dog"},
                                 {.id = "gerald", .name = "Gerald", .kind = "frog"},
                                 {.id = "void", .name = "Void", .kind = "cat"},
                                 {.id = "odd", .name = "Odd", .kind = "dragon"}};
            content.helpers.groups = {{.id = "everyone"}, {.id = "work"}, {.id = "school"}, {.id = "home"}};
            // Catalogue order puts Contacts before Calendar: the asking order is the table's.
            content.helpers.helpers = {helper("batt", "everyone", std::nullopt), helper("time", "home", "Contacts"),
                                       helper("heads", "work", "Calendar"),     helper("remind", "work", "Reminders"),
                                       helper("class", "school", "Calendar"),   helper("rec", "home", "Rough location"),
                                       helper("hot", "work", std::nullopt)};
            content.services.services = {{.id = "github", .name = "GitHub"}, {.id = "slack", .name = "Slack"}};
        });
    }

    void edit(const std::function<void(content::ContentBundle&)>& change) { doors.f.editContent(change); }
    AppSettings& settings() { return doors.settings; }
    const helpers::HelperPreferences& prefs() const { return doors.preferences; }

    // Picks `ids` and walks forward to `step`, answering the usage question yes.
    void reach(Step step, std::vector<std::string> ids = {"tabs", "barnaby", "gerald"}) {
        for (const auto& id : ids) flow.togglePick(id);
        flow.setUsageAnswer(true);
        for (int guard = 0; flow.step() != step && guard < 20; ++guard) flow.next();
        ASSERT_EQ(flow.step(), step);
    }
    bool on(const std::string& id) const { return prefs().setting(id).on.value_or(false); }
    bool touched(const std::string& id) const { return prefs().setting(id).on.has_value(); }
};

TEST(OnboardingFlow, TheVisibleStepsFollowTheModeTheGroupsAndTheScreens) {
    struct Case {
        const char* name;
        NetworkMode mode;
        std::set<std::string> groups;
        int screens;
        std::vector<Step> steps;
    };
    using enum Step;
    const std::vector<Step> always{welcome, adopt, names, comfort, connection, uses, home};
    const auto with = [&](std::vector<Step> rest) {
        auto steps = always;
        steps.insert(steps.end(), rest.begin(), rest.end());
        return steps;
    };
    for (const Case& c : std::vector<Case>{
             {"online, nothing needed, one screen", NetworkMode::online, {}, 1, with({follow, feel, tricks, login})},
             {"offline hides follow", NetworkMode::offline, {}, 1, with({feel, tricks, login})},
             {"work needs permissions", NetworkMode::online, {"work"}, 1, with({follow, feel, tricks, permissions, login})},
             {"two screens show displays", NetworkMode::online, {}, 2, with({follow, feel, tricks, displays, login})},
             {"offline location alone needs nothing", NetworkMode::offline, {"home"}, 1, with({feel, tricks, permissions, login})},
         }) {
        Flow f;
        f.flow.setMode(c.mode);
        for (const auto& g : c.groups) f.flow.toggleGroup(g);
        f.desk.screenCount = c.screens;
        EXPECT_EQ(f.flow.visibleSteps(), c.steps) << c.name;
    }
}

TEST(OnboardingFlow, ContinueWaitsForEnoughPicksAndForTheUsageAnswer) {
    Flow f;
    f.flow.next();
    ASSERT_EQ(f.flow.step(), Step::adopt);
    for (const char* id : {"tabs", "barnaby"}) {
        EXPECT_FALSE(f.flow.canContinue());
        f.flow.togglePick(id);
    }
    EXPECT_FALSE(f.flow.canContinue()) << "two of five";
    f.flow.next();
    EXPECT_EQ(f.flow.step(), Step::adopt) << "Continue does nothing while disabled";
    f.flow.togglePick("gerald");
    EXPECT_TRUE(f.flow.canContinue());

    Flow two;
    two.edit([](content::ContentBundle& content) { content.zida.zida.resize(2); });
    two.flow.next();
    two.flow.togglePick("tabs");
    EXPECT_FALSE(two.flow.canContinue());
    two.flow.togglePick("barnaby");
    EXPECT_TRUE(two.flow.canContinue()) << "with two starting pets both are enough";

    Flow c;
    for (const char* id : {"tabs", "barnaby", "gerald"}) c.flow.togglePick(id);
    for (int i = 0; i < 4; ++i) c.flow.next();
    ASSERT_EQ(c.flow.step(), Step::connection);
    EXPECT_FALSE(c.flow.canContinue()) << "online without an answer";
    c.flow.setMode(NetworkMode::offline);
    EXPECT_TRUE(c.flow.canContinue());
}

TEST(OnboardingFlow, LeavingTheConnectionStepWritesItsAnswers) {
    struct Case {
        NetworkMode mode;
        bool yes;
        bool shared;
    };
    for (const Case& c : {Case{NetworkMode::online, true, true}, Case{NetworkMode::online, false, false},
                          Case{NetworkMode::offline, true, false}}) {
        Flow f;
        f.reach(Step::connection);
        f.flow.setUsageAnswer(c.yes);
        f.flow.setMode(c.mode);
        const int before = f.doors.settingsStored;
        f.flow.next();
        EXPECT_EQ(f.flow.step(), Step::uses);
        EXPECT_EQ(f.doors.settingsStored - before, 3) << "three writes";
        EXPECT_EQ(f.settings().networkMode, c.mode);
        EXPECT_TRUE(f.settings().connectionChosen);
        EXPECT_EQ(f.settings().shareUsage, c.shared);
    }
}

TEST(OnboardingFlow, PicksKeepTheirOrderAndStopAtTen) {
    Flow f;
    f.edit([](content::ContentBundle& content) {
        for (int i = 0; i < 12; ++i) content.zida.zida.push_back({.id = "p" + std::to_string(i), .name = "P", .kind = "cat"});
    });
    f.flow.togglePick("gerald");
    f.flow.togglePick("tabs");
    f.flow.togglePick("barnaby");
    EXPECT_EQ(f.flow.state().picks, (std::vector<std::string>{"gerald", "tabs", "barnaby"}));
    f.flow.togglePick("tabs");
    EXPECT_EQ(f.flow.state().picks, (std::vector<std::string>{"gerald", "barnaby"}));
    for (int i = 0; i < 12; ++i) f.flow.togglePick("p" + std::to_string(i));
    EXPECT_EQ(f.flow.state().picks.size(), 10u);
    EXPECT_FALSE(f.flow.picked("p8")) << "the eleventh is refused";
}

TEST(OnboardingFlow, NamesAreCutWhereTheHouseholdCutsThemAndHandedOnWithTheirFallbacks) {
    Flow f;
    for (const char* id : {"tabs", "barnaby", "gerald", "ghost"}) f.flow.togglePick(id);
    f.flow.setName("tabs", "Abcdefghijklmnopqrstuvwxyz1234");
    EXPECT_EQ(f.flow.shownName("tabs"), "Abcdefghijklmno")
        << "fifteen characters, as the new household keeps";
    EXPECT_TRUE(f.flow.renamed("tabs"));
    f.flow.setName("barnaby", "Barnaby");
    EXPECT_FALSE(f.flow.renamed("barnaby")) << "the catalogue name typed back";
    f.flow.setName("gerald", "👩‍👩‍👧x");
    EXPECT_EQ(f.flow.shownName("gerald"), "👩‍👩‍👧x") << "a family emoji is one character";
    f.flow.useDefaultName("gerald");
    const auto picks = f.flow.answers().picks;
    EXPECT_EQ(
        picks,
        (std::vector<NamedPick>{
            {"tabs", "Abcdefghijklmno"}, {"barnaby", "Barnaby"}, {"gerald", "Gerald"}, {"ghost", "ghost"}}));
    f.flow.togglePick("tabs");
    f.flow.togglePick("tabs");
    EXPECT_EQ(f.flow.shownName("tabs"), "Abcdefghijklmno") << "picked again, the typed name is back";
}

TEST(OnboardingFlow, TheComfortPickIsDroppedWhenItsPetIsUnpicked) {
    Flow f;
    for (const char* id : {"tabs", "barnaby", "gerald"}) f.flow.togglePick(id);
    f.flow.chooseComfort("barnaby");
    EXPECT_EQ(f.flow.comfortPet(), "barnaby");
    f.flow.chooseComfort("tabs");
    EXPECT_EQ(f.flow.comfortPet(), "tabs") << "another tile moves the choice";
    f.flow.chooseComfort("tabs");
    EXPECT_EQ(f.flow.comfortPet(), std::nullopt) << "the chosen tile again clears it";
    f.flow.chooseComfort("gerald");
    f.flow.togglePick("gerald");
    EXPECT_EQ(f.flow.answers().comfort, std::nullopt);
    f.flow.comfortShown();
    EXPECT_EQ(f.flow.state().comfortPick, std::nullopt);

    f.flow.setComfortMorningAsk(false);
    EXPECT_FALSE(f.settings().comfortMorningAsk) << "written at once";
}

TEST(OnboardingFlow, ReachingFeelSuggestsUntilTheUserPicks) {
    struct Case {
        const char* name;
        bool work;
        bool battery;
        brain::ChaosLevel chaos;
        stage::MotionQuality motion;
    };
    for (const Case& c : {Case{"nothing", false, false, brain::ChaosLevel::normal, stage::MotionQuality::smooth},
                          Case{"work", true, false, brain::ChaosLevel::chill, stage::MotionQuality::smooth},
                          Case{"battery", false, true, brain::ChaosLevel::normal, stage::MotionQuality::balanced}}) {
        Flow f;
        f.doors.snapshot.power.hasBattery = c.battery;
        f.settings().motionQuality = stage::MotionQuality::light;
        f.flow.setMode(NetworkMode::offline);
        if (c.work) f.flow.toggleGroup("work");
        f.reach(Step::feel);
        EXPECT_EQ(f.flow.state().chaos, c.chaos) << c.name;
        EXPECT_EQ(f.settings().motionQuality, c.motion) << c.name;
    }

    Flow f;
    f.flow.setMode(NetworkMode::offline);
    f.flow.toggleGroup("work");
    f.reach(Step::feel);
    f.flow.back();
    f.flow.back();
    ASSERT_EQ(f.flow.step(), Step::uses);
    f.flow.toggleGroup("work");
    f.reach(Step::feel, {});
    EXPECT_EQ(f.flow.state().chaos, brain::ChaosLevel::normal) << "work dropped on the way back";

    f.flow.chooseChaos(brain::ChaosLevel::unhinged);
    f.flow.chooseMotion(stage::MotionQuality::light);
    f.doors.snapshot.power.hasBattery = true;
    f.flow.back();
    f.flow.next();
    EXPECT_EQ(f.flow.state().chaos, brain::ChaosLevel::unhinged) << "a picked level stays";
    EXPECT_EQ(f.settings().motionQuality, stage::MotionQuality::light);
}

TEST(OnboardingFlow, FeelAndTricksWriteTheSettingsAtOnce) {
    struct Case {
        const char* name;
        std::function<void(OnboardingFlow&)> act;
        std::function<bool(const AppSettings&)> written;
    };
    for (const Case& c : std::vector<Case>{
             {"activity", [](auto& f) { f.chooseActivity(brain::ActivityLevel::lively); },
              [](const AppSettings& s) { return s.activity == brain::ActivityLevel::lively; }},
             {"talking sounds", [](auto& f) { f.setTalkingSounds(true); }, [](const AppSettings& s) { return s.talkingSounds; }},
             {"catch downloads", [](auto& f) { f.setFetchDownloads(false); }, [](const AppSettings& s) { return !s.fetchDownloads; }},
             {"sit up", [](auto& f) { f.setSitUp(false); }, [](const AppSettings& s) { return !s.sitUp; }},
             {"work beside", [](auto& f) { f.setWorksAlongside(false); }, [](const AppSettings& s) { return !s.petWorksAlongside; }},
         }) {
        Flow f;
        c.act(f.flow);
        EXPECT_TRUE(c.written(f.settings())) << c.name;
        EXPECT_EQ(f.doors.settingsStored, 1) << c.name;
    }
}

TEST(OnboardingFlow, HearItWalksThroughThePickedPetsVoices) {
    Flow f;
    for (const char* id : {"tabs", "barnaby", "odd"}) f.flow.togglePick(id);
    for (int i = 0; i < 3; ++i) f.flow.hearIt();
    EXPECT_EQ(f.desk.played, (std::vector<core::Kind>{core::Kind::cat, core::Kind::dog, core::Kind::cat}))
        << "a kind the art does not know is skipped";
    f.desk.soundsAllowed = false;
    f.flow.hearIt();
    EXPECT_EQ(f.desk.played.size(), 3u);
    EXPECT_EQ(f.flow.state().heardPet, 4);
}

TEST(OnboardingFlow, PermissionsComeInTableOrderAndNotNowSkipsThem) {
    Flow f;
    f.flow.toggleGroup("home");
    f.flow.toggleGroup("work");
    std::vector<std::string_view> ids;
    for (const auto& p : f.flow.neededPermissions()) ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::string_view>{"calendar", "reminders", "contacts", "location"}));
    f.flow.setMode(NetworkMode::offline);
    EXPECT_EQ(f.flow.neededPermissions().size(), 3u) << "offline asks no location";
    f.flow.setMode(NetworkMode::online);

    f.reach(Step::permissions);
    EXPECT_EQ(f.flow.state().permissionIndex, 0u);
    f.flow.next();
    EXPECT_EQ(f.flow.state().permissionIndex, 1u);
    EXPECT_TRUE(f.touched("heads") && !f.on("heads")) << "Not now switches the calendar helper off";
    EXPECT_FALSE(f.touched("class")) << "a helper the groups leave off keeps its setting";
    EXPECT_TRUE(f.settings().permissionsSkipped.contains("calendar"));
    f.flow.back();
    EXPECT_EQ(f.flow.state().permissionIndex, 0u) << "Back moves within the list";
    f.flow.next();
    f.flow.next();
    f.flow.next();
    f.flow.next();
    EXPECT_EQ(f.flow.step(), Step::login);
    EXPECT_EQ(f.settings().permissionsSkipped, (std::set<std::string>{"calendar", "reminders", "contacts", "location"}));
    f.flow.back();
    EXPECT_EQ(f.flow.state().permissionIndex, 3u) << "back from login shows the last one shown";
}

TEST(OnboardingFlow, AllowSwitchesHelpersOnOnlyOnceTheDesktopGrantedIt) {
    struct Case {
        const char* name;
        bool granted;
    };
    for (const Case& c : {Case{"granted", true}, Case{"refused", false}}) {
        Flow f;
        f.flow.toggleGroup("home");
        f.flow.setMode(NetworkMode::offline);
        f.reach(Step::permissions);
        ASSERT_EQ(f.flow.neededPermissions().front().id, "contacts");
        f.flow.allow("contacts");
        EXPECT_FALSE(f.touched("time")) << c.name << ": nothing before the answer";
        EXPECT_FALSE(f.flow.canContinue());
        f.flow.allow("contacts");
        f.flow.back();
        EXPECT_EQ(f.desk.asked.size(), 1u) << "a second Allow while waiting asks nothing";
        EXPECT_EQ(f.flow.step(), Step::permissions);
        f.desk.asked.front().second(c.granted);
        EXPECT_EQ(f.on("time"), c.granted) << c.name;
        EXPECT_TRUE(f.touched("time"));
        EXPECT_EQ(f.flow.step(), Step::login) << c.name << ": the answer moves on";
        EXPECT_TRUE(f.settings().permissionsSkipped.empty());
    }
}

TEST(OnboardingFlow, AnAnswerAfterTheWindowClosedChangesNothing) {
    std::function<void(bool)> late;
    {
        Flow f;
        f.flow.toggleGroup("home");
        f.reach(Step::permissions);
        f.flow.allow("contacts");
        late = f.desk.asked.front().second;
    }
    late(true); // the flow and its port are gone: the answer must not reach them
    SUCCEED();
}

TEST(OnboardingFlow, LetThemInHandsOverTheAnswersAndClosesTheWindow) {
    struct Case {
        const char* name;
        int screens;
        bool homesKept;
    };
    for (const Case& c : {Case{"one screen", 1, false}, Case{"two screens", 2, true}}) {
        Flow f;
        f.desk.screenCount = c.screens;
        f.settings().homeDisplay = "old";
        f.flow.setMode(NetworkMode::offline);
        for (const char* id : {"barnaby", "tabs", "gerald"}) f.flow.togglePick(id);
        f.flow.chooseComfort("tabs");
        f.flow.setComfortHelpers(true);
        f.flow.setComfortDrama(brain::ComfortDrama::heavy);
        f.flow.setLayout(HomeLayout::folders);
        f.flow.setHomeDisplay("D2");
        f.flow.setPetHome("tabs", std::string(OnboardingFlow::everyDisplay));
        f.flow.setPetHome("gerald", "D1");
        f.flow.setPetHome("gerald", std::nullopt);
        f.flow.setOpenAtLogin(true);
        f.flow.toggleGroup("work");
        f.flow.toggleService("github");
        f.flow.next();
        f.reach(Step::login, {});
        f.flow.next();
        ASSERT_TRUE(f.desk.completed) << c.name;
        const OnboardingAnswers& a = *f.desk.completed;
        EXPECT_EQ(a.picks.front(), (NamedPick{"barnaby", "Barnaby"}));
        EXPECT_EQ(a.comfort, "tabs");
        EXPECT_TRUE(a.petHelpers);
        EXPECT_EQ(a.petDrama, brain::ComfortDrama::heavy);
        EXPECT_TRUE(a.openAtLogin);
        EXPECT_EQ(a.groups, (std::set<std::string>{"work"}));
        EXPECT_EQ(a.chaos, brain::ChaosLevel::chill);
        EXPECT_EQ(a.petHomes.empty(), !c.homesKept) << c.name;
        if (c.homesKept) {
            EXPECT_EQ(a.petHomes, (std::map<std::string, std::string>{{"tabs", "*"}}));
        }
        EXPECT_EQ(f.settings().homeDisplay, c.homesKept ? std::optional<std::string>("D2") : "old") << c.name;
        EXPECT_EQ(f.settings().homeLayout, HomeLayout::folders);
        EXPECT_TRUE(f.settings().homeLayoutChosen);
        EXPECT_TRUE(f.on("status")) << "a followed service turns the status helper on";
        EXPECT_EQ(f.doors.sourceUpdates, 1);
        EXPECT_EQ(f.desk.closed, 1);
    }
}

helpers::FollowedTeam team(int n, std::string league = "PL") {
    return {.id = std::to_string(n), .tla = "T" + std::to_string(n), .name = "Team " + std::to_string(n), .league = std::move(league)};
}

TEST(OnboardingFlow, TheComfortSampleSpeaksInThePetsStyle) {
    struct Case {
        const char* name;
        std::vector<std::string> traits;
        std::optional<std::string> line;
        const char* style;
    };
    for (const Case& c : {Case{"no trait is warm", {}, "there you are.", "warm"},
                          Case{"judgy is deadpan", {"friendly", "judgy"}, "fine. one pat.", "deadpan"},
                          Case{"sleepy is easygoing", {"sleepy"}, "mm. nice.", "easygoing"},
                          Case{"a style without a pool", {"loud"}, std::nullopt, "playful"}}) {
        Flow f;
        f.edit([&c](content::ContentBundle& content) {
            content.zida.zida[1].traits = c.traits;
            content.lines.pools["comfort.pat.warm"] = {{.text = "there you are."}, {.text = "again?"}};
            content.lines.pools["comfort.pat.deadpan"] = {{.text = "fine. one pat."}};
            content.lines.pools["comfort.pat.easygoing"] = {{.text = "mm. nice."}};
            content.lines.pools["comfort.pat.playful"] = {};
        });
        f.flow.setName("barnaby", "Bun");
        EXPECT_EQ(f.flow.comfortExample("barnaby"), c.line) << c.name;
        EXPECT_EQ(f.flow.comfortStyleSentence("barnaby"),
                  std::string("When you pat Bun. Same jobs, said its own way: ") + c.style + ".")
            << c.name;
    }
    Flow f;
    EXPECT_EQ(f.flow.comfortExample("nobody"), std::nullopt) << "a pet the catalogue lacks";
}

TEST(OnboardingFlow, TenTeamsAtMostAndTheSameIdIsTheSameTeam) {
    Flow f;
    for (int n = 1; n <= 10; ++n) EXPECT_TRUE(f.flow.pickTeam(team(n)));
    EXPECT_FALSE(f.flow.pickTeam(team(11))) << "the eleventh is refused";
    EXPECT_EQ(f.flow.state().followTeams.size(), 10u);
    EXPECT_FALSE(f.flow.followsTeam("11"));
    EXPECT_TRUE(f.flow.pickTeam(team(4, "CL"))) << "listed again in another league, it unpicks";
    EXPECT_FALSE(f.flow.followsTeam("4"));
    EXPECT_TRUE(f.flow.pickTeam(team(11)));
    EXPECT_EQ(f.flow.state().followTeams.back(), team(11));
    EXPECT_EQ(f.flow.state().followTeams.front(), team(1)) << "pick order is kept";
}

TEST(OnboardingFlow, FollowedTeamsGoToTheScoresHelperAtTheFinish) {
    struct Case {
        const char* name;
        bool teams;
        bool services;
    };
    for (const Case& c : {Case{"teams only", true, false}, Case{"services only", false, true},
                          Case{"both", true, true}, Case{"neither", false, false}}) {
        Flow f;
        if (c.teams) {
            (void)f.flow.pickTeam(team(7));
            (void)f.flow.pickTeam(team(3, "BL1"));
        }
        if (c.services) f.flow.toggleService("slack");
        f.flow.applyFollows();
        EXPECT_EQ(f.on("scores"), c.teams) << c.name;
        const auto options = f.prefs().setting("scores").options;
        EXPECT_EQ(options.contains("teams"), c.teams) << c.name;
        if (c.teams) {
            EXPECT_EQ(helpers::FollowedTeam::decode(options.at("teams")),
                      (std::vector<helpers::FollowedTeam>{team(7), team(3, "BL1")}))
                << c.name;
        }
        EXPECT_EQ(f.on("status"), c.services) << c.name;
        EXPECT_EQ(f.doors.sourceUpdates, c.teams || c.services ? 1 : 0) << c.name;
    }
}

TEST(OnboardingFlow, TheScreenshotsFolderKeepsTheChosenFoldersName) {
    struct Case {
        const char* name;
        std::optional<std::string> chosen;
        std::optional<std::string> kept;
    };
    for (const Case& c : {Case{"a folder", "/home/ada/Pictures/Shots", "Shots"},
                          Case{"a trailing slash", "/home/ada/Desktop/", "Desktop"},
                          Case{"cancelled", std::nullopt, "Earlier"}, Case{"the root", "/", "Earlier"}}) {
        Flow f;
        f.settings().screenshotsFolder = "Earlier";
        f.flow.pickScreenshotsFolder();
        ASSERT_TRUE(f.desk.folderAnswer) << c.name;
        f.desk.folderAnswer(c.chosen);
        EXPECT_EQ(f.settings().screenshotsFolder, c.kept) << c.name;
    }
    std::function<void(std::optional<std::string>)> late;
    {
        Flow f;
        f.flow.pickScreenshotsFolder();
        late = f.desk.folderAnswer;
    }
    late("/home/ada/Pictures"); // the window is gone: nothing to change, nothing touched
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
