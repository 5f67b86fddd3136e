#include "app/helpers/cards/CardActionTable.hpp"
#include "app/services/shell/AppShell.hpp"
#include "app/held/HeldItems.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/signals/SignalSources.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/household/Household.hpp"
#include "episodes/record/Episode.hpp"
#include "helpers/fixtures/CentreFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using helpers::test::at;
using helpers::test::utc;

using Log = std::vector<std::string>;

// Every port the table reaches writes what it was asked into one log.
struct LoggedWindows {
    WindowDoor door;
    explicit LoggedWindows(
    Log& log) {
        door.on<windows::Top3>([&log](const auto&) { log.push_back("top3"); });
        door.on<windows::Settings>([&log](const auto& r) { log.push_back("settings " + r.tab); });
        door.on<windows::QuickInput>([&log](const auto& r) { log.push_back("input " + r.kind); });
        door.on<windows::Panel>([&log](const auto&) { log.push_back("panel"); });
        door.on<windows::Wardrobe>(
            [&log](const auto& r) { log.push_back(r.pet ? "wardrobe " + r.pet->text() :"wardrobe"); });
        door.on<windows::HelperCatalog>([&log](const auto&) { log.push_back("catalog"); });
        door.on<windows::Commands>([&log](const auto&) { log.push_back("siri guide"); });
        door.on<windows::HelperOptions>([&log](const auto& r) { log.push_back("options " + r.helper); });
        door.on<windows::Recap>([&log](const auto& r) {
        log.push_back(r.kicker || r.subtitle ? "recap with its own words" :"recap");
        });
    }
};

struct LoggedLife final : HouseholdLife {
    Log& log;
    explicit LoggedLife(Log& l) : log(l) {}
    void answerToday(std::string_view id) override { log.push_back("today " + std::string(id)); }
    void startGentleDay() override { log.push_back("gentle"); }
    void startBreathing(const core::Uuid&) override { log.push_back("breathe"); }
    void keepBreathing() override { log.push_back("breathe more"); }
    void finishBreathing(bool natural) override { log.push_back(natural ? "finish natural" : "finish"); }
};

struct LoggedHeld final : HeldItems {
    Log& log;
    explicit LoggedHeld(Log& l) : log(l) {}
    void askForNote() override { log.push_back("note"); }
    void takeBack(const core::Uuid& held) override { log.push_back("take " + held.text()); }
    void bringBackLater(const core::Uuid&, core::Date at) override { log.push_back("later " + std::to_string(static_cast<int>(at.since(helpers::test::at())))); }
};

struct LoggedShell final : AppShell {
    Log& log;
    explicit LoggedShell(Log& l) : log(l) {}
    void reveal(const std::string& url) override { log.push_back("reveal " + url); }
    void openApplication(const std::vector<std::string>& ids) override { log.push_back("open " + ids.front()); }
};

struct Volumes final : SignalSources {
    Log& log;
    SignalSnapshot now;
    bool ejects = true;
    explicit Volumes(Log& l) : log(l) {}
    SignalSnapshot snapshot() const override { return now; }
    void eject(const signals::VolumeInfo& volume, std::function<void(bool)> done) override {
        log.push_back("eject " + volume.name);
        done(ejects);
    }
};

struct TipHelpers final : Helpers {
    Log& log;
    std::set<std::string> sent;
    explicit TipHelpers(Log& l) : log(l) {}
    void startHelperFromTip(const std::string& id, bool) override { log.push_back("tip " + id); }
    void setCareAskedDay(const std::string& day) override { log.push_back("care " + day); }
    void setReportsSent(std::set<std::string> periods) override { sent = std::move(periods); }
};

struct QuietStage final : StageGlue {
    Log& log;
    explicit QuietStage(Log& l) : log(l) {}
    void speak(const core::Uuid&, const brain::LineRequest& line, double, std::optional<audio::VoiceCall>, SoundReason) override {
        log.push_back("says " + line.key);
    }
    void setQuietUntil(std::optional<core::Date> until) override { log.push_back("quiet " + std::to_string(static_cast<int>(until->since(at())))); }
};

brain::Pet outPet(int n) {
    brain::Pet pet;
    pet.id = *core::Uuid::parse("00000000-0000-4000-8000-00000000000" + std::to_string(n));
    pet.status = brain::PetStatus{brain::petstatus::Out{}};
    return pet;
}

// The table over the logging ports, a household with a comfort pet out, and the cards' side
// written down too.
struct Table {
    Log log;
    core::Date clock = at();
    brain::Household household;
    std::optional<episodes::Episode> lastEpisode;
    AppSettings settings;
    LoggedWindows windows{log};
    LoggedLife life{log};
    LoggedHeld held{log};
    LoggedShell shell{log};
    Volumes hub{log};
    TipHelpers helpers{log};
    QuietStage stage{log};
    std::vector<helpers::HelperAlert> presented;
    std::vector<std::optional<core::Uuid>> reportMoments;
    CardActionTable table{
        {.now = [this] { return clock; },
         .calendar = [] { return utc(); },
         .household = [this]() -> const brain::Household& { return household; },
         .lastEpisode = [this]() -> const std::optional<episodes::Episode>& { return lastEpisode; },
         .settings = [this]() -> const AppSettings& { return settings; },
         .setSettings = [this](AppSettings s) { settings = std::move(s); },
         .helpers = [this]() -> Helpers& { return helpers; },
         .windows = [this]() -> WindowDoor& { return windows.door; },
         .life = [this]() -> HouseholdLife& { return life; },
         .held = [this]() -> HeldItems& { return held; },
         .shell = [this]() -> AppShell& { return shell; },
         .hub = [this]() -> SignalSources& { return hub; },
         .stage = [this]() -> StageGlue& { return stage; }},
        {.deliveringPet = [this](const helpers::HelperAlert&) { return std::optional(household.zida.front()); },
         .present = [this](const helpers::HelperAlert& alert, const std::optional<brain::Pet>&) { presented.push_back(alert); },
         .reportSent = [this](const std::optional<core::Uuid>& pet) { reportMoments.push_back(pet); }}};

    Table() {
        household.zida = {outPet(1), outPet(2)};
        household.comfortPetID = household.zida[1].id;
    }
    bool press(const std::string& id, std::map<std::string, std::string> params = {},
               std::optional<std::string> url = std::nullopt) {
        auto alert = helpers::test::alertOf("care", "k");
        alert.params = std::move(params);
        return table.run(alert, {.id = id, .label = id, .url = std::move(url)});
    }
};

TEST(CardActionTable, EachButtonReachesItsPart) {
    const auto held = "00000000-0000-4000-8000-0000000000AA";
    const struct {
        std::string id;
        std::map<std::string, std::string> params;
        Log expected;
    } cases[] = {
        {"today.tired", {}, {"today today.tired"}},
        {"today.", {}, {"today today."}},
        {"today.anything at all", {}, {"today today.anything at all"}},
        {"write", {}, {"top3"}},
        {"details", {}, {"settings privacy"}},
        {"holdTips", {}, {"settings integrations"}},
        {"tryRemind", {}, {"input remind"}},
        {"focusNow", {}, {"input focus"}},
        {"showHome", {}, {"panel"}},
        {"showWardrobe", {}, {"wardrobe"}},
        {"showHelpers", {}, {"catalog"}},
        {"siriGuide", {}, {"siri guide"}},
        {"watchEpisode", {}, {}}, // no episode yet
        {"tipOn", {{"tip", "batt"}}, {"tip batt"}},
        {"tipOn", {}, {}},
        {"tipSetup", {{"tip", "batt"}}, {}}, // a helper the catalogue does not know
        {"comfort.gentle", {}, {"gentle"}},
        {"comfort.breathe", {}, {"breathe"}},
        {"comfort.no", {}, {"finish"}},
        {"breathe.done", {}, {"finish"}},
        {"breathe.more", {}, {"breathe more"}},
        {"careGood", {}, {"care 2026-12-18", "says care.good"}},
        {"quietHour", {}, {"quiet 3600", "says care.quiet"}},
        {"holdNote", {}, {"note"}},
        {"heldTake", {{"held", held}}, {"take " + std::string(held)}},
        {"heldTake", {{"held", "not an id"}}, {}},
        {"heldLater", {{"held", held}}, {"later 3600"}},
        {"activityMonitor", {}, {"open org.gnome.SystemMonitor.desktop"}},
        {"openReminders", {}, {"open org.gnome.Todo.desktop"}},
    };
    for (const auto& c : cases) {
        Table t;
        EXPECT_TRUE(t.press(c.id, c.params)) << c.id;
        EXPECT_EQ(t.log, c.expected) << c.id;
    }
    for (const std::string id : {"take5", "start", "pause", "end", "later", "learnDone", "Write", "today"}) {
        Table t;
        EXPECT_FALSE(t.press(id)) << id << " is not the table's";
        EXPECT_TRUE(t.log.empty()) << id;
    }
}

TEST(CardActionTable, ASentReportMovesToTheEndAndOnlySixtyAreKept) {
    Table t;
    for (int day = 1; day <= 60; ++day) t.press("reportSent", {{"period", "daily-" + std::to_string(day)}});
    EXPECT_EQ(t.settings.reportsSent.size(), 60U);
    t.press("reportSent", {{"period", "daily-1"}});
    EXPECT_EQ(t.settings.reportsSent.size(), 60U) << "sent again, not twice";
    EXPECT_EQ(t.settings.reportsSent.front(), "daily-2");
    EXPECT_EQ(t.settings.reportsSent.back(), "daily-1");

    t.press("reportSent", {{"period", "daily-61"}});
    EXPECT_EQ(t.settings.reportsSent.size(), 60U);
    EXPECT_EQ(t.settings.reportsSent.front(), "daily-3") << "the oldest goes";
    EXPECT_EQ(t.helpers.sent, std::set<std::string>(t.settings.reportsSent.begin(), t.settings.reportsSent.end()));

    t.press("reportSent");
    EXPECT_EQ(t.settings.reportsSent.back(), "daily-61") << "no period, nothing noted";
    EXPECT_EQ(t.reportMoments.size(), 63U) << "the moment plays all the same";
    EXPECT_EQ(t.reportMoments.back(), t.household.zida.front().id);
}

TEST(CardActionTable, EjectActsOnlyOnAMountedVolumeAndRevealsOneThatStays) {
    const std::string url = "file:///media/user/STICK";
    const struct {
        const char* name;
        bool mounted;
        bool ejects;
        Log expected;
    } cases[] = {
        {"no longer mounted", false, true, {}},
        {"ejected", true, true, {"eject STICK"}},
        {"refused", true, false, {"eject STICK", "reveal " + url}},
    };
    for (const auto& c : cases) {
        Table t;
        t.hub.ejects = c.ejects;
        if (c.mounted) t.hub.now.volumes = {{.name = "STICK", .url = url, .isEjectable = true}};
        t.hub.now.volumes.push_back({.name = "OTHER", .url = "file:///media/user/OTHER"});
        EXPECT_TRUE(t.press("eject", {}, url)) << c.name;
        EXPECT_EQ(t.log, c.expected) << c.name;
    }
}

TEST(CardActionTable, NotReallyAtTheCareCheckInOffersQuietOrABreakOutsideTheCentre) {
    Table t;
    t.press("careNotReally");
    EXPECT_EQ(t.settings.careAskedDay, "2026-12-18");
    EXPECT_EQ(t.log, Log{"care 2026-12-18"});
    ASSERT_EQ(t.presented.size(), 1U);
    const auto& followUp = t.presented.front();
    EXPECT_EQ(followUp.card.title, "want me to keep things quiet for an hour?");
    EXPECT_EQ(followUp.card.actions, (std::vector<helpers::CardAction>{{"quietHour", "Quiet for an hour"},
                                                                       {"take5", "Take 5 with me"}}));
    EXPECT_EQ(followUp.urgency, helpers::Urgency::low);
    EXPECT_TRUE(followUp.dedupeKey.starts_with("care-follow-"));
    EXPECT_EQ(followUp.validUntil.since(followUp.createdAt), 600);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
