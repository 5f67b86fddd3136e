/*
 * Checks the errands pets run off the stage: who goes, how long they stay away, how they return
 * and what reason is given when a pet cannot go. startErrand picks a carrier and records it with
 * its leaving and due times, the pet speaks, and a delayed step takes it off the stage. The
 * errands tick brings carriers back when they are due, or at once when the pets must keep quiet.
 * unavailableReason reads the errand, the pet's status, its mood and the brain's holds, and turns
 * the one that applies into a sentence.
 */
#include "app/fixtures/LifeRig.hpp"
#include "brain/mind/Brain.hpp"
#include "core/time/ClockTexts.hpp"
#include "core/fixtures/HeldClockStyle.hpp"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

TEST(Errands, EachKindStaysAwayWithinItsSpan) {
    struct Case {
        ErrandKind kind;
        double shortest;
        double longest;
    };
    for (const Case c : {Case{ErrandKind::note, 20, 32}, Case{ErrandKind::treat, 24, 36},
                         Case{ErrandKind::delivery, 36, 55}}) {
        // The draw scales the span: 0 gives the shortest stay, and 0.999999 comes so near the
        // longest that the difference fits the tolerance. For a note that is 20 + 12 × 0.999999,
        // just under 32.
        for (const double draw : {0.0, 0.999999}) {
            LifeRig rig;
            rig.addPet("Momo", false);
            rig.setDraw(draw);
            const auto carrier = rig.life().startErrand(c.kind, std::nullopt);
            ASSERT_TRUE(carrier);
            const auto& errand = rig.life().errands().errands().at(*carrier);
            EXPECT_NEAR(errand.until.since(errand.left), draw == 0 ? c.shortest : c.longest, 0.001);
        }
    }
}

TEST(Errands, TheCarrierSaysSoLeavesAMomentLaterAndIsBackWhenDue) {
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo", false);
    ASSERT_EQ(rig.life().startErrand(ErrandKind::note, std::nullopt), momo);
    const core::Date until = rig.life().errands().errands().at(momo).until;
    EXPECT_EQ(until.since(rig.f.clock->now()), 20);
    EXPECT_EQ(rig.spokenKeys(), std::vector<std::string>{"nearby.send"});
    // The pet counts as away from the moment it is chosen, before the delayed step removes it, so
    // it cannot be picked twice in between.
    EXPECT_TRUE(rig.life().onErrand(momo));
    EXPECT_EQ(rig.delays, std::vector<double>{1.2});
    rig.runLater();
    EXPECT_EQ(rig.stageRefreshes(), 1) << "off the stage";

    // The tick is handed the time directly and the clock stays where it is. One second before the
    // due time the pet is still out; at the due time itself it is back.
    rig.life().errands().tick(until.adding(-1));
    EXPECT_TRUE(rig.life().onErrand(momo));
    rig.life().errands().tick(until);
    EXPECT_FALSE(rig.life().onErrand(momo));
    EXPECT_EQ(rig.stageRefreshes(), 2) << "back on the stage";
    // The words of return are queued too, so they are heard only after this step.
    rig.runLater();
    EXPECT_EQ(rig.spokenKeys().back(), "errand.back");
}

TEST(Errands, AQuietSpellBringsEveryCarrierBackSilently) {
    LifeRig rig;
    rig.addPet("Momo", false);
    rig.addPet("Pip", false);
    rig.life().startErrand(ErrandKind::delivery, std::nullopt);
    rig.life().startErrand(ErrandKind::delivery, std::nullopt);
    rig.runLater();
    rig.busy = true; // a call starts
    // The clock has not moved, so neither carrier is due; the quiet alone ends both errands.
    rig.life().errands().tick(rig.f.clock->now());
    EXPECT_TRUE(rig.life().errands().errands().empty());
    // Runs whatever is still queued, so that a delayed greeting would show up in the count below.
    rig.runAllLater();
    EXPECT_EQ(std::ranges::count(rig.spokenKeys(), "errand.back"), 0);
    EXPECT_FALSE(rig.life().startErrand(ErrandKind::note, std::nullopt)) << "nobody leaves while the pets keep quiet";
}

TEST(Errands, ABusyPreferredPetIsPassedOverAndTwoErrandsAreTheMost) {
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo", false);
    const core::Uuid pip = rig.addPet("Pip", false);
    const core::Uuid bo = rig.addPet("Bo", false);
    rig.hold(bo);
    // The preferred pet is a wish and not a condition: when it cannot go, another free pet takes
    // the errand.
    EXPECT_EQ(rig.life().startErrand(ErrandKind::treat, bo), momo) << "holding something: passed over";
    EXPECT_EQ(rig.life().startErrand(ErrandKind::treat, momo), pip) << "already away: passed over";
    // Bo is free now, so the limit of two is all that can refuse this errand.
    rig.letGoOfAll();
    EXPECT_FALSE(rig.life().startErrand(ErrandKind::treat, bo)) << "two errands already under way";
}

TEST(Errands, TheReasonAPetCannotGoComesInOrder) {
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo", false);
    const core::Uuid pip = rig.addPet("Pip", false);
    rig.life().startErrand(ErrandKind::note, momo);
    const std::string reason = rig.life().unavailableReason(rig.f.pet(momo)).value_or("");
    // Only the start is compared, because the time of return follows it.
    EXPECT_TRUE(reason.starts_with("Out delivering, back around ")) << reason;

    struct Case {
        const char* name;
        brain::PetStatus status;
        bool holds;
        std::optional<std::string> reason;
    };
    const Case cases[] = {
        {"free", brain::PetStatus{brain::PetStatus::Out{}}, false, std::nullopt},
        {"in the box", brain::PetStatus{brain::PetStatus::InBox{}}, false, "At home in their box"},
        {"on vacation", brain::PetStatus{brain::PetStatus::Vacation{}}, false, "Resting at home"},
        {"holding", brain::PetStatus{brain::PetStatus::Out{}}, true, "Busy holding something"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pip serves every case, so its status and anything it held are set anew each time.
        rig.f.pet(pip).status = c.status;
        rig.letGoOfAll();
        if (c.holds) rig.hold(pip);
        EXPECT_EQ(rig.life().unavailableReason(rig.f.pet(pip)), c.reason);
    }
}

// "Busy right now" says what keeps the pet, and until when where the hold ends by itself.
TEST(Errands, ABusyPetSaysWhatKeepsItAndUntilWhen) {
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo", false);
    const core::Uuid pip = rig.addPet("Pip", false);
    const core::Date now = rig.f.clock->now();
    // One end time for every hold, so all the timed reasons finish with the same text.
    const core::Date later = now.adding(90 * 60);
    // Formatted with the clock's own calendar by the same class, so the expected text follows the
    // current style instead of assuming 12 or 24 hours.
    const std::string time = core::ClockTexts{.calendar = rig.f.clock->calendar()}.time(later);
    const auto simmer = [&](brain::Simmer::Style style, std::optional<core::Uuid> toward) {
        return brain::Simmer{.style = style, .toward = toward, .since = now, .until = later};
    };
    struct Case {
        const char* name;
        std::function<void(brain::Brain&)> hold;
        std::string reason;
    };
    // With nobody to be cross at, a sulk reads as cooling off, and keeping apart has words of its
    // own. A scene on the desktop has no known end, so its reason carries no time.
    const Case cases[] = {
        {"chased and caught", [&](brain::Brain&) { rig.f.pet(pip).simmer = simmer(brain::Simmer::Style::cross, momo); },
         "Busy right now: cross with Momo until " + time},
        {"sulking after a chase", [&](brain::Brain&) { rig.f.pet(pip).simmer = simmer(brain::Simmer::Style::sulk, momo); },
         "Busy right now: sulking at Momo until " + time},
        {"cross at nobody", [&](brain::Brain&) { rig.f.pet(pip).simmer = simmer(brain::Simmer::Style::sulk, std::nullopt); },
         "Busy right now: cooling off until " + time},
        {"keeping apart", [&](brain::Brain&) { rig.f.pet(pip).simmer = simmer(brain::Simmer::Style::apart, std::nullopt); },
         "Busy right now: keeping to itself until " + time},
        {"in time-out", [&](brain::Brain& b) { b.timeOuts.push_back(brain::TimeOut{.pet = pip, .since = now, .until = later}); },
         "Busy right now: in time-out until " + time},
        {"in a scene on the desktop", [&](brain::Brain& b) { b.context.occupied.insert(pip); },
         "Busy right now: in the middle of something on the desktop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moods sit on the pet, time-outs and occupied pets on the brain. All three are cleared,
        // or a hold from an earlier case could supply the reason for this one.
        rig.f.pet(pip).simmer.reset();
        rig.f.brain.timeOuts.clear();
        rig.f.brain.context.occupied.clear();
        c.hold(rig.f.brain);
        EXPECT_EQ(rig.life().unavailableReason(rig.f.pet(pip)), c.reason);
    }
}

// The reasons write their times as the program does, the form the away rows use beside them.
TEST(Errands, TheReasonsWriteTimesInTheProgramsForm) {
    // Keeps the British style for as long as this object lives, so it needs a name and has to come
    // before the reason is asked for.
    const core::test::HeldClockStyle british({.locale = "en-GB"});
    LifeRig rig;
    const core::Uuid pip = rig.addPet("Pip", false);
    const core::Date back = rig.f.clock->now().adding(90 * 60); // 13:30 in the fixture's zone
    rig.f.pet(pip).status = brain::PetStatus{brain::PetStatus::Visiting{"ann", back}};
    EXPECT_EQ(rig.life().unavailableReason(rig.f.pet(pip)), "Away until 13:30");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
