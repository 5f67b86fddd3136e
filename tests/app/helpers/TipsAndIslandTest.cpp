/*
 * Drives the helper tips over the shipped catalogue and fake doors, and checks which island the
 * notch shows and which pet stands beside it. The tip tests move settings, preferences and the
 * pet's day one at a time, hand a time to the tips, and read the outcome from the doors' cards,
 * the settings and the options opened. Time is passed in as a value, so no test waits on a clock.
 * The island tests need no fixture: they hand runs, offers and households to static functions and
 * compare what comes back.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/helpers/NotchIsland.hpp"
#include "app/helpers/cards/HelperTips.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "helpers/fixtures/RuleFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::app::KOBBLE_TEST_UNIT {

using helpers::test::bundledCatalog;

// The helper centre the tips offer from: the shipped catalogue.
struct ShippedCentre final : Helpers {
    const content::HelperCatalog& catalog() const override { return bundledCatalog(); }
};

// The tips over the shipped catalogue and the fake doors, with the user's settings, a pet out to
// bring a tip, and the helper options opened written down.
struct Tips {
    // Members are built in the order declared, and the tips are made from the doors and the
    // centre, so both must stay above them.
    test::FakeDoors doors;
    ShippedCentre centre;
    std::vector<std::string> optionsShown;
    HelperTips tips{doors.doors(), centre};

    Tips() {
        // The shell tip's own flag, siriTipShown, is left at its default here. Tests that ask for
        // the next helper tip set it first.
        doors.settings = {.onboardingDone = true,
                          .onboardedAt = core::Date{1'800'000'000},
                          .helperIntroShown = true,
                          .welcomeShown = true,
                          .holdIntroShown = true};
        doors.f.add("Tabs");
        // Day 2 is the first day on which a helper tip may come; day 1 is one of the refused cases
        // below.
        doors.f.brain.household.day = 2;
        // The handler keeps a pointer to this fixture, so a Tips must stay where it was made and
        // not be copied or moved.
        doors.windows.on<windows::HelperOptions>([this](const auto& r) { optionsShown.push_back(r.helper); });
    }
    AppSettings& settings() { return doors.settings; }
    const helpers::HelperAlert& delivered(std::size_t n) const { return doors.cards.at(n).first; }
    bool switchedOn(const std::string& helperId) const { return doors.preferences.setting(helperId).on == true; }

    // Needs onboardedAt to be set. 100 hours becomes 360,000 seconds after it.
    core::Date hoursAfterOnboarding(double hours) const { return doors.settings.onboardedAt->adding(hours * 3600); }
};

TEST(HelperTips, TheShellTipComesFirstThenHelperTipsFortyFourHoursApart) {
    Tips t;
    t.settings().holdIntroShown = false;
    t.tips.tick(t.hoursAfterOnboarding(100));
    EXPECT_TRUE(t.doors.cards.empty()) << "not before every introduction was shown";

    // The hour stays at 100 through the first three ticks, so only the changed flag can explain a
    // different outcome.
    t.settings().holdIntroShown = true;
    t.doors.busy = true;
    t.tips.tick(t.hoursAfterOnboarding(100));
    EXPECT_TRUE(t.doors.cards.empty()) << "the user is busy";
    // Had the busy attempt set lastTipAt, the next tick at the same hour would fall inside the
    // 44-hour gap and bring nothing.
    EXPECT_FALSE(t.settings().lastTipAt) << "the records wait for a tip really shown";

    t.doors.busy = false;
    t.tips.tick(t.hoursAfterOnboarding(100));
    ASSERT_EQ(t.doors.cards.size(), 1U);
    EXPECT_EQ(t.delivered(0).dedupeKey, "tip-siri") << "due at once, before the helper tip of the same minute";
    EXPECT_TRUE(t.settings().siriTipShown);

    // The shell tip came at hour 100, so the next tip is due at 100 + 44 = 144; 143.9 is six
    // minutes short.
    t.tips.tick(t.hoursAfterOnboarding(143.9));
    EXPECT_EQ(t.doors.cards.size(), 1U) << "44 hours after the last tip of either kind";
    t.tips.tick(t.hoursAfterOnboarding(144));
    ASSERT_EQ(t.doors.cards.size(), 2U);
    const auto& tip = t.delivered(1);
    EXPECT_EQ(tip.helper, "fact");
    EXPECT_EQ(tip.urgency, helpers::Urgency::low);
    // A tip is valid for ten minutes after it was made.
    EXPECT_EQ(tip.validUntil.since(tip.createdAt), 600);
    // The told list holds the helper's tip only, not the shell tip. Its one id must match both the
    // dedupe key, after "tip-", and the "tip" parameter.
    ASSERT_EQ(t.settings().tipsTold.size(), 1U);
    EXPECT_EQ(tip.dedupeKey, "tip-" + t.settings().tipsTold[0]);
    EXPECT_EQ(tip.params.at("tip"), t.settings().tipsTold[0]);
    EXPECT_EQ(tip.card.actions.back().id, "dismiss");
}

TEST(HelperTips, NoHelperTipBeforeDayTwoNorAfterThirtyNorWhenSwitchedOff) {
    // Each case breaks a single condition on a fixture that would otherwise offer a tip. The
    // thirty told are the same made-up id repeated, so entries are counted, not distinct helpers.
    const struct {
        std::string name;
        std::function<void(Tips&)> set;
    } cases[] = {
        {"pet day 1", [](Tips& t) { t.doors.f.brain.household.day = 1; }},
        {"thirty told", [](Tips& t) { t.settings().tipsTold.assign(30, "x"); }},
        {"tips off", [](Tips& t) { t.settings().helperTips = false; }},
        {"not onboarded", [](Tips& t) { t.settings().onboardedAt.reset(); }},
    };
    for (const auto& c : cases) {
        Tips t;
        t.settings().siriTipShown = true;
        c.set(t);
        // This moment lies 100 million seconds after onboarding, so too short a wait cannot be why
        // nothing is offered.
        EXPECT_EQ(t.tips.nextTip(core::Date{1'900'000'000}), nullptr) << c.name;
    }
    // The control: with the same moment and no case applied a tip is offered, which ties each
    // refusal above to its own change.
    Tips t;
    t.settings().siriTipShown = true;
    EXPECT_NE(t.tips.nextTip(core::Date{1'900'000'000}), nullptr) << "the same without any of these";
}

TEST(HelperTips, CandidatesFollowThePickedGroupsAndSkipWhatTheUserDecided) {
    Tips t;
    const auto everyone = t.tips.candidates();
    ASSERT_FALSE(everyone.empty());
    EXPECT_EQ(everyone.front()->group, "everyone");
    // The id is kept as a copy to compare with later lists, which are worked out afresh on each
    // call.
    const auto first = everyone.front()->id;

    t.doors.preferences.groups = {"school"};
    EXPECT_EQ(t.tips.candidates().front()->group, "school");
    // Back to no picked group, so that the next lists would again begin with the first helper if
    // nothing else had changed.
    t.doors.preferences.groups.clear();

    t.doors.preferences.update(first, [](helpers::HelperSetting& s) { s.on = false; });
    EXPECT_NE(t.tips.candidates().front()->id, first) << "switched off by the user";
    // Undoes the switching off, leaving the told list as the only reason to skip the helper.
    t.doors.preferences = {};
    t.settings().tipsTold = {first};
    EXPECT_NE(t.tips.candidates().front()->id, first) << "told before";

    t.doors.online = false;
    for (const auto* helper : t.tips.candidates()) EXPECT_NE(helper->id, "weather") << "offline";
}

TEST(HelperTips, SetUpIsNeededForUnusualNeedsAndEmptyTextOptions) {
    const auto& catalog = bundledCatalog();
    const struct {
        std::string id;
        bool setup;
    } cases[] = {{"brief", false}, {"dl", false}, {"guard", true}, {"charger", false}, {"countdown", true}, {"rates", false}, {"parcel", false}};
    for (const auto& c : cases) {
        // Stops here when the id is not in the catalogue, since the next lines dereference the
        // entry.
        ASSERT_NE(catalog.helper(c.id), nullptr) << c.id;
        EXPECT_EQ(HelperTips::needsSetup(*catalog.helper(c.id)), c.setup) << c.id;
        // The setup flag chooses the card's first button: "guard" gets "tipSetup", "brief" gets
        // "tipOn".
        EXPECT_EQ(HelperTips::tipCard(*catalog.helper(c.id), c.setup, core::Date{}).card.actions.front().id,
                  c.setup ? "tipSetup" : "tipOn");
    }
}

TEST(HelperTips, TurningOnFromATipConfirmsAndSettingUpOnlyOpensTheOptions) {
    Tips t;
    // With false the helper is switched on at once and a confirming card follows; with true, as
    // for "guard" below, only its options open.
    t.tips.startFromTip("charger", false, core::Date{5});
    EXPECT_TRUE(t.switchedOn("charger"));
    ASSERT_EQ(t.doors.cards.size(), 1U);
    EXPECT_EQ(t.delivered(0).dedupeKey, "tip-done-charger");
    EXPECT_EQ(t.delivered(0).card.title, "Done. " + bundledCatalog().helper("charger")->name + " is on.");
    EXPECT_EQ(t.delivered(0).card.actions.at(0).label, "Thanks");

    t.tips.startFromTip("guard", true, core::Date{6});
    // An id the catalogue does not know opens no options and brings no card, as the unchanged list
    // and count show.
    t.tips.startFromTip("nonesuch", false, core::Date{7});
    EXPECT_EQ(t.optionsShown, std::vector<std::string>{"guard"});
    EXPECT_FALSE(t.switchedOn("guard")) << "setting up opens the options only";
    EXPECT_EQ(t.doors.cards.size(), 1U);
}

// A 25-minute run from 1000 to 2500. A paused one stopped 300 seconds in, leaving 1200 seconds,
// which is 20 minutes, and a progress of 300 / 1500 = 0.2.
helpers::HelperState::Focus run(bool study, bool onBreak, bool paused) {
    return {.task = "Essay",
            .startedAt = core::Date{1000},
            .endsAt = core::Date{1000 + 1500},
            .pausedAt = paused ? std::optional(core::Date{1000 + 300}) : std::nullopt,
            .isStudy = study,
            .round = 2,
            .rounds = 4,
            .onBreak = onBreak};
}

TEST(NotchIsland, ARunShowsItsTimeAndWinsOverEveryOffer) {
    // 600 of the 1500 seconds have passed: 15 minutes left and a progress of 0.4. The paused case
    // ignores this and counts up to its pause.
    const core::Date now{1000 + 600};
    const struct {
        helpers::HelperState::Focus focus;
        std::string title;
        std::optional<std::string> detail;
        std::string compactDetail;
        core::Mood mood;
        double progress;
    } cases[] = {
        {run(false, false, false), "Focus \u00b7 15 min", std::nullopt, "focus", core::Mood::neutral, 0.4},
        {run(true, false, false), "Round 2 of 4 \u00b7 15 min", std::nullopt, "round 2/4", core::Mood::neutral, 0.4},
        {run(true, true, false), "Break \u00b7 15 min", std::nullopt, "break", core::Mood::neutral, 0.4},
        {run(false, false, true), "Focus \u00b7 20 min", "Paused", "paused", core::Mood::sad, 0.2},
    };
    // Counts how often the agent offer is called, which the island's title alone could not tell.
    int offersRead = 0;
    const NotchIsland::Offers offers{.agent = [&] {
        ++offersRead;
        return std::optional(scene::NotchIslandModel{.title = "agent"});
    }};
    for (const auto& c : cases) {
        const auto island = NotchIsland::choose(true, c.focus, now, [] { return std::nullopt; }, offers);
        ASSERT_TRUE(island);
        EXPECT_EQ(island->title, c.title);
        EXPECT_EQ(island->detail, c.detail);
        EXPECT_EQ(island->compactDetail, c.compactDetail);
        EXPECT_EQ(island->mood, c.mood);
        EXPECT_NEAR(*island->progress, c.progress, 1e-9);
    }
    // Must come before the checks without a run below, because those do call the offer.
    EXPECT_EQ(offersRead, 0) << "the agent table is not even read while a run shows";

    // 9999 is far past the end at 2500, and the time left stops at zero and the progress at 1
    // instead of running beyond.
    const auto late = NotchIsland::runIsland(run(false, false, false), core::Date{9999}, std::nullopt);
    EXPECT_EQ(late.compact, "0 s");
    EXPECT_EQ(late.progress, 1.0);
    // False as the first argument gives no island, though a run and an agent offer are both there.
    EXPECT_EQ(NotchIsland::choose(false, run(false, false, false), now, [] { return std::nullopt; }, offers), std::nullopt);
    // Without a run the agent's offer is used, and without any offer there is no island.
    EXPECT_EQ(NotchIsland::choose(true, std::nullopt, now, [] { return std::nullopt; }, offers)->title, "agent");
    EXPECT_EQ(NotchIsland::choose(true, std::nullopt, now, [] { return std::nullopt; }, {}), std::nullopt);
}

TEST(NotchIsland, ThePetsBesideARunAndAnAgent) {
    brain::Household household;
    const auto pet = [](std::string name, std::optional<std::string> templateID, bool out) {
        brain::Pet p{.id = core::Uuid::random(), .name = std::move(name)};
        p.templateID = std::move(templateID);
        p.status = out ? brain::PetStatus(brain::PetStatus::Out{}) : brain::PetStatus(brain::PetStatus::Home{});
        return p;
    };
    EXPECT_EQ(NotchIsland::runPet(household), nullptr);
    EXPECT_EQ(NotchIsland::agentPet(household), nullptr);
    // "Home" has the tabs template but is not out, so the run falls to "First", a pet that is out
    // and has no template. The agent passes over "First" for the pet with the admiral template.
    household.zida = {pet("Home", "tabs", false), pet("First", std::nullopt, true), pet("Admiral", "admiral", true)};
    EXPECT_EQ(NotchIsland::runPet(household)->name, "First") << "tabs is at home";
    EXPECT_EQ(NotchIsland::agentPet(household)->name, "Admiral");
    // Pets are matched by id here, so the resident is found wherever it stands in the list.
    household.residentPetID = household.zida[0].id;
    EXPECT_EQ(NotchIsland::runPet(household)->name, "Home") << "the resident pet, whatever its status";
    household.zida[0].status = brain::PetStatus(brain::PetStatus::Out{});
    EXPECT_EQ(NotchIsland::runPet(household)->name, "Home");
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
