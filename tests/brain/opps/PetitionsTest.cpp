#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/reports/OppScareReport.hpp"
#include "brain/opps/Opps.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using content::OppKind;

struct Petitions : ::testing::Test {
    testing::BrainFixture world;
    core::Uuid a = world.add("Ada");
    core::Uuid b = world.add("Bo");
    core::Uuid c = world.add("Cy");
    core::Uuid d = world.add("Dee");
    core::Uuid e = world.add("Eve");

    BrainEvents scare(const core::Uuid& victim, std::string outcome = "gotAway",
                      PoliceResponse police = PoliceResponse::notCalled) {
        const OppScareReport report{
            .visit = {.opp = OppKind::fox, .trick = "chase", .victim = victim, .outcome = std::move(outcome)},
            .police = police};
        return opps::petitionVisit(world.brain, report);
    }
    Petition& stored(const core::Uuid& pet) {
        auto& book = world.brain.household.petitions.value();
        return book.try_emplace(pet.text(), Petition::started(pet, world.brain.household.day)).first->second;
    }
    std::vector<std::string> lines(const BrainEvents& events) {
        std::vector<std::string> keys;
        for (const BrainEvent& event : events)
            if (const auto* speak = event.as<event::Speak>()) keys.push_back(speak->line.key);
        return keys;
    }
};

TEST_F(Petitions, UnhandledScaresCountAndTheSecondSetsTheFirstComplaintFiveMinutesOut) {
    EXPECT_TRUE(scare(a).empty());
    EXPECT_EQ(opps::petition(world.brain, a)->unhandled, 1);
    EXPECT_EQ(opps::petition(world.brain, a)->nextComplaintAt, std::nullopt);
    const core::Date second = world.brain.now();
    scare(a);
    EXPECT_EQ(opps::petition(world.brain, a)->nextComplaintAt, second.adding(300));
    world.advance(60);
    ++world.brain.household.day;
    scare(a);
    EXPECT_EQ(opps::petition(world.brain, a)->unhandled, 3);
    EXPECT_EQ(opps::petition(world.brain, a)->nextComplaintAt, second.adding(300)) << "the earlier time stays";
    EXPECT_EQ(opps::petition(world.brain, a)->lastIncidentDay, world.brain.household.day);
}

TEST_F(Petitions, AHandledScareEasesOneComplaintAndALeftOneChangesNothing) {
    struct Case {
        std::string outcome;
        PoliceResponse police;
        int complaints, after;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"shooed", PoliceResponse::notCalled, 2, 1, {"petition.eased"}},
        {"teamedUp", PoliceResponse::noAnswer, 1, 0, {"petition.eased"}},
        {"gotAway", PoliceResponse::helps, 3, 2, {"petition.eased"}},
        {"left", PoliceResponse::notCalled, 3, 3, {}},
    };
    for (const Case& k : cases) {
        world.brain.household.petitions.emplace();
        stored(a).complaints = k.complaints;
        stored(a).unhandled = 3;
        EXPECT_EQ(lines(scare(a, k.outcome, k.police)), k.said) << k.outcome;
        EXPECT_EQ(stored(a).complaints, k.after) << k.outcome;
        EXPECT_EQ(stored(a).unhandled, 3) << k.outcome;
    }
    world.brain.household.petitions.reset();
    EXPECT_TRUE(scare(b, "sprayed").empty());
    EXPECT_EQ(world.brain.household.petitions, std::nullopt) << "no petition for a pet that never complained";
}

TEST_F(Petitions, OneDuePetComplainsPerTickFirstByIdText) {
    world.brain.household.petitions.emplace();
    std::vector<core::Uuid> due{a, b, c, d};
    std::ranges::sort(due, {}, &core::Uuid::text);
    for (const core::Uuid& pet : due) {
        stored(pet).unhandled = 2;
        stored(pet).nextComplaintAt = world.brain.now();
    }
    world.brain.context.occupied.insert(due[0]);
    world.pet(due[1]).status = petstatus::InBox{};
    stored(due[3]).complaints = 3;
    const BrainEvents events = opps::petitionTick(world.brain);
    EXPECT_EQ(lines(events), std::vector<std::string>{"petition.complaint.1"});
    EXPECT_EQ(events.front().as<event::Speak>()->pet, due[2]);
    const double gap = stored(due[2]).nextComplaintAt->since(world.brain.now());
    EXPECT_GE(gap, 35 * 60);
    EXPECT_LT(gap, 70 * 60);
    EXPECT_EQ(world.brain.memories(due[2]).back().templateText, "I filed complaint number {n} about the Opps.");
    EXPECT_TRUE(opps::petitionTick(world.brain).empty()) << "not due again yet, and nobody else may";
    world.brain.context.focusActive = true;
    world.brain.context.occupied.clear();
    EXPECT_TRUE(opps::petitionTick(world.brain).empty());
}

TEST_F(Petitions, TheNightClearsQuietCountsAndDropsWhatHoldsNothing) {
    world.brain.household.day = 40;
    world.brain.household.petitions.emplace();
    stored(a) = {.pet = a, .unhandled = 2, .complaints = 1, .lastIncidentDay = 37};
    stored(b) = {.pet = b, .unhandled = 2, .complaints = 1, .lastIncidentDay = 37, .onVacation = true};
    stored(c) = {.pet = c, .lastIncidentDay = 1, .vacationDays = {10}};
    stored(d) = {.pet = d, .lastIncidentDay = 1, .vacationDays = {11}};
    stored(e) = {.pet = e, .unhandled = 1, .lastIncidentDay = 39};
    world.brain.household.zida.erase(std::ranges::find(world.brain.household.zida, e, &Pet::id));
    opps::petitionDayTick(world.brain);
    const auto& book = *world.brain.household.petitions;
    EXPECT_FALSE(book.contains(a.text())) << "quiet for three days with nothing else to hold";
    EXPECT_EQ(book.at(b.text()).complaints, 1) << "counts wait while on vacation";
    EXPECT_FALSE(book.contains(c.text())) << "a vacation 30 days ago is forgotten";
    EXPECT_EQ(book.at(d.text()).vacationDays, std::vector{11});
    EXPECT_FALSE(book.contains(e.text())) << "moved out";

    world.brain.household.petitions = std::map<std::string, Petition>{{a.text(), Petition::started(a, 1)}};
    opps::petitionDayTick(world.brain);
    EXPECT_EQ(world.brain.household.petitions, std::nullopt);
}

TEST_F(Petitions, AnUnhandledScareMakesEveryPetWithThreeComplaintsFedUpAndTheHouseMeets) {
    world.brain.household.petitions.emplace();
    stored(b).complaints = 3;
    stored(b).unhandled = 4;
    stored(c).complaints = 3;
    stored(c).onVacation = true;
    const double before = world.brain.household.affinity(a, b);
    const BrainEvents events = scare(a);
    const Petition& fedUp = stored(b);
    EXPECT_EQ(fedUp.complaints, 0);
    EXPECT_EQ(fedUp.unhandled, 0);
    EXPECT_EQ(fedUp.restUntilDay, world.brain.household.day + 14);
    EXPECT_EQ(stored(c).complaints, 3) << "away on vacation";
    const auto said = lines(events);
    EXPECT_EQ(std::ranges::count(said, "petition.meeting"), 2) << "four others, two of them speak";
    EXPECT_EQ(said.back(), "petition.eased");
    EXPECT_GT(world.brain.household.affinity(a, b), before);
    EXPECT_EQ(world.brain.memories(b).back().actors.size(), 4u) << "the pet and the first three others";
}

TEST_F(Petitions, OnlyAPetBackFromAFedUpVacationIsWelcomed) {
    EXPECT_TRUE(opps::petitionComeback(world.brain, a).empty());
    world.brain.household.petitions.emplace();
    stored(a).onVacation = true;
    const auto said = lines(opps::petitionComeback(world.brain, a));
    EXPECT_EQ(said, (std::vector<std::string>{"petition.back", "petition.welcome", "petition.welcome"}));
    EXPECT_FALSE(stored(a).onVacation);
    EXPECT_TRUE(opps::petitionComeback(world.brain, a).empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
