/*
 * Checks when ParcelRule tells a parcel's stage and how it words the card. ParcelScene::see() puts
 * a single status into the snapshot, moves the time on by a minute and returns the stages told.
 * The rule remembers the last stage of a parcel number, so the calls within one scene build on
 * each other. The last test fills the snapshot itself, as it needs several parcels at once and the
 * whole alerts.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/lists/ParcelEntry.hpp"
#include "helpers/rules/travel/ParcelRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;
using signals::ParcelStage;
using signals::ParcelStatus;

// Keeps the rule and its clock together. The memory under test lives in the rule, so a sequence of
// stages has to go through one scene.
struct ParcelScene {
    RuleFixture rule{std::make_unique<ParcelRule>()};
    core::Date now = clock(10, 0);

    // One fresh status in the snapshot; what the pass said, by stage.
    std::vector<std::string> see(ParcelStatus status) {
        // Moves on before the pass, so the first status is seen at 10:01 and no two passes share a
        // moment. A test that works out an age has to add the same 60 seconds.
        now = now.adding(60);
        rule.snapshot.parcels = {std::move(status)};
        std::vector<std::string> stages;
        for (const auto& alert : rule.pass(now)) stages.push_back(alert.params.at("stage"));
        return stages;
    }
};

using Said = std::vector<std::string>;

TEST(ParcelRule, TellsEachNewStageOnce) {
    ParcelScene scene;
    EXPECT_EQ(scene.see(ParcelStatus::at(ParcelStage::pending, "AB12345678")), Said{}) << "not a stage to tell";
    EXPECT_EQ(scene.see(ParcelStatus::at(ParcelStage::transit, "AB12345678")), Said{"transit"});
    EXPECT_EQ(scene.see(ParcelStatus::at(ParcelStage::transit, "AB12345678")), Said{});
    auto stale = ParcelStatus::at(ParcelStage::delivered, "AB12345678");
    // Only the flag differs from a status that would be told as delivered.
    stale.stale = true;
    EXPECT_EQ(scene.see(stale), Said{}) << "a stale status changes nothing";
    EXPECT_EQ(scene.see(ParcelStatus::at(ParcelStage::exception, "AB12345678")), Said{"exception"});
    // Transit was told before, but the last stage is now exception, so it is news again: a stage
    // is compared with the one before it, not with all earlier ones.
    EXPECT_EQ(scene.see(ParcelStatus::at(ParcelStage::transit, "AB12345678")), Said{"transit"}) << "back again";
    ParcelStatus odd{.status = "Delivered", .number = "AB12345678"};
    EXPECT_EQ(scene.see(odd), Said{}) << "a stage named in another case is none";
}

// A parcel first seen with an old status is remembered without an alert, so adding one doesn't
// bring up stale news. 129,600 s is exactly 36 hours and still told, 48 hours is not, and a status
// without a time counts as fresh.
TEST(ParcelRule, OnlyNotesAnOldStatusSeenForTheFirstTime) {
    const struct {
        std::optional<double> age;
        bool told;
    } cases[] = {{48 * 3600.0, false}, {129'600.0, true}, {std::nullopt, true}};
    for (const auto& c : cases) {
        ParcelScene scene;
        // The moment see() will use for its pass, so that the age is exact at the 36-hour edge.
        const core::Date then = scene.now.adding(60);
        auto status = ParcelStatus::at(ParcelStage::transit, "AB12345678");
        if (c.age) status.updated = then.adding(-*c.age).secondsSince1970;
        EXPECT_EQ(scene.see(status).size(), c.told ? 1u : 0u) << c.age.value_or(-1);
        if (!c.told) {
            // Staying quiet about the old status doesn't silence the parcel: its next stage is
            // told as usual.
            EXPECT_EQ(scene.see(ParcelStatus::at(ParcelStage::delivered, "AB12345678")), Said{"delivered"});
        }
    }
}

TEST(ParcelRule, TellsOnlyTheChosenKindsButRemembersEveryStage) {
    ParcelScene none;
    // An empty list means no kind is chosen. That differs from having no option at all, which lets
    // transit through in the tests above.
    none.rule.options = {{"show", "[]"}};
    EXPECT_EQ(none.see(ParcelStatus::at(ParcelStage::transit, "AB12345678")), Said{});
    // With the choice gone transit would be told, had the hidden pass not recorded it. Changing
    // the option therefore brings no backlog.
    none.rule.options.clear();
    EXPECT_EQ(none.see(ParcelStatus::at(ParcelStage::transit, "AB12345678")), Said{}) << "remembered while hidden";

    ParcelScene delivered;
    // The option holds the name as shown to the user, with a capital, while the stage in the alert
    // is lower case.
    delivered.rule.options = {{"show", R"(["Delivered"])"}};
    EXPECT_EQ(delivered.see(ParcelStatus::at(ParcelStage::outForDelivery, "AB12345678")), Said{});
    EXPECT_EQ(delivered.see(ParcelStatus::at(ParcelStage::delivered, "AB12345678")), Said{"delivered"});
}

TEST(ParcelRule, WordsTheCardWithWhomItIsForTheCarrierAndTheDay) {
    ParcelScene scene;
    scene.rule.options = {{"parcels", ParcelEntry::encode({{core::Uuid::random(), "AB12345678", "dhl", "Sam", "2026-12-01"}})}};
    // Only the first number is in the user's list, so only its card names a person. It is also the
    // only status with a carrier; the others fall back on the word Tracking. The alerts come in
    // the order of the snapshot.
    scene.rule.snapshot.parcels = {ParcelStatus::at(ParcelStage::pickup, "AB12345678", std::string("DHL")),
                                   ParcelStatus::at(ParcelStage::attempted, "CD87654321"),
                                   ParcelStatus::at(ParcelStage::transit, "EF1", {}, {}, clock(12, 0, 0, 4).secondsSince1970),
                                   ParcelStatus::at(ParcelStage::delivered, "GH12345678")};
    const auto alerts = scene.rule.pass(clock(10, 0));
    ASSERT_EQ(alerts.size(), 4u);
    EXPECT_EQ(alerts[0].card.title, "Sam's parcel is ready to collect");
    EXPECT_EQ(alerts[0].card.body, "DHL · …5678");
    EXPECT_EQ(alerts[0].params.at("tracking"), "…5678");
    EXPECT_EQ(alerts[0].lineKey, "helper.parcel.pickup");
    // The key ends in the minute of the pass, so a parcel that returns to a stage later gets a new
    // key.
    EXPECT_EQ(alerts[0].dedupeKey, "parcel-AB12345678-pickup-" + std::to_string(static_cast<long long>(clock(10, 0).secondsSince1970 / 60)));
    EXPECT_EQ(alerts[1].card.title, "Delivery of your parcel didn't go through");
    EXPECT_EQ(alerts[1].card.body, "Tracking …4321");
    // A number shorter than four characters is given whole.
    EXPECT_EQ(alerts[2].params.at("last4"), "EF1");
    // Four days after the fixture's Friday, 2026-12-18.
    EXPECT_EQ(alerts[2].params.at("expected"), "Tue, Dec 22");
    EXPECT_EQ(alerts[2].card.body, "Tracking …EF1 · expected Tue, Dec 22");
    EXPECT_EQ(alerts[3].card.title, "Your parcel was delivered");
    EXPECT_EQ(alerts[3].card.body, "Tracking …5678") << "no delivery time known";
    EXPECT_EQ(alerts[3].urgency, Urgency::normal);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
