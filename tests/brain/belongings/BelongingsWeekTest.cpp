/*
 * Plays a whole week of lending among ten pets and checks that it is repeatable. Each hour runs
 * the clock, one possible borrow, the social step, the late-loan step and the answers to open
 * reports, in that order. The events from each step pass through one function that turns them into
 * text lines and counts. Two runs with the same household id must give the same lines, and a run
 * with another id must differ.
 */
#include "brain/belongings/Belongings.hpp"
#include "brain/fixtures/BelongingsFixture.hpp"
#include "brain/mind/BrainInput.hpp"

#include <array>
#include <gtest/gtest.h>
#include <utility>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

struct Week {
    // Lines in the order they happened, each led by its pet day or, for the opening grant total,
    // by the word granted. Comparing two of these lists compares two whole weeks.
    std::vector<std::string> transcript;
    std::map<std::string, int> counts;
};

void note(Week& week, const Brain& brain, const BrainEvents& events) {
    for (const BrainEvent& event : events) {
        // Stays empty for an event that none of the branches below knows, and such an event is
        // then skipped.
        std::string line;
        if (const auto* b = event.as<event::Borrowed>())
            line = "borrowed " + std::string(core::enumId(b->outcome)) + " " + b->item;
        else if (const auto* c = event.as<event::LoanComplaint>())
            line = "complaint " + c->item;
        else if (const auto* e = event.as<event::LoanEnded>())
            line = "ended " + std::string(core::enumId(e->end)) + " " + e->item;
        else if (const auto* s = event.as<event::Surprise>(); s && s->instance.type == "loan.report")
            line =
                "report " + s->instance.params.at("item") + " after " + s->instance.params.at("hours") + "h";
        else if (event.is<event::BelongingsChanged>())
            line = "things changed";
        if (line.empty()) continue;
        // The count is kept under the first word only, so "borrowed fine kite" adds one to
        // "borrowed". The test looks these words up, so changing how a line begins means changing
        // its list too.
        week.counts[line.substr(0, line.find(' '))] += 1;
        week.transcript.push_back("day " + std::to_string(brain.household.day) + ": " + line);
    }
}

// Ten pets for a week: every hour the clock steps, the first pair that may borrow settles a borrow
// by the odds (as the surprise director would), the social step complains and reports, and the
// user answers each loan card in turn with "a while longer" and "ask for it back".
Week playWeek(const core::Uuid& household) {
    BelongingsFixture f;
    // The id is the only input that differs between runs. It is set before the pets arrive, so
    // their first things are granted under it as well.
    f.brain.household.id = household;
    constexpr std::array<std::pair<const char*, std::array<const char*, 2>>, 10> cast{
        {{"Miso", {"playful", "sneaky"}},
         {"Bean", {"loyal", "friendly"}},
         {"Pip", {"proud", "judgy"}},
         {"Tofu", {"sleepy", "chill"}},
         {"Nori", {"oddball", "loud"}},
         {"Kiwi", {"shy", "anxious"}},
         {"Mochi", {"independent", "curious"}},
         {"Yuzu", {"peacemaker", "loyal"}},
         {"Bao", {"competitive", "dramatic"}},
         {"Suki", {"moody", "holdsGrudges"}}}};
    Week week;
    std::vector<core::Uuid> pets;
    for (const auto& [name, traits] : cast) {
        // The size is read before the pet is pushed, so positions 0, 3, 6 and 9 become dogs (Miso,
        // Tofu, Mochi, Suki) and the other six become cats.
        const core::Uuid pet =
            f.add(name, {traits[0], traits[1]}, pets.size() % 3 == 0 ? Kind::dog : Kind::cat);
        pets.push_back(pet);
    }
    note(week, f.brain, {event::BelongingsChanged{}}); // the first things were granted on arrival
    week.transcript.push_back("granted " + std::to_string(belongings::all(f.brain).size()));

    // Lives outside the hour loop so that the answers keep alternating from one report to the
    // next, even when days lie between them.
    bool extendNext = true;
    for (int hour = 0; hour < 7 * 24; ++hour) {
        f.advance(3600);
        note(week, f.brain, f.brain.tick());
        for (const core::Uuid& borrower : pets) {
            // Owners are tried in the order the pets were added, and the pet itself is among them,
            // so canAsk must refuse a pet that asks itself.
            const auto owner = std::ranges::find_if(
                pets, [&](const core::Uuid& o) { return belongings::canAsk(f.brain, borrower, o); });
            if (owner == pets.end()) continue;
            // Relies on canAsk accepting only an owner with something to lend. The result is
            // copied, so it does not depend on the list that settling the borrow changes.
            const auto thing = *belongings::itemToLend(f.brain, *owner, borrower);
            const auto odds = belongings::borrowOdds(f.brain, *owner, borrower, thing);
            // The four weights are the shares of one whole, so exactly one outcome is drawn, a
            // refusal included.
            const auto outcome = f.brain.roll("week.borrow", [&](core::PCG32& g) {
                return g.weighted(
                    std::vector<std::pair<BorrowOutcome, double>>{{BorrowOutcome::declined, odds.declined()},
                                                                  {BorrowOutcome::fine, odds.fine()},
                                                                  {BorrowOutcome::damaged, odds.damage()},
                                                                  {BorrowOutcome::late, odds.overdue()}});
            });
            note(
                week, f.brain,
                belongings::settleBorrow(f.brain, *outcome, borrower, *owner,
                                         {{"belonging", thing.id.text()}, {"hours", "3"}, {"react", "sad"}}));
            // Stops at the first pair that settles, so there is at most one borrow an hour, and
            // pets early in the cast get the first chance.
            break;
        }
        note(week, f.brain, f.brain.socialTick());
        // A report opens a card, so the late-loan step waits until no other card is running.
        if (f.brain.activeSurprises.empty()) note(week, f.brain, belongings::lateLoanTick(f.brain));
        for (const content::Belonging& reported : belongings::openReports(f.brain)) {
            // The exchange hands back the old value and stores its opposite: the first report is
            // extended, the second asked back, the third extended again.
            const auto choice =
                std::exchange(extendNext, !extendNext) ? LoanChoice::extend : LoanChoice::askBack;
            note(week, f.brain, f.brain.handle(BrainInput{input::LoanAnswer{reported.id, choice}}));
        }
    }
    return week;
}

TEST(BelongingsWeek, TenPetsGrantLendReturnLateAndComplainTheSameWayFromTheSameSeed) {
    const core::Uuid home = *core::Uuid::parse("6A1F2C3D-0000-4000-8000-00000000B060");
    const Week week = playWeek(home);
    // The lookup is guarded because at() throws on a missing word. A kind of event that never
    // happened then fails as 0 and names itself.
    for (const char* happened : {"borrowed", "complaint", "report", "ended", "things"})
        EXPECT_GT(week.counts.contains(happened) ? week.counts.at(happened) : 0, 0) << happened;
    // Both endings count as a late return here, whichever of the two closed the loan.
    const auto returnedLate = std::ranges::count_if(week.transcript, [](const std::string& line) {
        return line.find("ended returnedLate") != std::string::npos ||
               line.find("ended capped") != std::string::npos;
    });
    EXPECT_GT(returnedLate, 0) << "the nightly tidy sends long loans home";

    EXPECT_EQ(playWeek(home).transcript, week.transcript);
    // This id differs from the first in its last digit only, which is enough to change the week.
    EXPECT_NE(playWeek(*core::Uuid::parse("6A1F2C3D-0000-4000-8000-00000000B061")).transcript,
              week.transcript);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
