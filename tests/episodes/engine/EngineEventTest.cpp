/*
 * Checks the value types that carry data into and out of the household engine. Equality has to
 * look at the payload as well as the kind, brain events have to be wrapped and appended in their
 * order, and events and inputs have to survive encoding to JSON text and back. No engine is built
 * here: the values are made by hand and compared directly.
 */
#include "episodes/engine/EngineEvent.hpp"

#include "episodes/engine/EngineInput.hpp"

#include <gtest/gtest.h>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

// The two ids must differ, because the equality checks swap them to show that each position
// counts.
const core::Uuid kBo = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
const core::Uuid kMo = *core::Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");

content::StrayDefinition stray() {
    return content::StrayDefinition{"pip",    "Pip", "duck",    "#FFCC00", {"shy"},
                                    "Quack?", "she", {"bread"}, {"rain"}};
}

TEST(EngineEventTest, PayloadsTakePartInEquality) {
    EXPECT_NE(EngineEvent(event::StrayFed{stray(), 1}), EngineEvent(event::StrayFed{stray(), 2}));
    // Both hold the same stray, so only the kind of event tells them apart.
    EXPECT_NE(EngineEvent(event::StrayArrived{stray()}), EngineEvent(event::StrayLeft{stray()}));
    // No number and the number 0 are different inputs; folding one into the other would break
    // this.
    EXPECT_NE(EngineInput(input::ClaimExtra{"x", std::nullopt}), EngineInput(input::ClaimExtra{"x", 0}));
    EXPECT_NE(ClaimResult(claim::Item{"Cap", kBo, kMo}), ClaimResult(claim::Item{"Cap", kMo, kBo}));
    EXPECT_EQ(EngineInput(input::PickFinaleWinner{kBo}), EngineInput(input::PickFinaleWinner{kBo}));
}

TEST(EngineEventTest, BrainEventsKeepTheirOrder) {
    const brain::BrainEvents fromBrain{brain::BrainEvent::speak(kBo, "hello"),
                                       brain::BrainEvent::effect(kMo, brain::StageEffect::confetti),
                                       brain::BrainEvent::speak(kMo, "hi")};
    // The list starts with one event to show that appending keeps what is there: 1 + 3 = 4.
    EngineEvents events{event::EventStarted{"a"}};
    appendBrainEvents(events, fromBrain);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], EngineEvent(event::EventStarted{"a"}));
    for (std::size_t i = 0; i < fromBrain.size(); ++i)
        EXPECT_EQ(events[i + 1], EngineEvent(event::Brain{fromBrain[i]}));
}

TEST(EngineEventTest, EventsAndInputsRoundTripThroughJson) {
    const std::vector<EngineEvent> events{
        event::Brain{brain::BrainEvent::speak(kBo, "event.claim")},
        event::StrayJoined{stray(), kMo},
        event::CheckIn{claim::Item{"Cap", kBo, std::nullopt}},
        event::CheckIn{claim::RareVisit{"owl.gold"}},
        event::FinaleReady{"a", {kBo, kMo}},
        event::FinalePicked{"a", kMo},
    };
    for (const EngineEvent& e : events) {
        const auto text = core::encodeText(e);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(core::decodeText<EngineEvent>(*text).value(), e) << *text;
    }
    const std::vector<EngineInput> inputs{input::ClaimExtra{"Cap", 3}, input::ClaimExtra{"Cap", std::nullopt},
                                          input::RemindShowNight{true}, input::FeedStray{},
                                          input::Brain{brain::BrainInput{brain::input::TreatsForAll{}}}};
    for (const EngineInput& i : inputs)
        EXPECT_EQ(core::decodeText<EngineInput>(core::encodeText(i).value()).value(), i);
    // An absent optional leaves its key out of the text instead of writing a null.
    EXPECT_EQ(core::encodeText(EngineInput(input::ClaimExtra{"Cap", std::nullopt})).value(),
              R"({"claimExtra":{"item":"Cap"}})");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
