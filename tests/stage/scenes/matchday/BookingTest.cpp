/*
 * Plays a card scene through the sports director and samples it at fixed times, checking the
 * referee's card, the spoken lines, the pet's mode and the end of the scene. The fixture builds
 * the moment and reads the live scene back. Times add up over successive play calls, and spoken
 * lines accumulate, so the order of the checks matters.
 */
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/fixtures/SportsWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Pet 1 is of the carded side, pet 0 of the other.
struct Booking : test::SportsWorld {
    explicit Booking(std::optional<std::string> card) {
        // The goal fixture fills in sides and pets; its kind is then changed, so the rest of the
        // moment stays valid for a card.
        moment = goal(SportsMoment::Style::celebrate);
        moment.kind = SportsMoment::Kind::card;
        moment.card = std::move(card);
    }
    SportsMoment moment;
    PetActor& booked() const { return *stage.actor(pet(1)); }
    // Gives nothing when there is no scene, no referee or an empty hand, so a comparison with a
    // colour then fails instead of crashing.
    std::optional<QColor> card() const {
        const PetActor* ref = sports.scene() ? sports.scene()->refereeActor.get() : nullptr;
        const auto held = ref ? ref->sprite->childNamed("heldProp") : nullptr;
        if (!held) return std::nullopt;
        return static_cast<const scene::ShapeNode&>(*held).style().fill;
    }
    long said(std::string_view key) const { return std::ranges::count(app.spoken, std::string(key)); }
};

const QColor kYellow("#FFD23F"), kRed("#D7263D");

TEST(Bookings, EachCardShowsItsColourAndOnlyAYellowKeepsThePetOn) {
    struct Row {
        std::optional<std::string> card;
        QColor shown, later;
        bool sentOff;
        double ends;
    };
    // A missing card and an unknown word both play as a red one.
    for (const Row& row : {Row{"yellow", kYellow, kYellow, false, 4}, Row{"red", kRed, kRed, true, 4.5},
                           Row{"secondYellow", kYellow, kRed, true, 4.5}, Row{std::nullopt, kRed, kRed, true, 4.5},
                           Row{"straightRed", kRed, kRed, true, 4.5}}) {
        const std::string name = row.card.value_or("none");
        Booking f(row.card);
        ASSERT_TRUE(f.sports.playSportsMoment(f.moment)) << name;
        EXPECT_TRUE(f.sports.inSportsCast(f.pet(1))) << name;
        EXPECT_TRUE(f.booked().facingLeft) << name;
        f.play(0.95);
        EXPECT_EQ(f.card(), row.shown) << name;
        EXPECT_EQ(f.said("card.protest"), 1) << name;
        EXPECT_EQ(f.booked().pose(), core::Pose::standoff) << name;
        f.play(1.0);
        EXPECT_EQ(f.card(), row.later) << name;
        EXPECT_EQ(f.said("card.cheer"), 0) << name;
        f.play(0.9);
        EXPECT_EQ(f.said("card.cheer"), 1) << name;
        EXPECT_EQ(f.said("card.walk"), row.sentOff ? 1 : 0) << name;
        EXPECT_EQ(f.sports.inSportsCast(f.pet(1)), !row.sentOff) << name;
        EXPECT_EQ(std::holds_alternative<mode::Scripted>(f.booked().mode), !row.sentOff) << name;
        // The clock stands at 2.85 s, so this stops 0.1 s before the end and the next step passes
        // it: for yellow, 3.9 s and then 4.1 s.
        f.play(row.ends - 2.85 - 0.1);
        EXPECT_EQ(f.count("scene ended"), 0) << name;
        f.play(0.2);
        EXPECT_EQ(f.count("scene ended"), 1) << name;
    }
}

TEST(Bookings, WithNoPetOfTheCardedSideTheFirstOfTheCastIsBooked) {
    Booking f("yellow");
    f.moment.sad.clear();
    ASSERT_TRUE(f.sports.playSportsMoment(f.moment));
    const Surface& floor = f.surface("floor-1");
    // The booked pet stands 0.8 of a 64-point pet length, 51.2 points, right of the floor's
    // middle.
    EXPECT_DOUBLE_EQ(f.stage.actor(f.pet(0))->position.x(), (floor.minX + floor.maxX) / 2 + 0.8 * 64);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
