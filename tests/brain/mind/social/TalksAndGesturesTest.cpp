/*
 * Checks what follows from the user's choices: answers to open threads and memory moments, making
 * up, group hangs, winning a pet back, renaming, bringing out and sending home, and the inputs
 * that pass through handle(). Most tests compare the full list of returned events, so their order
 * counts as well. Many acts are limited to once per thread, day or stay, and a refused act returns
 * an empty list, which is why tests often repeat a call.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/mind/social/Gestures.hpp"
#include "brain/mind/social/Talks.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

// The algorithm returns a signed difference, and the cast lets the result be compared with
// unsigned literals.
template <class E>
std::size_t count(const BrainEvents& events) {
    return static_cast<std::size_t>(std::ranges::count_if(events, [](const BrainEvent& e) { return e.is<E>(); }));
}

// Makes a pet count as away for an hour, for tests of inputs that need it present.
void visiting(BrainFixture& f, const core::Uuid& pet) {
    f.pet(pet).status = PetStatus{PetStatus::Visiting{"friend", f.clock->now().adding(3600)}};
}

TEST(Talks, AnsweredOnceAndLeftStandingWhenItsPetIsGone) {
    BrainFixture f;
    const auto a = f.add("Ash");
    EXPECT_TRUE(talks::talk(f.brain, TalkAnswer::resolve).empty());
    f.brain.household.cliffhanger = Cliffhanger{core::Uuid{}, Cliffhanger::Issue::grudge, 1};
    EXPECT_TRUE(talks::talk(f.brain, TalkAnswer::resolve).empty());
    EXPECT_TRUE(f.brain.household.cliffhanger) << "a missing pet leaves the thread open";

    f.brain.household.cliffhanger = Cliffhanger{a, Cliffhanger::Issue::beef, 1};
    const auto options = talks::options(f.brain.household);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->first, "Help Ash make peace");
    EXPECT_EQ(options->second, "Tell Ash to stay out of it");
    // Taken before the answer, to show afterwards that no memory was added.
    const auto memories = f.brain.household.memories.size();
    const BrainEvents events = talks::talk(f.brain, TalkAnswer::resolve);
    EXPECT_EQ(events, (BrainEvents{event::TrustChanged{a, 5, 5.3}, BrainEvent::speak(a, "peacemaker")}))
        << "no feud: no memory, still the trust and the line";
    EXPECT_EQ(f.brain.household.memories.size(), memories);
    // The first answer closed the thread, so a second finds nothing to answer.
    EXPECT_TRUE(talks::talk(f.brain, TalkAnswer::resolve).empty());
}

TEST(Talks, MemoryMomentAnswersFitOnlyTheirMoment) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const MemoryMoment cold{moment::ColdShoulder{a, std::nullopt}};
    const MemoryMoment jealous{moment::Jealous{a, a, 1, 2}};
    // Answers that belong to the other kind of moment have no effect. The cold moment can still be
    // answered properly afterwards.
    EXPECT_TRUE(talks::answerMemoryMoment(f.brain, cold, MemoryMomentChoice::petIt).empty());
    EXPECT_TRUE(talks::answerMemoryMoment(f.brain, jealous, MemoryMomentChoice::sorry).empty());
    const BrainEvents space = talks::answerMemoryMoment(f.brain, cold, MemoryMomentChoice::space);
    EXPECT_EQ(space, (BrainEvents{BrainEvent::speak(a, "talk.space")}));
    // Giving space lets the cold shoulder last two more hours.
    EXPECT_EQ(f.pet(a).coldShoulderUntil, f.clock->now().adding(7200));
}

TEST(Talks, MakingUpAPetGrudgeResolvesOnlyThatPair) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bea");
    const auto c = f.add("Cy");
    // Pair and reverse are the same two pets seen from either side, and making up settles both.
    // The third memory involves Cy as well, so it stays open.
    const Memory pair = *f.brain.remember(a, MemoryKind::fight, {a, b}, "fought", {}, 0.5, true);
    const Memory reverse = *f.brain.remember(b, MemoryKind::fight, {b, a}, "fought", {}, 0.5, true);
    const Memory third = *f.brain.remember(a, MemoryKind::fight, {a, b, c}, "brawl", {}, 0.5, true);
    f.setAffinity(a, b, -40);
    const BrainEvents events = talks::makeItUp(f.brain, pair.id);
    // The variables above are copies and do not change, so the current flag is looked up by id.
    const auto state = [&](const Memory& m) {
        return std::ranges::find_if(f.brain.household.memories, [&](const Memory& x) { return x.id == m.id; })->resolved;
    };
    EXPECT_TRUE(state(pair));
    EXPECT_TRUE(state(reverse));
    EXPECT_FALSE(state(third));
    // Making up adds 30, from -40 to -10.
    EXPECT_DOUBLE_EQ(f.brain.household.affinity(a, b), -10);
    EXPECT_EQ(count<event::MemoryAdded>(events), 2u);
    EXPECT_EQ(events.back(), BrainEvent::speak(a, "makeup"));
    EXPECT_EQ(f.brain.household.log.back().detail, "makeItUp");
    // With no other pet in the memory there is nobody to make up with, so nothing happens.
    const Memory lonely = *f.brain.remember(a, MemoryKind::fight, {a}, "alone", {}, 0.5, true);
    EXPECT_TRUE(talks::makeItUp(f.brain, lonely.id).empty());
}

TEST(GroupHang, OncePerDayWithEveryOrderedPairAndTwoVoices) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bea");
    const auto c = f.add("Cy");
    // Starting from 0 in each direction makes the gain readable: every ordered pair must end at 5.
    for (const auto& x : {a, b, c})
        for (const auto& y : {a, b, c})
            if (x != y) f.setAffinity(x, y, 0);
    const BrainEvents events = gestures::groupHang(f.brain);
    EXPECT_EQ(events, (BrainEvents{event::GroupHang{}, BrainEvent::speak(a, "group.hang"),
                                   BrainEvent::speak(b, "group.hang")}));
    for (const auto& x : {a, b, c})
        for (const auto& y : {a, b, c})
            if (x != y) { EXPECT_DOUBLE_EQ(f.brain.household.affinity(x, y), 5); }
    EXPECT_EQ(f.brain.household.residentPetID, c);
    EXPECT_TRUE(gestures::groupHang(f.brain).empty());
    // The limit follows the household's day, so raising the number is enough to allow another
    // hang.
    f.brain.household.day += 1;
    EXPECT_FALSE(gestures::groupHang(f.brain).empty());
}

TEST(Gestures, WinBackStepsCountOncePerStay) {
    BrainFixture f;
    const auto a = f.add("Ash");
    f.pet(a).trust = 1;
    f.pet(a).status = PetStatus{PetStatus::InBox{f.clock->now(), f.clock->now().adding(86400)}};
    const BrainEvents first = gestures::winBack(f.brain, a, WinBackStep::tuna);
    EXPECT_EQ(first, (BrainEvents{event::TrustChanged{a, 1, 2}, BrainEvent::speak(a, "box.tuna")}));
    // The same step again in this stay gives neither trust nor a line. The other two steps still
    // count, and together the three raise trust from 1 to 4.
    EXPECT_TRUE(gestures::winBack(f.brain, a, WinBackStep::tuna).empty());
    gestures::winBack(f.brain, a, WinBackStep::lofi);
    gestures::winBack(f.brain, a, WinBackStep::note);
    EXPECT_DOUBLE_EQ(f.pet(a).trust, 4);
}

TEST(Gestures, RenameTrimsCleansAndBoundsTheName) {
    BrainFixture f;
    const auto a = f.add("Ash");
    EXPECT_EQ(gestures::rename(f.brain, a, "  Mochi\n"), (BrainEvents{BrainEvent::petStatusChanged(a)}));
    EXPECT_EQ(f.pet(a).name, "Mochi");
    gestures::rename(f.brain, a, "Mo\u202Echi\u0007");
    EXPECT_EQ(f.pet(a).name, "Mochi") << "direction overrides and control characters are dropped";
    // The last one consists of nothing but a dropped character, so it is empty once cleaned and
    // refused like the first two. 25 is one over the limit, and 24 is accepted below.
    for (const std::string& bad : std::vector<std::string>{"", "   ", std::string(25, 'x'), "\u202E"})
        EXPECT_TRUE(gestures::rename(f.brain, a, bad).empty()) << bad;
    EXPECT_FALSE(gestures::rename(f.brain, a, std::string(24, 'x')).empty());
    // An e with its combining accent is two code points but one visible character.
    EXPECT_FALSE(gestures::rename(f.brain, a, "e\u0301e\u0301").empty()) << "counted as characters the user sees";
}

TEST(Gestures, BringOutAndSendHome) {
    BrainFixture f;
    std::vector<core::Uuid> pets;
    for (int i = 0; i < 11; ++i) pets.push_back(f.add("P" + std::to_string(i)));
    // Eleven pets are added and the last is put at home, which leaves exactly ten out. Sending one
    // home later frees the place.
    f.pet(pets[10]).status = PetStatus{PetStatus::Home{}};
    EXPECT_TRUE(gestures::bringOut(f.brain, pets[10]).empty()) << "ten are out already";
    // The pet speaks before it leaves, whereas one brought out changes status first and speaks
    // after. Either way the line falls while it is out.
    EXPECT_EQ(gestures::sendHome(f.brain, pets[0]),
              (BrainEvents{BrainEvent::speak(pets[0], "send.home"), BrainEvent::petStatusChanged(pets[0])}));
    EXPECT_EQ(gestures::bringOut(f.brain, pets[10]),
              (BrainEvents{BrainEvent::petStatusChanged(pets[10]), BrainEvent::speak(pets[10], "come.out")}));
    // It is out by now, so asking again does nothing.
    EXPECT_TRUE(gestures::bringOut(f.brain, pets[10]).empty());
}

TEST(Gestures, BrbCountsThePressAndTheFirstOutPetSpeaks) {
    BrainFixture f;
    const auto a = f.add("Ash");
    f.add("Bea");
    const BrainEvents events = gestures::brb(f.brain);
    EXPECT_EQ(events, (BrainEvents{BrainEvent::speak(a, "brb")}));
    EXPECT_EQ(f.brain.household.brb, f.clock->now());
    // No activity was recorded before, so the press itself must create the day's record. The check
    // also guards the dereference on the next line.
    ASSERT_NE(f.brain.household.activityFor(1), nullptr);
    EXPECT_EQ(f.brain.household.activityFor(1)->brbPresses, 1);
}

TEST(Handle, DropsInputsForAwayPetsAndServesTheRest) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bea");
    // Answered while Ash is still here, which shows that the empty result for the same input below
    // comes from its visit.
    EXPECT_EQ(f.brain.handle(input::CareAnswered{a, false}), (BrainEvents{BrainEvent::speak(a, "care.notreally")}));
    visiting(f, a);
    EXPECT_TRUE(f.brain.handle(input::CareAnswered{a, true}).empty());
    EXPECT_TRUE(f.brain.handle(input::SetComfortPet{a}).empty());
    EXPECT_FALSE(f.brain.handle(input::MakePeace{a, b}).empty()) << "no target, never dropped";
    // Bea is not in the box, so there is nothing to let out.
    EXPECT_TRUE(f.brain.handle(input::LetOut{b}).empty());
    EXPECT_TRUE(f.brain.handle(input::DressesThemselves{core::Uuid{}, true}).empty());
    // An empty list does not mean that the input was ignored: this one changes the setting without
    // an event, and so do the sports sides below.
    EXPECT_TRUE(f.brain.handle(input::SetChaos{ChaosLevel::unhinged}).empty());
    EXPECT_EQ(f.brain.household.chaos, ChaosLevel::unhinged);
    EXPECT_TRUE(f.brain.handle(input::SetSportsSides{{{b, "yours"}, {a, "maybe"}}}).empty());
    // Bea's side is stored even though the entry for Ash in the same input leaves Ash without one.
    EXPECT_EQ(f.pet(b).sportsSide, "yours");
    EXPECT_FALSE(f.pet(a).sportsSide);
    EXPECT_EQ(f.brain.handle(input::DragOffWork{b}), (BrainEvents{BrainEvent::speak(b, "sits.dragged")}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
