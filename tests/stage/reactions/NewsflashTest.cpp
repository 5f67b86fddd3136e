#include "stage/reactions/NewsflashArt.hpp"
#include "stage/reactions/ReactionsFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::CardsFixture;
using test::ReactionsFixture;
using test::samplePet;
using Effect = audio::SoundEffect;

// Longer throws arc higher and fly longer, within bounds, shedding a star every 0.055 s.
TEST(Newsflash, AThrowArcsAndFliesByItsLength) {
    struct Case {
        double length, arc, seconds;
        int stars;
    };
    for (const Case& c : {Case{100, 70, 0.55, 10}, Case{600, 150, 600.0 / 900, 12}, Case{1000, 180, 1.1, 20},
                          Case{3000, 180, 1.1, 20}}) {
        SCOPED_TRACE(c.length);
        const auto flight = Newsflash::Throw::between({10, 20}, {10 + 0.6 * c.length, 20 + 0.8 * c.length});
        EXPECT_DOUBLE_EQ(flight.arc, c.arc);
        EXPECT_NEAR(flight.seconds, c.seconds, 1e-12);
        EXPECT_EQ(flight.stars, c.stars);
    }
}

struct NewsflashScene : ::testing::Test {
    ReactionsFixture f;
    helpers::HelperAlert alert = CardsFixture::alert(helpers::DeliveryStyle::newsflash);
    AlertLook look = ReactionsFixture::look(AlertReaction::readNews);

    bool deliver(CardDelivery delivery) { return f.deliver(alert, delivery); }
    const OverlayItem& card() { return *f.cards.helperCardItem(); }
    std::shared_ptr<scene::Node> paper() const {
        for (const auto& node : f.stage.scene(1)->effects().children())
            if (node->zPosition() == 300) return node;
        return nullptr;
    }
};

// The whole throw by a pet on the stage: cap on, wind-up, the paper's flight, the landing that
// brings the card in unrolled, the walk over and the reaction at the card.
TEST_F(NewsflashScene, APetOnStageThrowsThePaperThatBecomesTheCardAndWalksOver) {
    ASSERT_TRUE(deliver({.pet = samplePet(1).id, .line = "Extra!", .look = look}));
    EXPECT_EQ(card().hosting->alpha(), 0);
    EXPECT_FALSE(f.views.drawn.back().unrolled);
    ASSERT_EQ(f.reactions.newsflash().pressCaps().count(samplePet(1).id), 1u);
    EXPECT_FALSE(f.pet().facingLeft); // the card is to its right
    EXPECT_EQ(f.hooks.said.size(), 1u);

    f.play(0.85);
    EXPECT_EQ(f.pet().pose(), core::Pose::stretch);
    EXPECT_FALSE(paper());
    f.play(0.25);
    ASSERT_TRUE(paper());
    EXPECT_EQ(f.app.sounds, std::vector{Effect::whoosh});
    EXPECT_EQ(f.pet().pose(), core::Pose::sit);
    EXPECT_EQ(card().hosting->alpha(), 0);

    f.play(1.5); // flight and bounce are over by 2.52 s
    EXPECT_FALSE(paper());
    EXPECT_EQ(f.app.sounds, (std::vector{Effect::whoosh, Effect::thump}));
    EXPECT_TRUE(f.views.drawn.back().unrolled);
    f.play(0.3);
    EXPECT_NEAR(card().hosting->alpha(), 1, 1e-9);
    const double cardX = 1440 - 300 - 16 + 0.3 * 300;
    EXPECT_TRUE(std::holds_alternative<mode::Walking>(f.pet().mode));

    for (int i = 0; i < 400 && !f.reactions.reactingPet(); ++i) f.play(0.05);
    EXPECT_EQ(f.reactions.reactingPet(), samplePet(1).id);
    EXPECT_NEAR(f.pet().position.x(), cardX, 2);

    f.cards.closeCard(CardCloseReason::user); // takes the cap off
    EXPECT_TRUE(f.reactions.newsflash().pressCaps().empty());
    EXPECT_FALSE(f.reactions.reactingPet());
}

// Closed while the paper flies: it lands and goes, with nothing after it.
TEST_F(NewsflashScene, ACardClosedInFlightLeavesThePaperToDieOut) {
    ASSERT_TRUE(deliver({.pet = samplePet(1).id, .look = look}));
    f.play(1.2);
    ASSERT_TRUE(paper());
    f.cards.closeCard(CardCloseReason::user);
    f.play(2);
    EXPECT_FALSE(paper());
    EXPECT_EQ(f.app.sounds, std::vector{Effect::whoosh}); // no thump
    EXPECT_FALSE(std::holds_alternative<mode::Walking>(f.pet().mode));
    EXPECT_TRUE(f.reactions.newsflash().pressCaps().empty());
}

// A pet in the user's hand cannot throw: it peeks up under the card and the paper leaves from
// there sooner; nobody walks over or reacts.
TEST_F(NewsflashScene, ABusyPetPeeksUpUnderTheCardAndThrowsFromThere) {
    f.pet().mode = mode::Dragged{};
    ASSERT_TRUE(deliver({.pet = samplePet(1).id, .look = look}));
    EXPECT_TRUE(f.reactions.newsflash().pressCaps().empty());
    const auto peeking = std::ranges::count_if(f.stage.scene(1)->zida().children(), [&](const auto& node) {
        const auto* sprite = dynamic_cast<const scene::PetSprite*>(node.get());
        return sprite && sprite->pose() == core::Pose::peek;
    });
    EXPECT_EQ(peeking, 1);
    f.play(0.55);
    ASSERT_TRUE(paper());
    EXPECT_NEAR(paper()->position().x(), 1440 - 300 - 16 + 0.3 * 300, 20);
    f.play(3);
    EXPECT_TRUE(f.views.drawn.back().unrolled);
    EXPECT_FALSE(f.reactions.reactingPet());
}

// Less motion on the desktop leaves out only the loose pages: the cap, the wind-up, the thrown
// paper with its stars and the card it becomes all still come.
TEST(NewsflashMotion, LessMotionLeavesOutOnlyTheLoosePages) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        ReactionsFixture f;
        f.stage.reduceMotion = reduced;
        const auto alert = CardsFixture::alert(helpers::DeliveryStyle::newsflash);
        ASSERT_TRUE(f.deliver(alert, {.pet = samplePet(1).id, .look = ReactionsFixture::look(AlertReaction::readNews)}));
        EXPECT_FALSE(f.views.drawn.back().unrolled) << "the paper is still to be thrown";
        ASSERT_EQ(f.reactions.newsflash().pressCaps().size(), 1u);
        EXPECT_EQ(f.reactions.newsflash().pressCaps().begin()->second->alpha(), 0) << "the cap fades in";
        const auto count = [&](double z) {
            return std::ranges::count_if(f.stage.scene(1)->effects().children(),
                                         [z](const auto& node) { return node->zPosition() == z; });
        };
        long stars = 0, pages = 0;
        for (int i = 0; i < 90; ++i) {
            f.play(ReactionsFixture::frame);
            stars = std::max(stars, count(299));
            pages = std::max(pages, count(301));
        }
        EXPECT_GT(stars, 0) << "the paper trails its stars";
        EXPECT_EQ(pages, reduced ? 0 : 8);
        EXPECT_EQ(f.app.sounds, (std::vector{Effect::whoosh, Effect::thump}));
        EXPECT_TRUE(f.views.drawn.back().unrolled) << "the landed paper became the card";
    }
}

// With no pet at all the card simply drops in and unrolls.
TEST_F(NewsflashScene, WithNobodyToThrowTheCardDropsInAtOnce) {
    ASSERT_TRUE(deliver({}));
    EXPECT_TRUE(f.views.drawn.back().unrolled);
    const QPointF rest = card().frame.topLeft();
    EXPECT_DOUBLE_EQ(card().hosting->position().y(), rest.y() + card().frame.height() + 34);
    f.play(0.35);
    EXPECT_DOUBLE_EQ(card().hosting->position().y(), rest.y() + card().frame.height());
    EXPECT_NEAR(card().hosting->alpha(), 1, 1e-9);
    EXPECT_FALSE(paper());
}

TEST(NewsflashArt, TheStarHasFourPointsOnTheAxesTheFirstStraightDown) {
    const QPainterPath star = NewsflashArt::starPath(10);
    ASSERT_GE(star.elementCount(), 8);
    EXPECT_NEAR(star.elementAt(0).x, 0, 1e-9);
    EXPECT_NEAR(star.elementAt(0).y, -10, 1e-9);
    EXPECT_NEAR(star.elementAt(2).x, 10, 1e-9);
    EXPECT_NEAR(std::hypot(star.elementAt(1).x, star.elementAt(1).y), 4.5, 1e-9);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
