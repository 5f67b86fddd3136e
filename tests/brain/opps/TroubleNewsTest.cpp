#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "brain/opps/Opps.hpp"
#include "brain/phones/PhonesEvents.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

struct NewsWorld {
    testing::JusticeWorld world;
    core::Uuid culprit = world.miso;
    core::Uuid victim = world.pip;
    core::Uuid teller = world.add("Tess");
    core::Uuid memory = core::Uuid::random();

    Trouble trouble() const { return {.kind = TroubleKind::chase, .culprit = culprit, .victim = victim}; }
    void postedToday(const core::Uuid& author, int count) {
        auto& phones = world.brain.household.phones;
        if (!phones) phones.emplace();
        for (int i = 0; i < count; ++i)
            phones->feed.push_back(Post{.id = core::Uuid::random(), .author = author, .day = world.brain.household.day});
    }
    bool posts(FilmStyle style = FilmStyle::video) {
        return !opps::postFootage(world.brain, teller, culprit, style, memory).empty();
    }
};

struct TroubleNews : ::testing::Test, NewsWorld {};

TEST_F(TroubleNews, FootageIsPostedUnlessTheFeedOrTheAuthorHadEnoughToday) {
    struct Case {
        const char* what;
        int othersToday;
        int authorsToday;
        bool posted;
    };
    const Case cases[] = {
        {"a quiet day", 0, 0, true},  {"seven posts today", 7, 0, true}, {"eight posts today", 8, 0, false},
        {"one of its own", 0, 1, true}, {"two of its own", 0, 2, false},
    };
    for (const Case& k : cases) {
        NewsWorld fresh;
        fresh.postedToday(fresh.victim, k.othersToday);
        fresh.postedToday(fresh.teller, k.authorsToday);
        // Yesterday's posts never count.
        fresh.world.brain.household.phones->feed.push_back(Post{.author = fresh.teller, .day = 1});
        EXPECT_EQ(fresh.posts(), k.posted) << k.what;
    }
}

TEST_F(TroubleNews, NoFootageWithThePhonesOffOrFromAPetThatIsNotFree) {
    world.brain.household.petPhones = false;
    EXPECT_FALSE(posts());
    world.brain.household.petPhones.reset();
    world.sitting(teller);
    EXPECT_FALSE(posts());
    world.brain.timeOuts.clear();
    world.pet(teller).status = petstatus::InBox{};
    EXPECT_FALSE(posts());
    world.pet(teller).status = petstatus::Out{};
    ASSERT_TRUE(posts(FilmStyle::photo));
    const Post& post = world.brain.household.phones->feed.back();
    EXPECT_EQ(post.memory, memory);
    EXPECT_TRUE(post.templateText.starts_with("Snapped ")) << post.templateText;
}

TEST_F(TroubleNews, TheRumourGoesToTheTellersClosestFreeFriend) {
    const core::Uuid cold = world.add("Cold"), stranger = world.add("Stranger"), friendly = world.add("Friend");
    world.setAffinity(teller, cold, -5);
    std::erase_if(world.brain.household.relationships,
                  [&](const Relationship& r) { return r.from == teller && r.to == stranger; });
    world.setAffinity(teller, friendly, 30);
    world.pet(friendly).status = petstatus::InBox{};
    const auto events = opps::startTroubleRumor(world.brain, teller, trouble());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(testing::JusticeWorld::lines(events).front(), "bystander.rumor");
    const auto& rumors = *world.brain.household.rumors;
    ASSERT_EQ(rumors.size(), 1u);
    EXPECT_EQ(rumors[0].topic, RumorTopic::ruckus);
    EXPECT_EQ(rumors[0].about, culprit);
    EXPECT_EQ(rumors[0].other, victim);
    // The stranger without a bond beats the one at -5; the friend is in the box.
    const auto spread = std::ranges::find_if(events, [](const BrainEvent& e) { return e.is<event::RumorSpread>(); });
    ASSERT_NE(spread, events.end());
    EXPECT_EQ(spread->as<event::RumorSpread>()->listener, stranger);
    EXPECT_EQ(spread->as<event::RumorSpread>()->rumor.id, rumors[0].id);
}

TEST_F(TroubleNews, ASecondTroubleBetweenThePairReusesItsRumour) {
    const core::Uuid listener = world.add("Lis"), second = world.add("Sec");
    world.setAffinity(teller, listener, 50);
    world.setAffinity(second, teller, 50);
    world.brain.household.rumors = std::vector<Rumor>{
        Rumor{.id = core::Uuid::random(), .topic = RumorTopic::ruckus, .about = victim, .other = culprit,
              .heardBy = {culprit}}};
    EXPECT_FALSE(opps::startTroubleRumor(world.brain, teller, trouble()).empty());
    const auto& rumors = *world.brain.household.rumors;
    ASSERT_EQ(rumors.size(), 1u);
    EXPECT_NE(std::ranges::find(rumors[0].heardBy, teller), rumors[0].heardBy.end());

    // The listener knows the story now: telling it again does nothing at all.
    const double heat = world.brain.chaosHeat();
    const Household before = world.brain.household;
    EXPECT_TRUE(opps::startTroubleRumor(world.brain, teller, trouble()).empty());
    EXPECT_EQ(world.brain.household, before);
    EXPECT_DOUBLE_EQ(world.brain.chaosHeat(), heat);
}

TEST_F(TroubleNews, WithNobodyElseOutNoRumourStarts) {
    const double heat = world.brain.chaosHeat();
    EXPECT_TRUE(opps::startTroubleRumor(world.brain, teller, trouble()).empty());
    EXPECT_FALSE(world.brain.household.rumors.has_value());
    EXPECT_DOUBLE_EQ(world.brain.chaosHeat(), heat);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
