#include "app/fixtures/HelpersFixture.hpp"
#include "app/fixtures/ModelHelpers.hpp"
#include "app/shell/ShellActions.hpp"
#include "content/text/Localizer.hpp"
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/coding/AgentRule.hpp"
#include "helpers/rules/day/RemindRule.hpp"
#include "stage/hooks/StageBanners.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/reports/SceneReports.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// The battery helper of the tests: Pet1 brings it, its card says the level, and it offers
// "Later", "Open" and "OK".
content::HelperDefinition batteryEntry() {
    auto entry = helpers::test::helperEntry("batt");
    entry.pet = "pet1";
    entry.icon = "battery.25percent";
    entry.card = {"Battery at {level}%", "Time to find the charger.",
                  {{"snooze", "Later"}, {"open", "Open"}, {"ok", "OK"}}};
    return entry;
}

helpers::RuleMap batteryRules() {
    std::vector<std::unique_ptr<helpers::HelperRule>> rules;
    rules.push_back(batteryRule("batt", 20, [](const helpers::HelperContext& context) {
        return context.alert("batt-low", std::nullopt, {{"level", std::to_string(context.snapshot.power.level)}}, 3600,
                             context.card({{"level", std::to_string(context.snapshot.power.level)}},
                                          {{"open", "https://example.org/power"}}));
    }));
    return rulesOf(std::move(rules));
}

// Three pets out; the pets' lines say "<key>!".
struct Cards : HelpersFixture {
    Cards() : HelpersFixture(3, helpers::test::catalogOf({batteryEntry()}), batteryRules(), {"helper.batt"}) {}

    const BridgeHooks::ShownCard& lastCard() const { return hooks.cards.back(); }
    void press(const std::string& id) {
        const auto alert = *hooks.cardUp;
        const auto& actions = alert.card.actions;
        const auto found = std::ranges::find(actions, id, &helpers::CardAction::id);
        hooks.closeCard(stage::CardCloseReason::action);
        send(stage::report::CardAction{alert, *found});
    }
};

TEST(HelperCards, ALowBatteryBringsTheHelpersCardWithItsPet) {
    Cards f;
    f.setBattery(50);
    EXPECT_TRUE(f.hooks.cards.empty());
    f.setBattery(12);
    ASSERT_EQ(f.hooks.cards.size(), 1U);
    const auto& card = f.lastCard();
    EXPECT_EQ(card.model.title, "Battery at 12%");
    EXPECT_EQ(card.model.body, "Time to find the charger.");
    EXPECT_EQ(card.model.icon, "battery.25percent");
    ASSERT_EQ(card.model.actions.size(), 3U);
    EXPECT_EQ(card.model.actions[0].label, "Later");
    EXPECT_TRUE(card.model.actions[0].primary);
    EXPECT_EQ(card.delivery.pet, f.id(1)); // the helper's own pet, named in any case
    EXPECT_EQ(card.delivery.line, "helper.batt!");
    // Noted in the helper history.
    const auto history = f.db->helpers().history(10);
    ASSERT_TRUE(history && history->size() == 1U);
    EXPECT_EQ(history->front().title, "Battery at 12%");
}

// While it lives, the pets speak Arabic and the program stays in English.
struct PetsSpeakArabic {
    PetsSpeakArabic() {
        content::Translations arabic;
        arabic.language = "ar";
        content::Localizer::setZidaOverride(std::move(arabic));
    }
    ~PetsSpeakArabic() { content::Localizer::setZidaOverride(std::nullopt); }
    PetsSpeakArabic(const PetsSpeakArabic&) = delete;
    PetsSpeakArabic& operator=(const PetsSpeakArabic&) = delete;
};

// The count in the pet's line is written as the pets' language writes it, like the card's own.
TEST(HelperCards, ThePetsLineWritesTheCardsCountInThePetsDigits) {
    HelpersFixture f(3, helpers::test::catalogOf({batteryEntry()}), batteryRules(), {},
                     {{"helper.batt", "Only {level}% left!"}});
    const PetsSpeakArabic arabic;
    f.setBattery(12);
    ASSERT_EQ(f.hooks.cards.size(), 1U);
    EXPECT_EQ(f.hooks.cards.back().delivery.line, "Only ١٢% left!");
}

// A card waiting behind one of the program's windows is not told yet: the history notes it once
// the stage says it came on screen.
TEST(HelperCards, ACardWaitingForItsPlaceIsNotedOnlyOnceOnScreen) {
    Cards f;
    f.hooks.cardsWait = true;
    f.setBattery(12);
    ASSERT_EQ(f.hooks.cards.size(), 1U);
    auto history = f.db->helpers().history(10);
    ASSERT_TRUE(history);
    EXPECT_TRUE(history->empty()) << "noted before anyone could see it";
    // The next alert does not put the waiting card away: it goes back in line.
    auto next = helpers::test::alertOf("batt", "another");
    f.model->services().helpersGlue->deliver(next);
    EXPECT_EQ(f.hooks.cards.size(), 1U);
    EXPECT_TRUE(f.hooks.cardCloses.empty());

    f.send(stage::report::CardShown{f.lastCard().alert});
    history = f.db->helpers().history(10);
    ASSERT_TRUE(history && history->size() == 1U);
    EXPECT_EQ(history->front().title, "Battery at 12%");
    f.send(stage::report::CardShown{f.lastCard().alert});
    EXPECT_EQ(f.db->helpers().history(10)->size(), 1U) << "shown again after studio mode, it is noted once";
}

// A card from outside the centre takes the place of the centre's card still waiting for its
// place, which goes back in line: it comes again, and is told then.
TEST(HelperCards, AWaitingCardPutAsideByAnotherComesAgain) {
    Cards f;
    f.hooks.cardsWait = true;
    f.setBattery(12);
    ASSERT_EQ(f.hooks.cards.size(), 1U);
    f.model->services().helpersGlue->deliverStraight(helpers::test::alertOf("tips", "a-tip"), false);
    ASSERT_EQ(f.hooks.cards.size(), 2U);
    f.hooks.cardsWait = false;
    f.helpers->evaluate();
    ASSERT_EQ(f.hooks.cards.size(), 3U);
    EXPECT_EQ(f.lastCard().model.title, "Battery at 12%");
    const auto history = f.db->helpers().history(10);
    ASSERT_TRUE(history && history->size() == 1U);
    EXPECT_EQ(history->front().title, "Battery at 12%");
}

// The centre times its next alert from when the card came in sight, not from when it handed the
// alert out: a card still waiting for its place keeps its turn.
TEST(HelperCards, TheNextAlertIsTimedFromWhenTheCardCameInSight) {
    Cards f;
    f.hooks.cardsWait = true;
    f.setBattery(12);
    ASSERT_EQ(f.hooks.cards.size(), 1U);
    f.advance(60);
    f.helpers->evaluate();
    EXPECT_TRUE(f.helpers->centre().showing()) << "its turn ran out before anyone saw it";
    f.send(stage::report::CardShown{f.lastCard().alert});
    f.advance(24);
    f.helpers->evaluate();
    EXPECT_TRUE(f.helpers->centre().showing());
    f.advance(1);
    f.helpers->evaluate();
    EXPECT_FALSE(f.helpers->centre().showing());
}

// A card that stays until it is closed, on screen at once, keeps the centre's turn as long as it is
// open, past the ten minutes of one nobody said was seen; closed, the turn is free.
TEST(HelperCards, ACardHeldOpenKeepsItsTurnUntilItIsClosed) {
    Cards f;
    auto preferences = f.helpers->preferences();
    preferences.update("batt", [](helpers::HelperSetting& s) { s.delivery = helpers::DeliveryStyle::runIn; });
    f.helpers->setPreferences(preferences);
    f.setBattery(12);
    ASSERT_EQ(f.hooks.cards.size(), 1U);
    ASSERT_EQ(f.lastCard().alert.delivery, helpers::DeliveryStyle::runIn);
    f.advance(700);
    f.helpers->evaluate();
    EXPECT_TRUE(f.helpers->centre().showing()) << "its turn ran out while it was open";
    f.hooks.closeCard(stage::CardCloseReason::user);
    f.send(stage::report::CardClosed{f.lastCard().alert});
    EXPECT_FALSE(f.helpers->centre().showing());
}

TEST(HelperCards, SnoozeBringsTheCardBackTenMinutesLater) {
    Cards f;
    f.setBattery(12);
    f.press("snooze");
    EXPECT_FALSE(f.helpers->centre().showing());
    f.advance(590);
    f.helpers->evaluate();
    EXPECT_EQ(f.hooks.cards.size(), 1U);
    f.advance(20);
    f.helpers->evaluate();
    ASSERT_EQ(f.hooks.cards.size(), 2U);
    EXPECT_EQ(f.lastCard().model.title, "Battery at 12%");
    EXPECT_NE(f.lastCard().alert.id, f.hooks.cards.front().alert.id);
}

TEST(HelperCards, EveryOtherButtonEndsTheAlertAndDoesItsPart) {
    for (const std::string action : {"ok", "open"}) {
        Cards f;
        f.setBattery(12);
        f.press(action);
        EXPECT_FALSE(f.helpers->centre().showing()) << action;
        EXPECT_EQ(f.shell->opened, action == "open" ? std::vector<std::string>{"https://example.org/power"}
                                                    : std::vector<std::string>{})
            << action;
        // Dismissed, not snoozed: the same cause does not bring it back.
        f.advance(3000);
        f.helpers->evaluate();
        EXPECT_EQ(f.hooks.cards.size(), 1U) << action;
    }
}

TEST(HelperCards, DoneMarksTheRemindersDone) {
    Cards f;
    f.helpers->addReminder("water the plants", f.model->clock()->now().adding(60), std::nullopt);
    ASSERT_EQ(f.helpers->state().reminders.size(), 1U);
    const auto reminder = f.helpers->state().reminders.front().id;
    auto alert = helpers::test::alertOf("remind", "r");
    alert.params["reminderID"] = reminder.text();
    f.send(stage::report::CardAction{alert, {"done", "Done"}});
    EXPECT_TRUE(f.helpers->state().reminders.empty());
    const auto pending = f.db->reminders().pending();
    ASSERT_TRUE(pending);
    EXPECT_TRUE(pending->empty());
}

// The quick reminders' helper, with its own rule, as the catalogue names it.
content::HelperDefinition remindEntry() {
    auto entry = helpers::test::helperEntry("remind");
    entry.card = {"{text}", "You asked at {askedAt} for {time}.", {{"done", "Done"}}};
    return entry;
}

helpers::RuleMap remindRules() {
    std::vector<std::unique_ptr<helpers::HelperRule>> rules;
    rules.push_back(std::make_unique<helpers::RemindRule>());
    return rulesOf(std::move(rules));
}

// A reminder set before a restart comes back with the helper centre the next start makes over the
// same household, and once due a pet brings its card: no desktop notification stands in for it.
TEST(HelperCards, AReminderFromBeforeARestartIsBroughtByAPet) {
    HelpersFixture f(3, helpers::test::catalogOf({remindEntry()}), remindRules(), {"helper.remind"});
    ASSERT_TRUE(f.helpers->addReminder("water the plants", f.model->clock()->now().adding(120), std::nullopt));
    f.helpers = modelHelpers(*f.model, helpers::test::catalogOf({remindEntry()}), remindRules());
    f.model->setHelpers(f.helpers);
    f.helpers->setPreferences(kobble::helpers::test::plainPreferences());
    ASSERT_EQ(f.helpers->state().reminders.size(), 1U);
    const auto reminder = f.helpers->state().reminders.front().id;

    f.advance(60);
    f.helpers->evaluate();
    EXPECT_TRUE(f.hooks.cards.empty()) << "not due yet";
    f.advance(65);
    f.helpers->evaluate();
    ASSERT_EQ(f.hooks.cards.size(), 1U);
    const auto& card = f.hooks.cards.back();
    EXPECT_EQ(card.model.title, "water the plants");
    EXPECT_EQ(card.alert.params.at("reminderID"), reminder.text());
    EXPECT_TRUE(card.delivery.pet) << "brought by a pet that is out";
    EXPECT_EQ(card.delivery.line, "helper.remind!");
    EXPECT_TRUE(f.shell->posted.empty());
}

TEST(HelperCards, QuietEarlierStartsTheQuietHoursAtThisMinute) {
    Cards f;
    const double local = f.model->clock()->calendar().localSeconds(f.model->clock()->now());
    constexpr double sevenPastNine = (21 * 60 + 7) * 60 + 30; // half a minute in
    f.advance(std::fmod(std::fmod(sevenPastNine - local, 86400) + 86400, 86400));
    f.send(stage::report::CardAction{helpers::test::alertOf("bedtime", "b"), {"quietEarlier", "Quiet now"}});
    EXPECT_EQ(f.helpers->preferences().quietFrom, "21:07");
    EXPECT_EQ(f.helpers->state().quietHours.from, 21 * 60 + 7);
}

TEST(HelperCards, ACardTheStageCannotShowBecomesANotification) {
    struct Case {
        std::string name;
        std::function<void(Cards&)> hide;
    };
    for (const auto& c : std::vector<Case>{
             {"no display", [](Cards& f) { f.hooks.cardsShow = false; }},
             {"full screen", [](Cards& f) { f.controller->setHidden(true, stage::HideReason::fullScreen); }},
             {"put away", [](Cards& f) { f.controller->putAway(); }}}) {
        Cards f;
        c.hide(f);
        f.setBattery(12);
        EXPECT_TRUE(f.hooks.cards.empty()) << c.name;
        ASSERT_EQ(f.shell->posted.size(), 1U) << c.name;
        const std::pair<std::string, std::string> told{"Battery at 12%", "Time to find the charger."};
        EXPECT_EQ(f.shell->posted.front(), told) << c.name;
        // Told another way, it no longer holds the place of the alert on screen.
        EXPECT_FALSE(f.helpers->centre().showing()) << c.name;
    }
}

TEST(HelperCards, TheChargerTakesTheCardAway) {
    Cards f;
    f.setBattery(12);
    ASSERT_TRUE(f.hooks.cardUp);
    f.power->hub.update([](signals::SignalSnapshot& s) { s.power.onBattery = false; });
    f.publish();
    EXPECT_EQ(f.hooks.cardCloses, std::vector<stage::CardCloseReason>{stage::CardCloseReason::resolved});
}

TEST(HelperCards, StudioModeHoldsTheAlertUntilItEnds) {
    Cards f;
    f.studio->running = scene::Backdrop{};
    f.setBattery(12);
    EXPECT_TRUE(f.hooks.cards.empty());
    EXPECT_FALSE(f.model->presence().lastHelperAlertAt()) << "nothing came while it was held";
    f.studio->running.reset();
    f.advance(30);
    f.helpers->evaluate();
    EXPECT_EQ(f.hooks.cards.size(), 1U);
    // The brain hears when the last alert came.
    EXPECT_EQ(f.model->presence().lastHelperAlertAt(), f.model->clock()->now());
}

TEST(HelperCards, EventsWaitUntilTheModelIsReady) {
    Cards f;
    f.model->setSuppressSaves(true);
    f.setBattery(12);
    EXPECT_TRUE(f.hooks.cards.empty());
    f.model->setSuppressSaves(false);
    f.helpers->evaluate();
    EXPECT_EQ(f.hooks.cards.size(), 1U);
}

TEST(HelperCards, AnUpdateChangesTheCardUpInPlaceAndNothingElse) {
    Cards f;
    f.setBattery(12);
    const auto shown = f.hooks.cards.back().alert;
    auto update = helpers::test::alertOf("batt", "batt-update");
    update.card.title = "Battery at 9%";
    update.params["replaces"] = shown.id.text();
    f.bridge->helperCards().deliver(update);
    ASSERT_EQ(f.hooks.cards.size(), 2U);
    EXPECT_EQ(f.lastCard().model.title, "Battery at 9%");
    const auto history = f.db->helpers().history(10);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->size(), 1U); // an update is no new delivery

    // Once that card is gone, its update shows nothing at all.
    f.press("ok");
    update.params["replaces"] = core::Uuid::random().text();
    f.bridge->helperCards().deliver(update);
    EXPECT_EQ(f.hooks.cards.size(), 2U);
    EXPECT_TRUE(f.shell->posted.empty());
}

TEST(HelperCards, AnAlertThatAlsoNotifiesIsToldOnceWhereverItShows) {
    for (const bool stageShows : {true, false}) {
        Cards f;
        f.hooks.cardsShow = stageShows;
        auto alert = helpers::test::alertOf("batt", "batt-urgent", helpers::Urgency::urgent);
        alert.alsoNotify = true;
        f.bridge->helperCards().deliver(alert);
        EXPECT_EQ(f.hooks.cards.size(), stageShows ? 1U : 0U);
        EXPECT_EQ(f.shell->posted.size(), 1U) << stageShows;
    }
}

// An agent's news goes from the helpers through the hub to the agent rule and comes back as its
// card; "Open" starts the terminal's installed entry, never the address a card would open.
TEST(HelperCards, AnAgentWaitingBringsItsCardWhoseOpenStartsTheTerminal) {
    const auto catalog = helpers::test::catalogOf({*helpers::test::bundledCatalog().helper("agent")});
    const auto agentRules = [] {
        std::vector<std::unique_ptr<helpers::HelperRule>> rules;
        rules.push_back(std::make_unique<helpers::AgentRule>());
        return rulesOf(std::move(rules));
    };
    HelpersFixture f(3, catalog, agentRules(), {"helper.agent.waiting"});
    // The same helpers, with a kitty installed.
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath("applications"));
    QFile entry(data.filePath("applications/kitty.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    auto live = modelHelpers(*f.model, catalog, agentRules(), {data.path().toStdString()});
    f.model->setHelpers(live);
    auto preferences = helpers::test::plainPreferences();
    preferences.groups = {"coding"}; // the coding helpers are on for those who pick the group
    live->setPreferences(preferences);

    ShellActions actions(*f.model, f.model->services());
    ASSERT_TRUE(actions.agentStatus("Codex", signals::AgentUpdate::Event::waiting, "Allow npm install?", "kitty"));
    f.publish();
    ASSERT_EQ(f.hooks.cards.size(), 1U);
    EXPECT_EQ(f.hooks.cards.back().model.title, "Codex needs you");
    EXPECT_EQ(f.hooks.cards.back().model.body, "Allow npm install?");
    const auto alert = *f.hooks.cardUp;
    const auto open = std::ranges::find(alert.card.actions, std::string("open"), &helpers::CardAction::id);
    ASSERT_NE(open, alert.card.actions.end());
    f.hooks.closeCard(stage::CardCloseReason::action);
    f.send(stage::report::CardAction{alert, *open});
    EXPECT_EQ(f.shell->applications, std::vector<std::vector<std::string>>{{"kitty.desktop"}});
    EXPECT_TRUE(f.shell->opened.empty());
}

TEST(HelperCards, APeekWithoutButtonsShowsInTheIslandWhereTheUserKeepsOne) {
    struct Case {
        std::string name;
        std::function<void(Cards&, helpers::HelperAlert&)> change;
        bool island;
    };
    for (const auto& c : std::vector<Case>{
             {"a peek without buttons", [](Cards&, helpers::HelperAlert&) {}, true},
             {"a walk-in", [](Cards&, helpers::HelperAlert& a) { a.delivery = helpers::DeliveryStyle::walkIn; }, false},
             {"a peek with a button", [](Cards&, helpers::HelperAlert& a) { a.card.actions = {{"ok", "OK"}}; }, false},
             {"no island wanted",
              [](Cards& f, helpers::HelperAlert&) {
                  auto settings = f.model->settings();
                  settings.useNotch = false;
                  f.model->setSettings(settings);
              },
              false},
             {"the island refuses", [](Cards& f, helpers::HelperAlert&) { f.hooks.islandShows = false; }, false}}) {
        Cards f;
        auto alert = helpers::test::alertOf("batt", "batt-peek", helpers::Urgency::low);
        alert.delivery = helpers::DeliveryStyle::peek;
        alert.card = {.title = "Battery at 30%", .body = "Plenty left."};
        alert.sound = true;
        c.change(f, alert);
        f.bridge->helperCards().deliver(alert);
        ASSERT_EQ(f.hooks.islandAlerts.size(), c.island ? 1U : 0U) << c.name;
        EXPECT_EQ(f.hooks.cards.size(), c.island ? 0U : 1U) << c.name;
        const auto history = f.db->helpers().history(10);
        ASSERT_TRUE(history) << c.name;
        EXPECT_EQ(history->size(), 1U) << c.name;
        if (!c.island) continue;
        const auto& [island, seconds] = f.hooks.islandAlerts.front();
        EXPECT_EQ(island.title, "Battery at 30%");
        EXPECT_EQ(island.detail, "Plenty left.");
        EXPECT_EQ(island.symbol, "battery.25percent");
        EXPECT_TRUE(island.pet) << "the bringer's portrait";
        EXPECT_EQ(seconds, 8) << "a low alert stays eight seconds";
        EXPECT_TRUE(f.shell->posted.empty());
        // The island lets it go by itself, so it holds no place of a card on the desktop.
        EXPECT_FALSE(f.helpers->centre().showing());
    }
}

// The banners flown, by their words and whether a pet towed them, and the accent and route asked for.
struct FlownBanners final : stage::StageBanners {
    std::vector<std::pair<std::string, bool>> flown;
    std::vector<std::pair<std::optional<std::string>, std::optional<stage::BannerRoute>>> styles;
    void flyBanner(std::string_view text, const std::optional<stage::StagePet>& pet,
                   std::optional<scene::FlightKit>, const std::optional<std::string>& accent,
                   std::optional<stage::BannerRoute> route) override {
        flown.emplace_back(std::string(text), pet.has_value());
        styles.emplace_back(accent, route);
    }
};

TEST(HelperCards, ABannerAlertFliesItsWordsTowedByItsPetAndNoCardFollows) {
    Cards f;
    FlownBanners banners;
    f.stageHooks.install(banners);
    auto alert = helpers::test::alertOf("batt", "batt-banner", helpers::Urgency::normal);
    alert.delivery = helpers::DeliveryStyle::banner;
    alert.card = {.title = "Battery at 30%", .body = "Plenty left."};
    alert.sound = true;
    f.bridge->helperCards().deliver(alert);
    ASSERT_EQ(banners.flown.size(), 1U);
    EXPECT_EQ(banners.flown[0].first, "Battery at 30% · Plenty left.") << "the card's banner text";
    EXPECT_TRUE(banners.flown[0].second) << "towed by its pet, who is out";
    EXPECT_TRUE(f.hooks.cards.empty());
    EXPECT_FALSE(f.helpers->centre().showing()) << "the banner lets the alert go";
    EXPECT_TRUE(std::ranges::count(f.sounds.effects, audio::SoundEffect::whoosh));
}

TEST(HelperCards, AFlightsBannerTakesOffOrLandsInTheSkysBlueWhenItsSceneCouldNotPlay) {
    using enum stage::BannerRoute;
    const std::vector<std::pair<std::string, std::optional<stage::BannerRoute>>> rows{
        {"departed", takeoff}, {"landed", landing}, {"enroute", std::nullopt}, {"delayed", std::nullopt}};
    for (const auto& [phase, route] : rows) {
        Cards f;
        FlownBanners banners;
        f.stageHooks.install(banners);
        auto alert = helpers::test::alertOf("flight", "flight-" + phase);
        alert.delivery = helpers::DeliveryStyle::banner;
        alert.card = {.title = "BA117", .body = "London → Boston"};
        // The copy that comes back when the stage could not lay out its airfield.
        alert.params = {{"stage", phase}, {"flightNumber", "BA117"}, {"scene", "done"}};
        f.bridge->helperCards().deliver(alert);
        ASSERT_EQ(banners.styles.size(), 1U) << phase;
        EXPECT_EQ(banners.styles[0].second, route) << phase;
        EXPECT_EQ(banners.styles[0].first == std::optional<std::string>("#0EA5E9"), route.has_value())
            << phase;
    }
}

TEST(HelperCards, AnEpisodeMadeWhileAwayComesAsACardToWatchOrLeave) {
    Cards f;
    episodes::Episode episode;
    episode.id = core::Uuid::random();
    episode.number = 3;
    episode.titleTemplate = "The Big Nap";
    episode.awayFrom = f.model->clock()->now().adding(-5 * 3600);
    episode.awayTo = f.model->clock()->now();
    f.bridge->helperCards().deliverEpisodeCard(episode, f.household().names());
    ASSERT_EQ(f.hooks.cards.size(), 1U);
    const auto& card = f.lastCard();
    EXPECT_EQ(card.model.title, "Episode 3: The Big Nap");
    EXPECT_EQ(card.model.body, "You were gone 5 hours");
    EXPECT_EQ(card.model.tag, "WHILE YOU WERE AWAY");
    ASSERT_EQ(card.model.actions.size(), 2U);
    EXPECT_EQ(card.model.actions[0].id, "watchEpisode");
    EXPECT_EQ(card.model.actions[1].label, "Later");
    EXPECT_EQ(card.alert.dedupeKey, "episode-" + episode.id.text());
    EXPECT_EQ(card.alert.urgency, helpers::Urgency::low);
    EXPECT_EQ(card.alert.delivery, helpers::DeliveryStyle::walkIn);
    EXPECT_TRUE(card.delivery.pet) << "a pet that is out brings it";
    EXPECT_FALSE(card.delivery.line);
    // Not the centre's: it holds no place of a helper's card.
    EXPECT_FALSE(f.helpers->centre().showing());
}

TEST(HelperCards, ALiveEventEndsTheScenesOnTheStageFirst) {
    for (const std::string helper : {"site", "status", "scores", "batt"}) {
        Cards f;
        f.bridge->helperCards().deliver(helpers::test::alertOf(helper, helper + "-1"));
        EXPECT_EQ(f.hooks.roomsMade, helper == "batt" ? 0 : 1) << helper;
    }
}

// A stage that plays every sports moment it is given.
struct PlayingScenes final : stage::StageScenes {
    std::vector<stage::SportsMoment> moments;
    bool playSportsMoment(const stage::SportsMoment& moment) override {
        moments.push_back(moment);
        return true;
    }
};

TEST(HelperCards, AScoreAlertPlaysAsASceneBeforeAnyCardAndOncePlayedPassesOn) {
    Cards f;
    PlayingScenes scenes;
    f.stageHooks.install(scenes);
    auto alert = helpers::test::alertOf("scores", "goal-1");
    alert.params = {{"kind", "goal"}, {"scoreline", "HAR 1–0 HIL"}};
    f.bridge->helperCards().deliver(alert);
    ASSERT_EQ(scenes.moments.size(), 1U);
    EXPECT_EQ(scenes.moments[0].scoreline, "HAR 1–0 HIL");
    EXPECT_TRUE(f.hooks.cards.empty());
    EXPECT_EQ(f.hooks.roomsMade, 0) << "the scene is the live event";

    alert.params["scene"] = "done";
    f.bridge->helperCards().deliver(alert);
    EXPECT_EQ(scenes.moments.size(), 1U);
    EXPECT_EQ(f.hooks.cards.size(), 1U);

    auto unreadable = helpers::test::alertOf("scores", "goal-2");
    unreadable.params = {{"kind", "goal"}};
    f.bridge->helperCards().deliver(unreadable);
    EXPECT_EQ(scenes.moments.size(), 1U);
    EXPECT_EQ(f.hooks.cards.size(), 2U) << "without a scoreline it is an ordinary card";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
