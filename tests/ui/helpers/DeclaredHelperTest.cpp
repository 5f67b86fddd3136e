#include "app/helpers/cards/CardContentFactory.hpp"
#include "content/catalogs/helpers/AlertStyleCatalog.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "helpers/centre/HelperCenter.hpp"
#include "helpers/fixtures/CentreFixture.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/rules/HelperRule.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"
#include "ui/helpers/HelperPreview.hpp"
#include "ui/fixtures/HomeWorld.hpp"
#include "ui/home/HelperTiles.hpp"
#include "ui/home/HomeGrid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// A helper the program does not have, added as a new one is: its catalogue entry and its rule.
constexpr std::string_view kettleCatalogue = R"({
  "version": 1, "groups": [], "deliveryStyles": [], "quietRules": [],
  "helpers": [{
    "id": "kettle", "group": "everyone", "name": "Kettle", "what": "Says when the water boils.",
    "pet": "fidget", "petSpecies": "hamster", "defaultOn": true, "sources": ["power"],
    "trigger": "When the water boils.", "urgency": "normal", "defaultDelivery": "walkIn",
    "options": [
      {"id": "heat", "label": "Call at", "kind": "one", "options": ["hot", "boiling"], "default": "hot"},
      {"id": "again", "label": "Call again", "kind": "toggle", "default": true}
    ],
    "card": {"title": "Tea time", "body": "", "actions": []}, "line": "helper.kettle",
    "tile": "care", "icon": "cup.and.saucer", "alertStyle": "steam", "home": "watch", "starter": true,
    "preview": "{name} calls you when it is {heat}{again}.",
    "handling": ["showsInCalls", "peeksInFullScreen", "showsInFocus", "askedFor", "ownScene",
                 "boundToItsMoment", "sumsHeldSpeech"]
  }]
})";

class KettleRule final : public helpers::HelperRule {
public:
    std::string_view id() const override { return "kettle"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::power}; }
    std::vector<helpers::HelperAlert> evaluate(const helpers::HelperContext&) override { return {}; }
    // The tea is made once the computer is plugged in, say.
    bool resolves(const helpers::HelperAlert&, const std::vector<signals::SignalEvent>&,
                  const signals::SignalSnapshot& snapshot) const override {
        return !snapshot.power.onBattery;
    }
    helpers::PreviewWords preview(const helpers::HelperOptions& options, const helpers::PreviewReads&) const override {
        return {.sentence = std::nullopt, .values = {{"again", options.boolean("again") ? ", and again a minute later" : ""}}};
    }
};

TEST(DeclaredHelper, OneEntryAndItsRuleReachEveryPlaceAHelperIsShown) {
    const auto catalog = content::HelperCatalog::decode(kettleCatalogue);
    ASSERT_TRUE(catalog) << catalog.error().describe();
    const content::HelperDefinition& kettle = catalog->helpers.at(0);
    const KettleRule rule;

    // The tile its entry names, not the first of its group.
    EXPECT_EQ(helperTiles::tileFor(kettle), HelperTile::care);
    EXPECT_EQ(helperTiles::helpers(HelperTile::care, *catalog), std::vector{&kettle});
    EXPECT_TRUE(helperTiles::helpers(HelperTile::mac, *catalog).empty());

    // A tile on the home grid in the section its entry names, there alone, with the entry's icon.
    test::HomeWorld world;
    world.catalog = *catalog;
    const HomeTile kettleTile = HomeTile::helper("kettle");
    for (const HomeSection section : allHomeSections) {
        EXPECT_EQ(std::ranges::count(homeGrid::tiles(world.reads(), section), kettleTile), section == HomeSection::watch ? 1 : 0)
            << core::enumId(section);
    }
    EXPECT_EQ(homeGrid::info(world.reads(), kettleTile, HomeSection::watch).symbol, "cup.and.saucer");

    // The entry's sentence, with the option as shown and the rule's own words.
    const helperPreview::CalendarReads reads{.events = {},
                                             .now = core::Date::fromSeconds(0),
                                             .timeOfDay = [](core::Date) { return std::string("12:00"); },
                                             .listed = [](const std::vector<std::string>&) { return std::string(); }};
    EXPECT_EQ(helperPreview::sentence(kettle, &rule, helpers::HelperOptions(kettle, {}), "Pip", reads),
              "Pip calls you when it is hot, and again a minute later.");
    EXPECT_EQ(helperPreview::sentence(kettle, &rule, helpers::HelperOptions(kettle, {{"again", "false"}}), "Pip", reads),
              "Pip calls you when it is hot.");

    // Its card takes the style its entry names and the icon the entry gives, the style having none.
    content::AlertStyleCatalog styles;
    styles.styles.push_back({.id = "steam", .helpers = {}, .accent = "#112233", .tint = "#FFFFFF",
                             .ink = "#000000", .reaction = "sip"});
    styles.listDeclared(*catalog);
    const auto alert = helpers::HelperAlert::make("kettle", "kettle-1", helpers::Urgency::normal,
                                                  {.title = "Tea time"}, core::Date::fromSeconds(0),
                                                  core::Date::fromSeconds(60), "helper.kettle");
    const auto card = app::CardContentFactory::model(alert, std::nullopt, &styles, &*catalog);
    EXPECT_EQ(card.icon, "cup.and.saucer");
    ASSERT_TRUE(card.style);
    EXPECT_EQ(card.style->accent, "#112233");

    // On in the starter set by its entry alone.
    const helpers::HelperPreferences starterMode;
    EXPECT_TRUE(starterMode.isOn(kettle));
    content::HelperDefinition notStarter = kettle;
    notStarter.starter.reset();
    EXPECT_FALSE(starterMode.isOn(notStarter));

    // The centre withdraws its alerts when its rule says their cause went away.
    helpers::RuleMap rules;
    rules.emplace("kettle", std::make_unique<KettleRule>());
    const helpers::HelperCenter centre(*catalog, starterMode, std::move(rules));
    signals::SignalSnapshot snapshot;
    snapshot.power = {.hasBattery = true, .onBattery = true};
    EXPECT_FALSE(centre.isResolved(alert, {}, snapshot));
    snapshot.power.onBattery = false;
    EXPECT_TRUE(centre.isResolved(alert, {}, snapshot));
}

// Each way the centre treats a helper apart is read from the entry's `handling`: the entry that
// lists them has it, the same entry without the list is treated as any helper.
TEST(DeclaredHelper, TheCentreTreatsAHelperAsItsEntrySays) {
    using helpers::test::at;
    using helpers::test::CentreFixture;
    const auto catalog = content::HelperCatalog::decode(kettleCatalogue);
    ASSERT_TRUE(catalog) << catalog.error().describe();
    content::HelperCatalog plain = *catalog;
    plain.helpers.at(0).handling.reset();

    using Pending = std::vector<helpers::HelperAlert>;
    const auto boil = [](double validFor) {
        return helpers::test::alertOf("kettle", "boil", helpers::Urgency::normal, at(), validFor);
    };
    const struct {
        const char* handling;
        std::function<bool(CentreFixture&, Pending&)> treatedApart;
    } cases[] = {
        {"showsInCalls", [&](CentreFixture& f, Pending&) { return f.centre.decide(boil(60), {.call = true}).show; }},
        {"peeksInFullScreen",
         [&](CentreFixture& f, Pending&) {
             return f.centre.decide(boil(60), {.fullScreen = true}) ==
                    helpers::HelperCenter::Decision::shown(helpers::DeliveryStyle::peek, false);
         }},
        {"showsInFocus", [&](CentreFixture& f, Pending&) { return f.centre.decide(boil(60), {.focus = true}).show; }},
        {"askedFor",
         [&](CentreFixture& f, Pending& pending) {
             // Made during quiet hours and stale by the next pass: only what was asked for still comes.
             pending = {boil(60)};
             EXPECT_TRUE(f.pass(at(), {}, {.quietHours = true}).empty());
             return !f.pass(at(600)).empty();
         }},
        {"ownScene",
         [&](CentreFixture& f, Pending&) {
             // Mixed delivery would have this id peek.
             auto alert = boil(60);
             alert.id = core::Uuid(std::array<std::uint8_t, 16>{0, 3});
             return f.centre.deliveryStyle(alert) == helpers::DeliveryStyle::walkIn;
         }},
        {"boundToItsMoment",
         [&](CentreFixture& f, Pending&) {
             EXPECT_TRUE(f.centre.snooze(boil(600), "snooze30", at(), helpers::test::utc()));
             return f.pass(at(1800)).empty();
         }},
        {"sumsHeldSpeech",
         [&](CentreFixture& f, Pending&) {
             const std::vector<signals::SignalEvent> eleven(
                 11, signals::event::Say{{.text = "done", .source = "a link"}});
             EXPECT_TRUE(f.pass(at(), eleven).empty());
             const auto summary = f.pass(at(60));
             return summary.size() == 1 && summary[0].helper == "kettle" && summary[0].lineKey == "helper.say";
         }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(catalog->helpers.at(0).handledAs(c.handling)) << c.handling;
        for (const bool declared : {true, false}) {
            Pending pending;
            auto* rule = new helpers::test::ScriptedRule("kettle", {signals::SignalKind::power},
                                                         [&](const helpers::HelperContext&) {
                                                             return std::exchange(pending, {});
                                                         });
            CentreFixture fixture(declared ? *catalog : plain, {rule}, helpers::HelperPreferences{});
            EXPECT_EQ(c.treatedApart(fixture, pending), declared) << c.handling << (declared ? "" : ", undeclared");
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
