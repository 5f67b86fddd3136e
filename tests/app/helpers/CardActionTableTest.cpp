/*
 * Presses card buttons by id and checks which part of the app each one reaches. The windows,
 * household life, held items, shell and helpers are replaced by parts that write a short line into
 * one shared log, so a single comparison shows both what was called and in what order. `Table`
 * wires these parts together and plays the cards' side as well, and its `press` builds an alert,
 * runs the action and adds what the pets said after the parts' lines. A fixed clock makes the
 * logged dates and delays exact.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/helpers/cards/CardActionTable.hpp"
#include "app/fixtures/FakeHelperSurroundings.hpp"
#include "app/services/shell/AppShell.hpp"
#include "app/held/HeldItems.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/household/Household.hpp"
#include "episodes/record/Episode.hpp"
#include "helpers/fixtures/CentreFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using helpers::test::at;

using Log = std::vector<std::string>;

// Every part the table reaches writes what it was asked into one log.
struct LoggedWindows {
    // Registers one handler per kind of window request. The handlers keep a reference to the log,
    // so the log must outlive the door.
    explicit LoggedWindows(WindowDoor& door, Log& log) {
        door.on<windows::Top3>([&log](const auto&) { log.push_back("top3"); });
        door.on<windows::Settings>([&log](const auto& r) { log.push_back("settings " + r.tab); });
        door.on<windows::QuickInput>([&log](const auto& r) { log.push_back("input " + r.kind); });
        door.on<windows::Panel>([&log](const auto&) { log.push_back("panel"); });
        door.on<windows::Wardrobe>(
            [&log](const auto& r) { log.push_back(r.pet ? "wardrobe " + r.pet->text() :"wardrobe"); });
        // The pet's id is logged when the request names one, so a bare "wardrobe" also proves that
        // no pet was passed.
        door.on<windows::HelperCatalog>([&log](const auto&) { log.push_back("catalog"); });
        door.on<windows::Commands>([&log](const auto&) { log.push_back("siri guide"); });
        door.on<windows::HelperOptions>([&log](const auto& r) { log.push_back("options " + r.helper); });
        door.on<windows::Recap>([&log](const auto& r) {
        log.push_back(r.kicker || r.subtitle ? "recap with its own words" :"recap");
        });
    }
};

// The overrides write down the calls and do nothing else, so a wrong route shows up as a wrong
// line.
struct LoggedLife final : HouseholdLife {
    Log& log;
    explicit LoggedLife(Log& l) : log(l) {}
    void answerToday(std::string_view id) override { log.push_back("today " + std::string(id)); }
    void startGentleDay() override { log.push_back("gentle"); }
    void startBreathing(const core::Uuid&) override { log.push_back("breathe"); }
    void keepBreathing() override { log.push_back("breathe more"); }
    // The flag changes the line: the plain "finish" expected for "comfort.no" and "breathe.done"
    // means that both pass false.
    void finishBreathing(bool natural) override { log.push_back(natural ? "finish natural" : "finish"); }
};

struct LoggedHeld final : HeldItems {
    Log& log;
    explicit LoggedHeld(Log& l) : log(l) {}
    void askForNote() override { log.push_back("note"); }
    void takeBack(const core::Uuid& held) override { log.push_back("take " + held.text()); }
    // Logs whole seconds from the fixed moment `at()`, not the date. "later 3600" thus reads as
    // one hour from now.
    void bringBackLater(const core::Uuid&, core::Date at) override { log.push_back("later " + std::to_string(static_cast<int>(at.since(helpers::test::at())))); }
};

struct LoggedShell final : AppShell {
    Log& log;
    explicit LoggedShell(Log& l) : log(l) {}
    void reveal(const std::string& url) override { log.push_back("reveal " + url); }
    // The caller passes a list of application ids and just the first is logged. The list must not
    // be empty, since `front()` has no result then.
    void openApplication(const std::vector<std::string>& ids) override { log.push_back("open " + ids.front()); }
};

struct TipHelpers final : Helpers {
    Log& log;
    std::set<std::string> sent;
    explicit TipHelpers(Log& l) : log(l) {}
    void startHelperFromTip(const std::string& id, bool) override { log.push_back("tip " + id); }
    void setCareAskedDay(const std::string& day) override { log.push_back("care " + day); }
    // Kept as a set and not logged, so the report test can compare it with the list in the
    // settings.
    void setReportsSent(std::set<std::string> periods) override { sent = std::move(periods); }
};

// `n` has to be a single digit: the text before it is one character short of a full id. The parsed
// value is used without a check, so a longer number would break the helper and not the test.
brain::Pet outPet(int n) {
    brain::Pet pet;
    pet.id = *core::Uuid::parse("00000000-0000-4000-8000-00000000000" + std::to_string(n));
    pet.status = brain::PetStatus{brain::petstatus::Out{}};
    return pet;
}

// The table over the fake doors and the logging parts, a household with a comfort pet out, and
// the cards' side written down too.
struct Table final : CardActionTable::Cards {
    // The order of the members matters, because they are built from top to bottom. The log comes
    // first since the others refer to it, and the table comes last since it is given the doors,
    // the shell, the surroundings and this object.
    Log log;
    test::FakeDoors doors;
    LoggedWindows windows{doors.windows, log};
    Service<AppShell> shell{std::make_shared<LoggedShell>(log)};
    std::shared_ptr<TipHelpers> tips = std::make_shared<TipHelpers>(log);
    test::FakeHelperSurroundings around;
    std::vector<helpers::HelperAlert> presented;
    std::vector<std::optional<core::Uuid>> reportMoments;
    CardActionTable table{doors.doors(), shell, around, *this};

    // The table already exists when this body runs and was given `around` before its parts were
    // set. They have to be in place before the first `press`.
    Table() {
        around.centre = tips;
        around.household = std::make_shared<LoggedLife>(log);
        around.holds = std::make_shared<LoggedHeld>(log);
        // The callback gets just a word, so the details are read from the surroundings: the last
        // ejected name, or the seconds until the quiet ends.
        around.noted = [this](std::string_view what) {
            if (what == "eject") log.push_back("eject " + around.ejected.back());
            if (what == "quiet") log.push_back("quiet " + std::to_string(static_cast<int>(around.quietTill->since(at()))));
        };
        // Without a fixed clock the logged day and the 3600 seconds would change from run to run.
        doors.f.clock->set(at());
        auto& household = doors.f.brain.household;
        // The comfort pet is deliberately the second one. `deliveringPet` returns the first, so a
        // test can tell which of the two was used.
        household.zida = {outPet(1), outPet(2)};
        household.comfortPetID = household.zida[1].id;
    }
    const brain::Household& household() const { return doors.f.brain.household; }
    std::optional<brain::Pet> deliveringPet(const helpers::HelperAlert&) const override { return household().zida.front(); }
    void presentOutsideCentre(const helpers::HelperAlert& alert, const std::optional<brain::Pet>&) override {
        presented.push_back(alert);
    }
    void reportSentMoment(const std::optional<core::Uuid>& pet) override { reportMoments.push_back(pet); }

    // What the pets said follows the parts' log.
    bool press(const std::string& id, std::map<std::string, std::string> params = {},
               std::optional<std::string> url = std::nullopt) {
        auto alert = helpers::test::alertOf("care", "k");
        alert.params = std::move(params);
        const bool ran = table.run(alert, {.id = id, .label = id, .url = std::move(url)});
        for (const auto& key : doors.spokenKeys()) log.push_back("says " + key);
        // Cleared after copying, so a second press does not log the same words again.
        doors.spoken.clear();
        return ran;
    }
};

// A button belongs to the table or it does not. For its own ids the result is true even if nothing
// can be done, such as a tip without a name or a held id that cannot be parsed. For other ids the
// result is false and nothing is touched.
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
        // A fresh table for each case keeps one button's log and settings out of the next.
        Table t;
        EXPECT_TRUE(t.press(c.id, c.params)) << c.id;
        EXPECT_EQ(t.log, c.expected) << c.id;
    }
    // "Write" is refused while "write" is accepted, so ids are compared with their letter case.
    for (const std::string id : {"take5", "start", "pause", "end", "later", "learnDone", "Write", "today"}) {
        Table t;
        EXPECT_FALSE(t.press(id)) << id << " is not the table's";
        EXPECT_TRUE(t.log.empty()) << id;
    }
}

// The settings keep the sent periods from oldest to newest, without repeats and at most 60 long.
TEST(CardActionTable, ASentReportMovesToTheEndAndOnlySixtyAreKept) {
    Table t;
    for (int day = 1; day <= 60; ++day) t.press("reportSent", {{"period", "daily-" + std::to_string(day)}});
    EXPECT_EQ(t.doors.settings.reportsSent.size(), 60U);
    // The list held daily-1 to daily-60. Sending daily-1 again moves it to the end, so daily-2 is
    // now the first and the count stays 60.
    t.press("reportSent", {{"period", "daily-1"}});
    EXPECT_EQ(t.doors.settings.reportsSent.size(), 60U) << "sent again, not twice";
    EXPECT_EQ(t.doors.settings.reportsSent.front(), "daily-2");
    EXPECT_EQ(t.doors.settings.reportsSent.back(), "daily-1");

    // A 61st period pushes out the first entry, daily-2, and leaves daily-3 in front. The helpers
    // receive the same periods as a set.
    t.press("reportSent", {{"period", "daily-61"}});
    EXPECT_EQ(t.doors.settings.reportsSent.size(), 60U);
    EXPECT_EQ(t.doors.settings.reportsSent.front(), "daily-3") << "the oldest goes";
    EXPECT_EQ(t.tips->sent, std::set<std::string>(t.doors.settings.reportsSent.begin(), t.doors.settings.reportsSent.end()));

    t.press("reportSent");
    EXPECT_EQ(t.doors.settings.reportsSent.back(), "daily-61") << "no period, nothing noted";
    // 60 presses, one repeat, one new period and one without a period make 63 moments.
    EXPECT_EQ(t.reportMoments.size(), 63U) << "the moment plays all the same";
    EXPECT_EQ(t.reportMoments.back(), t.household().zida.front().id);
}

// The button carries a volume's URL, and the volume must still be in the snapshot when it is
// pressed. A failed eject shows the volume instead, so the user can see what is in use.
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
        t.around.ejects = c.ejects;
        if (c.mounted) t.doors.snapshot.volumes = {{.name = "STICK", .url = url, .isEjectable = true}};
        // Another volume is always mounted. It shows that a button for a missing volume does not
        // fall back to whatever else is there.
        t.doors.snapshot.volumes.push_back({.name = "OTHER", .url = "file:///media/user/OTHER"});
        EXPECT_TRUE(t.press("eject", {}, url)) << c.name;
        EXPECT_EQ(t.log, c.expected) << c.name;
    }
}

// The answer does not end the matter: the day is noted as asked, and a second card follows through
// `presentOutsideCentre`. The log holds the day and nothing more, so the pet does not speak as it
// does after "careGood".
TEST(CardActionTable, NotReallyAtTheCareCheckInOffersQuietOrABreakOutsideTheCentre) {
    Table t;
    t.press("careNotReally");
    EXPECT_EQ(t.doors.settings.careAskedDay, "2026-12-18");
    EXPECT_EQ(t.log, Log{"care 2026-12-18"});
    ASSERT_EQ(t.presented.size(), 1U);
    const auto& followUp = t.presented.front();
    EXPECT_EQ(followUp.card.title, "want me to keep things quiet for an hour?");
    // "quietHour" comes back to this table when pressed, while "take5" is one of the ids it
    // refuses, so another part has to handle that button.
    EXPECT_EQ(followUp.card.actions, (std::vector<helpers::CardAction>{{"quietHour", "Quiet for an hour"},
                                                                       {"take5", "Take 5 with me"}}));
    EXPECT_EQ(followUp.urgency, helpers::Urgency::low);
    EXPECT_TRUE(followUp.dedupeKey.starts_with("care-follow-"));
    // The follow-up is valid for 600 seconds, ten minutes from its creation.
    EXPECT_EQ(followUp.validUntil.since(followUp.createdAt), 600);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
