/*
 * Turns helper alerts into what a card shows and how the pet reacts, using small catalogues built
 * in place. `alertOf` makes the alert and `stylesWith` a single style for the same helper, so a
 * test varies one thing at a time: the urgency, a care or mood parameter, the icon or the
 * reaction. `model` is checked for the card's contents and `look` for the reaction, and a care
 * alert bypasses the style in both.
 */
#include "app/helpers/cards/CardContentFactory.hpp"
#include "content/catalogs/helpers/AlertStyleCatalog.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/catalogs/pets/MotionCatalog.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// The "snooze" action is put first on purpose: ordinary and care cards mark different actions as
// primary, and the order makes that visible.
helpers::HelperAlert alertOf(std::string helper, std::map<std::string, std::string> params = {},
                             helpers::Urgency urgency = helpers::Urgency::normal) {
    return helpers::HelperAlert::make(std::move(helper), "key", urgency,
                                      {.title = "Battery at 12%",
                                       .body = "Find the charger.",
                                       .actions = {{"snooze", "Later"}, {"ok", "OK"}},
                                       .tag = "LOW"},
                                      core::Date::fromSeconds(0), core::Date::fromSeconds(60), std::nullopt,
                                      std::move(params));
}

// The battery helper's entry, which names its icon.
const content::HelperCatalog helperIcons = [] {
    content::HelperCatalog catalog;
    // Just "batt" is known here. An alert from another helper finds no entry and so has no icon to
    // fall back on.
    catalog.helpers.push_back({.id = "batt", .icon = "battery.25percent"});
    return catalog;
}();

// The style always asks for a pulse, so a model without one shows that the factory held it back.
// The icon is optional, since a style without one lets the helper's icon through.
content::AlertStyleCatalog stylesWith(std::string reaction, std::optional<std::string> icon = {}) {
    content::AlertStyleCatalog styles;
    styles.styles.push_back({.id = "power",
                             .helpers = {"batt"},
                             .accent = "#FF0000",
                             .tint = "#FFEEEE",
                             .ink = "#330000",
                             .icon = std::move(icon),
                             .label = "POWER",
                             .reaction = std::move(reaction),
                             .sign = "!",
                             .pulse = true});
    return styles;
}

TEST(CardContentFactory, DressesTheCardInTheHelpersStyle) {
    const auto styles = stylesWith("chargeUp", "bolt");
    const auto model = CardContentFactory::model(alertOf("batt"), std::nullopt, &styles, &helperIcons);
    EXPECT_EQ(model.title, "Battery at 12%");
    EXPECT_EQ(model.body, "Find the charger.");
    EXPECT_EQ(model.tag, "LOW");
    EXPECT_EQ(model.icon, "bolt"); // the style's icon before the helper's own
    ASSERT_EQ(model.actions.size(), 2U);
    EXPECT_TRUE(model.actions[0].primary);
    EXPECT_FALSE(model.actions[1].primary);
    ASSERT_TRUE(model.style);
    EXPECT_EQ(model.style->accent, "#FF0000");
    EXPECT_EQ(model.style->label, "POWER");
    EXPECT_FALSE(model.style->pulse); // a pulsing style pulses on urgent alerts only
    // The same alert with the urgency raised is the single difference from the model above, so the
    // pulse comes from the urgency.
    EXPECT_TRUE(CardContentFactory::model(alertOf("batt", {}, helpers::Urgency::urgent), std::nullopt, &styles, &helperIcons)
                    .style->pulse);
}

TEST(CardContentFactory, CareAndMoodCardsAndBareCards) {
    const auto styles = stylesWith("chargeUp");
    // Style and icon are both available here, and the care parameter still drops them. The title
    // is shown as a quote under the pet's name, and the primary mark moves from the first action
    // to the second.
    const auto care = CardContentFactory::model(alertOf("batt", {{"care", "true"}}), "Pip", &styles, &helperIcons);
    EXPECT_FALSE(care.style);
    EXPECT_FALSE(care.icon);
    EXPECT_TRUE(care.titleIsQuote);
    EXPECT_EQ(care.eyebrow, "Pip");
    EXPECT_FALSE(care.actions[0].primary);
    EXPECT_TRUE(care.actions[1].primary);

    const auto mood = CardContentFactory::model(alertOf("batt", {{"mood", "true"}}), std::nullopt, &styles, &helperIcons);
    EXPECT_TRUE(mood.chips);
    // A mood card offers its actions as equal choices, so none of them may stand out.
    EXPECT_TRUE(std::ranges::none_of(mood.actions, &scene::DesktopCardModel::Action::primary));

    // Without styles the helper's own icon; a helper without one has none.
    EXPECT_EQ(CardContentFactory::model(alertOf("batt"), std::nullopt, nullptr, &helperIcons).icon, "battery.25percent");
    EXPECT_FALSE(CardContentFactory::model(alertOf("nobody"), std::nullopt, nullptr, &helperIcons).icon);

    auto sameTag = alertOf("batt");
    // A tag that repeats the title would say the same thing twice on the card, so the model leaves
    // it out.
    sameTag.card.tag = sameTag.card.title;
    EXPECT_FALSE(CardContentFactory::model(sameTag, std::nullopt, nullptr, &helperIcons).tag);
}

// A reaction is either a known name or "motion:" followed by an id from the motion catalogue.
// "motion:spin" is found and gives `present` with the motion attached; "motion:missing" and the
// unknown "dance" give no look at all.
TEST(CardContentFactory, LookFollowsTheStylesReaction) {
    content::MotionCatalog motions;
    motions.motions.push_back({.id = "spin"});
    struct Case {
        std::string reaction;
        std::optional<stage::AlertReaction> expected;
        bool withMotion;
    };
    for (const auto& c : std::vector<Case>{{"chargeUp", stage::AlertReaction::chargeUp, false},
                                           {"motion:spin", stage::AlertReaction::present, true},
                                           {"motion:missing", std::nullopt, false},
                                           {"dance", std::nullopt, false}}) {
        const auto look = CardContentFactory::look(alertOf("batt"), stylesWith(c.reaction), motions);
        // This has to be an `ASSERT`: the lines below read both optionals, and it stops the test
        // if just one of them has a value.
        ASSERT_EQ(look.has_value(), c.expected.has_value()) << c.reaction;
        if (!look) continue;
        EXPECT_EQ(look->reaction, *c.expected) << c.reaction;
        EXPECT_EQ(look->motion.has_value(), c.withMotion) << c.reaction;
        EXPECT_EQ(look->accent, "#FF0000");
        EXPECT_EQ(look->sign, "!");
    }
    // "chargeUp" gave a look above, so the care parameter alone is what prevents it here.
    EXPECT_FALSE(CardContentFactory::look(alertOf("batt", {{"care", "true"}}), stylesWith("chargeUp"), motions));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
