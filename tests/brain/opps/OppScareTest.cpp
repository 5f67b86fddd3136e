/*
 * Checks what applying a finished scare does to the brain: the visit record, memories, bonds,
 * chaos and the order of the events. A helper builds a lion chase after Vic with chosen rescuers
 * and victims, and apply() runs it on the fixture's world. Effects stay in that world, so tests
 * that apply more than one report reset whatever they measure again.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/reports/OppScareReport.hpp"
#include "brain/opps/Opps.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using content::OppKind;

struct PlayedScare : ::testing::Test {
    testing::BrainFixture world;
    core::Uuid vic = world.add("Vic");
    core::Uuid a = world.add("Ada");
    core::Uuid b = world.add("Bo");
    core::Uuid c = world.add("Cy");
    core::Uuid d = world.add("Dee");
    core::Uuid e = world.add("Eve");
    core::Uuid f = world.add("Fay");

    void SetUp() override {
        // With bonds at 0, an affinity read after a scare is exactly what the scare added.
        for (Relationship& r : world.brain.household.relationships) r.affinity = 0;
    }
    // The visit names Vic as its victim in any case; the victims list may name further pets or
    // repeat Vic.
    OppScareReport report(std::vector<core::Uuid> rescuers, std::vector<core::Uuid> victims = {},
                          std::string outcome = "gotAway") {
        return {.visit = {.opp = OppKind::lion, .trick = "chase", .victim = vic, .outcome = std::move(outcome)},
                .rescuers = std::move(rescuers),
                .victims = std::move(victims)};
    }
    BrainEvents apply(const OppScareReport& r) { return opps::oppScare(world.brain, r); }
    std::vector<std::string> memories(const core::Uuid& pet) {
        std::vector<std::string> texts;
        // Skips opp memories worded "across the screen", so the lists compared below hold just
        // what the scare's parts left. Texts are templates with placeholders such as {opp} still
        // in them.
        for (const Memory& m : world.brain.memories(pet))
            if (m.kind == MemoryKind::opp && m.templateText.find("across the screen") == std::string::npos)
                texts.push_back(m.templateText);
        return texts;
    }
    double affinity(const core::Uuid& from, const core::Uuid& to) { return world.brain.household.affinity(from, to); }
};

constexpr auto shaken = "{opp} chased me across the desktop. I was shaken, then it passed.";
constexpr auto comforted = "{opp} chased me across the desktop. {friend} stayed with me.";

TEST_F(PlayedScare, AVisitThatLeftOrAVictimWhoMovedOutLeavesOnlyTheVisit) {
    // A record has to exist beforehand, because the checks below dereference it even when the
    // scare itself adds nothing.
    world.brain.household.lastOpp = OppRecord{.day = 1, .visits = 1, .outcome = "shooed"};
    EXPECT_TRUE(apply(report({a}, {b}, "left")).empty());
    EXPECT_EQ(world.brain.household.lastOpp->victimDays, std::nullopt);
    auto gone = report({a}, {b});
    // The outcome is an ordinary getaway this time, so the unknown victim alone must stop the
    // memories and the chaos, for rescuer and second victim too.
    gone.visit.victim = core::Uuid::random();
    apply(gone);
    EXPECT_EQ(world.brain.household.lastOpp->victimDays, std::nullopt);
    EXPECT_TRUE(memories(a).empty() && memories(b).empty());
    EXPECT_EQ(world.brain.chaosHeat(), 0);
}

TEST_F(PlayedScare, ChaosRisesByTheScaresSize) {
    struct Case {
        std::vector<core::Uuid> rescuers, victims;
        std::vector<OppKind> companions;
        bool vicInBox;
        double heat;
    };
    // A second victim adds 0.6 even with Vic in the box. Being rescued raises the heat as well:
    // two rescuers give 2.6, and the single rescuer in a later test gives 2.3.
    const Case cases[] = {
        {{}, {}, {}, false, 1.0},
        {{}, {a}, {}, true, 1.6},
        {{a, b}, {}, {}, false, 2.6},
        {{a, b, c, d, e, f}, {a, b}, {OppKind::fox, OppKind::croc}, false, 4.8},
    };
    for (const Case& k : cases) {
        // Heat adds up from one report to the next, so each row starts from none.
        world.brain.chaos = ChaosHeat{};
        world.pet(vic).status = k.vicInBox ? PetStatus{petstatus::InBox{}} : PetStatus{petstatus::Out{}};
        auto r = report(k.rescuers, k.victims);
        r.companions = k.companions;
        apply(r);
        EXPECT_NEAR(world.brain.chaosHeat(), k.heat, 1e-9) << k.rescuers.size() << " rescuers";
    }
}

TEST_F(PlayedScare, UnhelpedVictimsAreShakenAndNobodyBonds) {
    world.pet(vic).status = petstatus::InBox{};
    // Ada is rescuer and victim at once. With Vic in the box she has nobody else to stand with, so
    // she counts as unhelped and gains no bond.
    apply(report({a}, {a}));
    EXPECT_EQ(memories(a), std::vector<std::string>{shaken}) << "the only rescuer is the only victim here";
    EXPECT_TRUE(memories(vic).empty()) << "in the box";
    EXPECT_EQ(affinity(a, vic), 0);
}

TEST_F(PlayedScare, VictimDaysKeepTheLastFourteenDaysAndAddTodayPerVictim) {
    world.brain.household.day = 20;
    // Today is day 20, so the fourteen days kept are 7 to 20. Ada's 5 falls out while 7 and 19
    // stay. Bo's one day, 3, is too old, and Bo leaves the map altogether.
    world.brain.household.lastOpp = OppRecord{
        .day = 18, .visits = 4, .outcome = "shooed",
        .victimDays = std::map<std::string, std::vector<int>>{{a.text(), {5, 7, 19}}, {b.text(), {3}}}};
    world.pet(c).status = petstatus::InBox{};
    // Ada is listed twice but gets day 20 once, and the unknown id gets no entry. Cy is in the box
    // and is still counted as chased.
    apply(report({}, {vic, a, c, core::Uuid::random(), a}));
    const OppRecord& record = *world.brain.household.lastOpp;
    EXPECT_EQ(record.visits, 5) << "the visit itself counted one more";
    EXPECT_EQ(record.outcome, "gotAway");
    const std::map<std::string, std::vector<int>> days{{vic.text(), {20}}, {a.text(), {7, 19, 20}}, {c.text(), {20}}};
    EXPECT_EQ(record.victimDays, days);

    // Without an earlier record the visit has to create one, starting at a single visit.
    world.brain.household.lastOpp.reset();
    apply(report({}));
    EXPECT_EQ(world.brain.household.lastOpp->visits, 1);
    EXPECT_EQ(world.brain.household.lastOpp->day, 20);
}

TEST_F(PlayedScare, RescuersCountOnceWhenHereAndALoneVictimNeverRescuesItself) {
    world.pet(c).status = petstatus::InBox{};
    // Four entries shrink to one rescuer: Vic is the lone victim, Ada's repeat is dropped and Cy
    // is in the box.
    apply(report({vic, a, a, c}));
    EXPECT_EQ(memories(vic), std::vector<std::string>{comforted});
    EXPECT_EQ(memories(a), std::vector<std::string>{"I stood with {victim} against {opp}."});
    EXPECT_TRUE(memories(c).empty());
    EXPECT_NEAR(world.brain.chaosHeat(), 2.3, 1e-9) << "one rescuer";

    // Among two victims the first may stand with the other.
    apply(report({vic}, {b}));
    // Vic has a victim's memory and a rescuer's memory by now, and the rescuer's is written last.
    const auto stood = world.brain.memories(vic).back();
    EXPECT_EQ(stood.templateText, "I stood with {victim} against {opp}.");
    // Names Bo and not Vic, so a rescuer who is also a victim is left out of those it stood with.
    EXPECT_EQ(stood.params.at("victim"), "pet:" + b.text());
    EXPECT_EQ(stood.params.at("opp"), "the lion");
}

TEST_F(PlayedScare, FacingTheOppTogetherLiftsAQuarrelToItsEdge) {
    struct Case {
        double ab, ba, afterAB, afterBA;
    };
    // In the first row both sides gain 5. In the second, -40 gains 26 and -20 gains 9, so the
    // worse side is lifted further. In the third, -80 and -70 both end at -29: the lift leads to
    // an edge and is no fixed step.
    const Case cases[] = {
        {-28, -28, -23, -23}, // neutral on the mean: only the bond of five
        {-40, -20, -14, -11}, // tension by the lower side
        {-80, -70, -29, -29}, // beef
    };
    for (const Case& k : cases) {
        // Both directions are set again per row, because the row before has lifted them.
        world.setAffinity(a, b, k.ab);
        world.setAffinity(b, a, k.ba);
        world.pet(vic).status = petstatus::InBox{}; // keeps the victim out of the group
        apply(report({a, b}));
        EXPECT_NEAR(affinity(a, b), k.afterAB, 1e-9) << k.ab;
        EXPECT_NEAR(affinity(b, a), k.afterBA, 1e-9) << k.ba;
    }
}

TEST_F(PlayedScare, VictimsWarmMostToTheirComfortersAndRolesLeaveTheirOwnMemories) {
    auto r = report({a, b, c});
    // Ada has two plans, comforter and then glance. Dee and Eve hold parts without being rescuers,
    // and Vic has a part despite being the victim.
    r.roles = {{a, OppRole::comforter}, {b, OppRole::caller}, {c, OppRole::shield}, {a, OppRole::glance},
               {d, OppRole::filmer, FilmStyle::photo}, {e, OppRole::freezer}, {vic, OppRole::filmer}};
    apply(r);
    // Five is the bond from facing the opp together. The part adds 4 for a comforter, 3 for a
    // caller and 2 for a shield, and the sum starts from 0.
    EXPECT_NEAR(affinity(vic, a), 5 + 4, 1e-9) << "the first plan of a pet counts";
    EXPECT_NEAR(affinity(vic, b), 5 + 3, 1e-9);
    EXPECT_NEAR(affinity(vic, c), 5 + 2, 1e-9);
    // The report sets no police answer, and the caller's memory then ends with nobody picking up.
    EXPECT_EQ(memories(b).back(), "I called the police on {opp}. Nobody picked up. We handled it.");
    EXPECT_EQ(memories(d), std::vector<std::string>{"I filmed {opp} chasing {victim}."});
    EXPECT_EQ(memories(e), std::vector<std::string>{"I froze when {opp} came. Nobody minded."});
    EXPECT_EQ(memories(vic), std::vector<std::string>{comforted}) << "a victim's filmer plan writes nothing";
    const Memory held = world.brain.memories(vic).back();
    // The victim comes first, then the rescuers in report order. The filmer and the freezer are
    // not among the actors.
    EXPECT_EQ(held.actors, (std::vector{vic, a, b, c}));
    EXPECT_EQ(held.params.at("friend"), "pet:" + a.text());

}

TEST_F(PlayedScare, TheVictimsComeFirstThenTheRescuersThenTheRolesThenTheChaos) {
    auto r = report({a, b});
    r.roles = {{c, OppRole::freezer}};
    const BrainEvents events = apply(r);
    // Looked up with at(), which throws for an unlisted pet, so an event for someone unexpected
    // fails the test.
    const std::map<core::Uuid, std::string> names{{vic, "vic"}, {a, "a"}, {b, "b"}, {c, "c"}};
    std::vector<std::string> seen;
    for (const BrainEvent& event : events) {
        // Events of other types are passed over, so the sequence below covers memories, emotes and
        // chaos.
        if (const auto* memory = event.as<event::MemoryAdded>()) seen.push_back("memory " + names.at(memory->memory.owner));
        if (const auto* emote = event.as<event::Emote>()) seen.push_back("happy " + names.at(emote->pet));
        if (event.as<event::ChaosChanged>()) seen.push_back("chaos");
    }
    // Vic, Ada and Bo get a memory directly followed by an emote. Cy froze and gets the memory
    // without one, and the chaos change closes the list once.
    EXPECT_EQ(seen, (std::vector<std::string>{"memory vic", "happy vic", "memory a", "happy a", "memory b", "happy b",
                                              "memory c", "chaos"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
