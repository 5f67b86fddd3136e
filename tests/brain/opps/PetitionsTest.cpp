#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/reports/OppScareReport.hpp"
#include "brain/opps/Opps.hpp"
#include "brain/travel/Travel.hpp"
#include "content/atlas/AtlasPlaces.hpp"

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
    world.brain.household.day = 40;
    world.brain.household.petitions.emplace();
    stored(b).complaints = 3;
    stored(b).unhandled = 4;
    stored(b).vacationDays = {20, 30};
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
    EXPECT_EQ(fedUp.vacationDays, (std::vector{20, 30})) << "two vacations in 30 days: no third";
    EXPECT_FALSE(fedUp.onVacation);
}

TEST_F(Petitions, AFedUpPetLeavesOnAVacationWhoseLengthAndRestFollowItsRecentOnes) {
    struct Case {
        std::string name;
        std::vector<int> before;
        double hours;
        int rest;
        std::vector<int> after;
    };
    const int today = 40;
    const std::vector<Case> cases{
        {"the first", {}, 2, 7, {today}},
        {"one a fortnight ago", {today - 14}, 2, 7, {today - 14, today}},
        {"one ten days ago", {today - 10}, 4, 14, {today - 10, today}},
        {"one thirty days ago is forgotten", {today - 30}, 2, 7, {today}},
    };
    for (const Case& test : cases) {
        testing::BrainFixture home;
        const core::Uuid pet = home.add("Ada");
        home.add("Bo");
        home.brain.household.day = today;
        home.brain.household.petitions = std::map<std::string, Petition>{
            {pet.text(), {.pet = pet, .complaints = 3, .lastIncidentDay = today, .vacationDays = test.before}}};
        const core::Date now = home.brain.now();
        const BrainEvents events = opps::petitionFedUp(home.brain, pet);
        const Petition& after = home.brain.household.petitions->at(pet.text());
        EXPECT_EQ(lines(events).front(), "petition.fedup") << test.name;
        const auto trip = travel::vacation(home.brain, pet);
        ASSERT_TRUE(trip) << test.name;
        EXPECT_EQ(trip->until, now.adding(test.hours * 3600)) << test.name;
        EXPECT_EQ(after.restUntilDay, today + test.rest) << test.name;
        EXPECT_EQ(after.vacationDays, test.after) << test.name;
        EXPECT_TRUE(after.onVacation) << test.name;
        EXPECT_EQ(after.complaints, 0) << test.name;
        const Memory memory = home.brain.memories(pet).back();
        EXPECT_EQ(memory.templateText, "I got fed up with the Opps and took a vacation to {place}.") << test.name;
        EXPECT_EQ(memory.params.at("place"), trip->friendName) << test.name;
    }
}

TEST_F(Petitions, AFedUpPetThatCannotLeaveGetsTheMeetingAndItsCountsCleared) {
    world.brain.household.petitions.emplace();
    stored(a).complaints = 3;
    // Five away already: nobody else may leave.
    const content::atlas::Place& place = content::atlas::Place::all().front();
    for (const core::Uuid& away : {b, c, d, e, world.add("Fay")})
        ASSERT_FALSE(travel::beginVacation(world.brain, away, place, VacationLength::oneHour).empty());
    const auto said = lines(opps::petitionFedUp(world.brain, a));
    EXPECT_EQ(said.back(), "petition.eased");
    EXPECT_FALSE(travel::vacation(world.brain, a));
    EXPECT_FALSE(stored(a).onVacation);
    EXPECT_EQ(stored(a).complaints, 0);
    EXPECT_EQ(stored(a).restUntilDay, world.brain.household.day + 14);
}

TEST_F(Petitions, APetBackFromAFedUpVacationIsWelcomedOnceTheVacationEnds) {
    world.brain.household.petitions.emplace();
    stored(a).complaints = 3;
    ASSERT_FALSE(opps::petitionFedUp(world.brain, a).empty());
    ASSERT_TRUE(stored(a).onVacation);
    world.advance(2 * 3600);
    const auto said = lines(travel::endDueVacations(world.brain));
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "atlas.back");
    EXPECT_NE(std::ranges::find(said, "petition.back"), said.end());
    EXPECT_FALSE(stored(a).onVacation);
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
