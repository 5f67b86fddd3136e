/*
 * Covers the way to a new case: whether a pet may file against another, how strong its grudge is,
 * and which memories or loans give it something to file about. The eligibility tests arrange
 * earlier cases by day and status and ask canFile. The others build memories, bonds and belongings
 * and read the resulting leads with their evidence. Gathering leads is separate from permission to
 * file: leads are still returned while a case between the same two pets is open.
 */
#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::JusticeWorld;

struct Filing : ::testing::Test {
    JusticeWorld world;
    Brain& brain = world.brain;
    // Members are initialised in order of declaration, so these have to stay below the world that
    // creates them.
    core::Uuid bea = world.add("Bea");
    core::Uuid juno = world.add("Juno");
};

TEST_F(Filing, WhoMayFileAgainstWhom) {
    const struct {
        const char* why;
        std::function<void(JusticeWorld&, const core::Uuid& accused)> change;
        bool files;
    } rows[] = {
        {"two pets out", [](JusticeWorld&, const core::Uuid&) {}, true},
        {"a stray", [](JusticeWorld& w, const core::Uuid& a) { w.pet(a).isStray = true; }, false},
        {"in the box", [](JusticeWorld& w, const core::Uuid& a) { w.pet(a).status = PetStatus::InBox{}; }, false},
        {"visiting", [](JusticeWorld& w, const core::Uuid& a) { w.pet(a).status = PetStatus::Visiting{}; }, false},
        {"on vacation", [](JusticeWorld& w, const core::Uuid& a) { w.pet(a).status = PetStatus::Vacation{}; }, true},
        {"a truce",
         [](JusticeWorld& w, const core::Uuid& a) {
             w.brain.household.truces = std::vector<Truce>{{w.brain.newID(), w.miso, a, 10, 30, {}}};
         },
         false},
        {"one case today", [](JusticeWorld& w, const core::Uuid&) { w.file(w.pip, w.miso); }, true},
        {"two cases today",
         [](JusticeWorld& w, const core::Uuid&) {
             w.file(w.pip, w.miso, CaseStatus::settled);
             w.file(w.miso, w.pip, CaseStatus::settled);
         },
         false},
        {"an open case the other way", [](JusticeWorld& w, const core::Uuid& a) { w.file(a, w.miso); }, false},
        {"a hearing", [](JusticeWorld& w, const core::Uuid& a) { w.file(w.miso, a, CaseStatus::hearing); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        // Each row changes a fresh world, so its cases and statuses cannot leak into the next row.
        JusticeWorld fresh;
        const core::Uuid accused = fresh.add("Bea");
        row.change(fresh, accused);
        EXPECT_EQ(justice::canFile(fresh.brain, fresh.miso, accused), row.files);
    }
    EXPECT_FALSE(justice::canFile(brain, world.miso, world.miso));
}

TEST_F(Filing, APairMayFileAgainThreeDaysAfterItsLastCaseClosed) {
    world.setDay(10);
    // Filing is moved back to day 9 while closing stays on day 10. Day 12 is three days after
    // filing but only two after closing, and is refused, so the wait runs from closing. The
    // question is asked the other way round, which shows that it binds both pets.
    world.file(world.miso, world.pip, CaseStatus::warning).filedDay = 9;
    world.setDay(12);
    EXPECT_FALSE(justice::canFile(brain, world.pip, world.miso));
    world.setDay(13);
    EXPECT_TRUE(justice::canFile(brain, world.pip, world.miso));

    brain.household.cases->front().closedDay.reset();
    world.setDay(11);
    EXPECT_TRUE(justice::canFile(brain, world.miso, world.pip)) << "a closed case without a day blocks nothing";
}

TEST_F(Filing, FourConsequencesInAWeekShieldAPet) {
    const auto filedBefore = [&](int day, PetCase& filed) { filed.filedDay = day; };
    PetCase& warned = world.file(bea, world.pip, CaseStatus::warning);
    // emplace returns the stored day, so filing and closing both become 14.
    warned.filedDay = warned.closedDay.emplace(14); // six days back: still in the week
    // Dating the cases before today also keeps them out of the daily limit, so canFile is decided
    // by the count of consequences.
    filedBefore(18, world.file(juno, world.pip, CaseStatus::timeOut));
    filedBefore(18, world.file(world.pip, bea, CaseStatus::dismissed));
    filedBefore(18, world.file(world.pip, juno, CaseStatus::settled));
    filedBefore(19, world.file(bea, world.pip, CaseStatus::open));
    // The warning, the time-out and the still open case make three. Pip is the accused in all of
    // them.
    EXPECT_EQ(justice::consequenceBeats(brain, world.pip), 3) << "dismissed and settled cases never count";
    EXPECT_TRUE(justice::canFile(brain, world.miso, world.pip));

    filedBefore(19, world.file(world.pip, juno, CaseStatus::backfired));
    EXPECT_EQ(justice::consequenceBeats(brain, world.pip), 4) << "a reporter whose case backfired bore it";
    EXPECT_FALSE(justice::canFile(brain, world.miso, world.pip));
    // On day 26 the warning of day 14 and the open case filed on day 19 have both left the week.
    // The other two count by their closing day, which filedBefore did not change.
    world.setDay(26);
    EXPECT_EQ(justice::consequenceBeats(brain, world.pip), 2) << "the time-out and the backfire closed on day 20";
}

TEST_F(Filing, AGrudgeNeedsAColdBondOrAnOpenGrudge) {
    const core::Uuid loud = world.add("Loud", {"dramatic", "judgy"});
    world.setAffinity(loud, world.pip, -9);
    EXPECT_EQ(justice::grudgeStrength(brain, loud, world.pip), 0);
    world.setAffinity(loud, world.pip, -10);
    // At -10 the bond lets the grudge through but adds nothing yet, so the 0.4 comes from the
    // pet's character. At -130 the bond's full share of 1 is added to it.
    EXPECT_DOUBLE_EQ(justice::grudgeStrength(brain, loud, world.pip), 0.4);
    world.setAffinity(loud, world.pip, -130);
    EXPECT_DOUBLE_EQ(justice::grudgeStrength(brain, loud, world.pip), 1.4) << "the bond's share tops out at 1";

    world.remembers(world.miso, MemoryKind::prank, {world.pip, world.miso}, "{a} pranked me.").isGrudge = true;
    // Removing Miso's bonds shows that an open grudge is enough, with no cold bond behind it.
    std::erase_if(brain.household.relationships, [&](const Relationship& r) { return r.from == world.miso; });
    EXPECT_DOUBLE_EQ(justice::grudgeStrength(brain, world.miso, world.pip), 0.35);
}

TEST_F(Filing, MemoriesBecomeLeadsNewestFirst) {
    const auto& pip = world.pip;
    const auto& miso = world.miso;
    const Memory old = world.remembers(miso, MemoryKind::heist, {pip, miso}, "{a} took my snacks.");
    world.brain.household.memories.back().day -= 6;
    world.remembers(miso, MemoryKind::prank, {miso, pip}, "{a} pranked {b}."); // Miso's own prank
    world.remembers(miso, MemoryKind::prank, {pip, miso}, "{a} and {b} ganged up on me.");
    world.remembers(miso, MemoryKind::phone, {pip, miso}, "{a} posted about me. Again.");
    world.remembers(miso, MemoryKind::phone, {pip, miso}, "I think {a} was subtweeting me.");
    // Here the accused is the second actor, and the text speaks of {b}. The template decides which
    // actor did it, not the position in the list.
    world.remembers(miso, MemoryKind::phone, {bea, pip}, "Found out {b} had a second account.");
    const Memory used = world.remembers(miso, MemoryKind::heist, {pip, miso}, "{a} took my snacks.");
    // A memory already cited by a case is spent, even though the case is still open.
    world.file(miso, pip).subject.memory = used.id;
    world.remembers(miso, MemoryKind::borrow, {pip, miso}, "{other} broke my {item}."); // no item

    const auto leads = justice::caseLeads(brain, miso, pip);
    ASSERT_EQ(leads.size(), 4u) << "not the six-day-old, Miso's own prank, the used or the itemless one";
    // Newest first: the second account, the subtweet, the post, then the ganging up. The post's
    // text ends in "Again." and still matches by its beginning.
    EXPECT_EQ(leads[0].kind, CaseKind::catfish);
    EXPECT_DOUBLE_EQ(leads[0].evidence, 0.8);
    EXPECT_EQ(leads[1].kind, CaseKind::subtweet);
    EXPECT_DOUBLE_EQ(leads[1].evidence, 0.4);
    EXPECT_DOUBLE_EQ(leads[2].evidence, 0.65) << "a prefix is enough";
    EXPECT_EQ(leads[3].kind, CaseKind::caper);
    EXPECT_EQ(leads[3].subject.other, std::nullopt) << "two actors name no accomplice";
    EXPECT_EQ(leads[3].subject.topic, "being ganged up on");
    EXPECT_FALSE(justice::caseLeads(brain, miso, miso).size());
    (void)old;
}

TEST_F(Filing, ABrokenThingWeighsLessWhenItIsWrecked) {
    world.catalogHolds("kite", "kite", "the kite");
    auto& broke = world.remembers(world.miso, MemoryKind::borrow, {world.pip, world.miso}, "{other} broke my {item}.");
    broke.params = {{"item", "kite"}};
    auto lead = justice::caseLeads(brain, world.miso, world.pip);
    ASSERT_EQ(lead.size(), 1u);
    // A lead survives without the belonging; it then names only the topic from the catalog.
    EXPECT_EQ(lead[0].subject.belonging, std::nullopt) << "Miso no longer owns a kite";
    EXPECT_DOUBLE_EQ(lead[0].evidence, 0.85);
    EXPECT_EQ(lead[0].subject.topic, "the kite");

    const core::Uuid kiteID = brain.newID();
    brain.household.belongings = BelongingList{std::vector<content::Belonging>{
        {.id = kiteID, .item = "kite", .owner = world.miso, .condition = content::BelongingCondition::wrecked}}};
    lead = justice::caseLeads(brain, world.miso, world.pip);
    EXPECT_EQ(lead[0].subject.belonging, kiteID);
    // A wrecked item lowers the evidence from 0.85 to 0.55.
    EXPECT_DOUBLE_EQ(lead[0].evidence, 0.55);
}

TEST_F(Filing, ALateLoanGrowsStrongerByTheDayOverdue) {
    world.catalogHolds("yarn", "Yarn ball", "the yarn");
    content::Belonging yarn{.id = brain.newID(), .item = "yarn", .owner = world.miso};
    EXPECT_EQ(justice::loanLead(brain, yarn), std::nullopt) << "not lent";
    // Times are in seconds, so this loan began 50 hours ago and fell due 30 hours ago.
    yarn.loan = content::Loan{.borrower = world.pip, .since = brain.now().adding(-50 * 3600.0),
                              .dueAt = brain.now().adding(-30 * 3600.0)};
    const auto lead = justice::loanLead(brain, yarn);
    ASSERT_TRUE(lead);
    // A loan not yet due gives 0.7, as checked below, and this one adds 0.1: thirty hours hold one
    // whole day. The hours in the subject count from the start of the loan, hence 50 and not 30.
    EXPECT_DOUBLE_EQ(lead->evidence, 0.8);
    EXPECT_EQ(lead->subject.hours, 50);
    EXPECT_EQ(lead->subject.item, "Yarn ball");
    yarn.loan->dueAt = brain.now().adding(3600);
    // A lead comes back even with an hour left, so a result from loanLead does not by itself mean
    // that the loan is late.
    EXPECT_DOUBLE_EQ(justice::loanLead(brain, yarn)->evidence, 0.7);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
