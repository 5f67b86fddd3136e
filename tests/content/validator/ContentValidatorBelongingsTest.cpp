#include "content/fixtures/ValidatorSpoiltRows.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/validator/ContentValidator.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using testing::expectRows;
using testing::SpoiltRow;
using Action = SurpriseStep::Action;
using Row = SpoiltRow<ContentBundle>;

const ContentValidator::IDs traitIDs{"shy", "bold"};
const ContentValidator::IDs kindIDs{"cat", "dog"};

BelongingDefinition thing(std::string id, std::string prop) {
    return BelongingDefinition::make(std::move(id), "Thing", std::nullopt, BelongingDefinition::How::carried,
                                     std::move(prop), "#aA00Ff", "#123456", std::nullopt, 1, {20, 30, 40});
}

SurpriseDefinition scene(std::string id, std::vector<SurpriseStep> steps) {
    SurpriseDefinition made;
    made.id = std::move(id);
    made.steps = std::move(steps);
    return made;
}

// Ten things (the first at the low end of every range, the second at the high end of risk and
// suited to known kinds and traits), the borrowing scenes and line keys, and lending steps with
// their targets.
ContentBundle belongingBundle() {
    ContentBundle bundle;
    for (const auto prop : BelongingCatalog::props) {
        if (bundle.belongings.items.size() < 10)
            bundle.belongings.items.push_back(thing(std::string(prop), std::string(prop)));
    }
    auto& low = bundle.belongings.items[0];
    low.risk = 0.3;
    low.sizes = {12, 16, 20};
    auto& high = bundle.belongings.items[1];
    high.risk = 1.6;
    high.fits = BelongingDefinition::Fits{.kinds = {{"cat"}}, .traits = {{"shy", "bold"}}};
    for (const auto id : ContentValidator::borrowScenes) {
        bundle.surprises.surprises.push_back(
            scene(std::string(id), {{.actor = "a", .action = Action::speak}}));
    }
    bundle.surprises.surprises[0].steps.push_back({.actor = "a", .action = Action::lend, .target = "b"});
    bundle.surprises.surprises[1].steps.push_back({.actor = "b", .action = Action::giveBack, .target = "a"});
    for (const auto key : ContentValidator::borrowLines)
        bundle.lines.pools[std::string(key)] = {};
    return bundle;
}

ContentValidator::Issues check(const ContentBundle& bundle) {
    return ContentValidator::belongingIssues(bundle, traitIDs, kindIDs);
}

TEST(ContentValidatorBelongings, EmptyCatalogStillChecksTheBorrowing) {
    auto bundle = belongingBundle();
    bundle.belongings.items.clear();
    bundle.surprises.surprises.erase(bundle.surprises.surprises.begin());
    bundle.lines.pools.erase("loan.gift");
    bundle.surprises.surprises.push_back(scene("park.swap", {{.actor = "a", .action = Action::giveBack}}));
    EXPECT_EQ(testing::texts(check(bundle)),
              (std::vector<std::string>{
                  "belongings.json › items: need 10+ things, found 0",
                  "surprises.json › borrow.no: the borrowing system needs this scene",
                  "lines › loan.gift: the borrowing system needs lines for this key",
                  "surprises.json › surprises.park.swap: giveBack needs a target",
              }));
}

TEST(ContentValidatorBelongings, Items) {
    expectRows(
        belongingBundle(),
        std::vector<Row>{
            {"nine things",
             [](auto& b) { b.belongings.items.pop_back(); },
             {"belongings.json › items: need 10+ things, found 9"}},
            {"a repeated id and a prop without a drawing",
             [](auto& b) { b.belongings.items.push_back(thing("bike", "unicycle")); },
             {"belongings.json › belongings.bike: id used twice",
              "belongings.json › belongings.bike: no drawing for prop unicycle"}},
            {"bad colours, each with its own value",
             [](auto& b) {
                 b.belongings.items[2].color = "#12345";
                 b.belongings.items[2].color2 = "123456";
             },
             {"belongings.json › belongings.skateboard: color #12345 isn't #RRGGBB",
              "belongings.json › belongings.skateboard: color 123456 isn't #RRGGBB"}},
            {"risk above the range",
             [](auto& b) { b.belongings.items[2].risk = 1.61; },
             {"belongings.json › belongings.skateboard: risk 1.61 outside 0.3 to 1.6"}},
            {"risk below the range",
             [](auto& b) { b.belongings.items[2].risk = 0; },
             {"belongings.json › belongings.skateboard: risk 0.0 outside 0.3 to 1.6"}},
            {"a small size under a quarter pet height",
             [](auto& b) { b.belongings.items[0].sizes.small = 11; },
             {"belongings.json › belongings.bike: small size 11.0 outside 0.25 to 1.6 pet heights (48.0)"}},
            {"sizes that stop growing",
             [](auto& b) {
                 b.belongings.items[2].sizes = {30, 30, 40};
             },
             {"belongings.json › belongings.skateboard: sizes must grow from small to large (medium is "
              "30.0)"}},
            {"after an out-of-range size the next is compared with it",
             [](auto& b) {
                 b.belongings.items[2].sizes = {90, 80, 100};
             },
             {"belongings.json › belongings.skateboard: small size 90.0 outside 0.25 to 1.6 pet heights "
              "(48.0)",
              "belongings.json › belongings.skateboard: sizes must grow from small to large (medium is "
              "80.0)"}},
            {"unknown kinds and traits in fits",
             [](auto& b) {
                 b.belongings.items[3].fits =
                     BelongingDefinition::Fits{.kinds = {{"owl", "dog"}}, .traits = {{"grumpy"}}};
             },
             {"belongings.json › belongings.car: unknown kind owl",
              "belongings.json › belongings.car: unknown trait grumpy"}},
            {"every check of one thing, in order",
             [](auto& b) {
                 auto& item = b.belongings.items[4];
                 item.prop = "sofa";
                 item.color2 = "red";
                 item.risk = 2;
                 item.sizes.large = 10;
                 item.fits = BelongingDefinition::Fits{.traits = {{"loud"}}};
             },
             {"belongings.json › belongings.motorbike: no drawing for prop sofa",
              "belongings.json › belongings.motorbike: color red isn't #RRGGBB",
              "belongings.json › belongings.motorbike: risk 2.0 outside 0.3 to 1.6",
              "belongings.json › belongings.motorbike: sizes must grow from small to large (large is 10.0)",
              "belongings.json › belongings.motorbike: large size 10.0 outside 0.25 to 1.6 pet heights "
              "(80.0)",
              "belongings.json › belongings.motorbike: unknown trait loud"}},
        },
        check);
}

TEST(ContentValidatorBelongings, BorrowingScenesLinesAndSteps) {
    expectRows(belongingBundle(),
               std::vector<Row>{
                   {"a scene missing",
                    [](auto& b) {
                        std::erase_if(b.surprises.surprises,
                                      [](const auto& s) { return s.id == "loan.report"; });
                    },
                    {"surprises.json › loan.report: the borrowing system needs this scene"}},
                   {"a line key missing",
                    [](auto& b) { b.lines.pools.erase("loan.back"); },
                    {"lines › loan.back: the borrowing system needs lines for this key"}},
                   {"lending steps without a target, in any surprise; other actions are not asked",
                    [](auto& b) {
                        b.surprises.surprises.push_back(
                            scene("park.swap", {{.actor = "a", .action = Action::lend},
                                                {.actor = "a", .action = Action::courtOpen},
                                                {.actor = "b", .action = Action::giveBack}}));
                    },
                    {"surprises.json › surprises.park.swap: lend needs a target",
                     "surprises.json › surprises.park.swap: giveBack needs a target"}},
               },
               check);
}

} // namespace
} // namespace kobble::content
