/*
 * Checks that a delivery plan survives being written and read back, that `checkedPlan` refuses
 * times and loudness out of range, and that it trims the texts to plain, bounded ones. A plan with
 * bad numbers is refused with an error, while a bad text is cleaned and the plan accepted, so
 * callers must go on with the returned plan and not the one they passed in.
 */
#include "stage/types/DeliveryPlan.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Graphemes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Step = DeliveryPlan::Step;

// `total` is given apart from the steps and need not equal their sum: one step of 1 s with the
// default 6 is accepted.
DeliveryPlan skit(std::vector<Step> steps, double total = 6) {
    return {.steps = std::move(steps), .total = total, .face = "happy", .moodID = "proud", .lines = {"A special delivery", "Hi there!"}};
}
Step step(DeliveryPlan::Kind kind, double duration = 1) { return {.kind = std::move(kind), .duration = duration}; }

TEST(DeliveryPlan, APlanWithEveryKindOfStepReadsBackAsItWasWritten) {
    DeliveryPlan plan = skit({step(deliverystep::Enter{"dropIn"}, 1.5), step(deliverystep::Beat{0}, 2),
                              step(deliverystep::Exit{"huffOff"}, 1.2)});
    plan.steps[1].say = "Cake!";
    plan.steps[1].move = "stomp";
    plan.steps[1].loudness = 0.4;
    // The missing last field makes sure that an absent value is read back as absent.
    plan.steps[1].prop = DeliveryPlan::Prop{"egg", "hand", std::nullopt};
    const auto text = core::encodeText(plan);
    ASSERT_TRUE(text);
    // Pins the written form itself, which reading back alone would not: a change made to both
    // writer and reader would still match.
    EXPECT_NE(text->find(R"("kind":{"beat":{"number":0}})"), std::string::npos) << *text;
    const auto back = core::decodeText<DeliveryPlan>(*text);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, plan);
}

TEST(DeliveryPlan, APlanIsRefusedUnlessEveryStepAndTheWholeFitTheirTimes) {
    // Every ordinary comparison with NaN is false, so a check written only as "greater than the
    // limit" would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        DeliveryPlan plan;
        std::optional<DeliveryPlanError> refused;
    };
    // Each step is within its limits and the stated total is 60, yet the steps add up to 5000 s,
    // so the plan is too long.
    std::vector<Step> many(10'000, step(deliverystep::Beat{0}, 0.5));
    // The limits of a step belong to the range: 0.1 and 10 pass, 0.09 and 10.01 do not.
    std::vector<Case> cases{
        {"fine", skit({step(deliverystep::Beat{0}, 0.1), step(deliverystep::Beat{1}, 10)}, 10.1), std::nullopt},
        {"NaN step", skit({step(deliverystep::Beat{0}, nan)}), DeliveryPlanError::stepTime},
        {"endless step", skit({step(deliverystep::Beat{0}, inf)}), DeliveryPlanError::stepTime},
        {"too short", skit({step(deliverystep::Beat{0}, 0.09)}), DeliveryPlanError::stepTime},
        {"too long a step", skit({step(deliverystep::Beat{0}, 10.01)}), DeliveryPlanError::stepTime},
        {"negative", skit({step(deliverystep::Beat{0}, -1)}), DeliveryPlanError::stepTime},
        {"total 1e9", skit({step(deliverystep::Beat{0})}, 1e9), DeliveryPlanError::tooLong},
        {"NaN total", skit({step(deliverystep::Beat{0})}, nan), DeliveryPlanError::tooLong},
        {"10,000 steps", skit(many, 60), DeliveryPlanError::tooLong},
        {"no steps", skit({}, 0), std::nullopt},
    };
    Step loud = step(deliverystep::Beat{0});
    loud.loudness = nan;
    cases.push_back({"NaN loudness", skit({loud}), DeliveryPlanError::loudness});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = checkedPlan(c.plan);
        // An accepted plan becomes an empty optional, so that both outcomes compare with
        // `refused`.
        EXPECT_EQ(checked ? std::nullopt : std::optional(checked.error()), c.refused);
    }
}

// A friend's words come back as plain text of at most 600 scalars, never cut inside a character:
// markup stays the letters it is, controls go.
TEST(DeliveryPlan, LinesArePlainTextCutBetweenCharactersAtSixHundredScalars) {
    const std::string flag = "\U0001F1F3\U0001F1F4"; // one character, two scalars
    struct Case {
        std::string line, kept;
    };
    // 599 letters and the flag's two scalars make 601, so the whole flag goes and 599 remain; 598
    // and the flag make exactly 600, and only the "b" goes. Of an escape sequence just the control
    // character is removed, and an invalid byte vanishes without a replacement.
    const std::vector<Case> cases{
        {"<b>Hi</b> & <a href='x'>you</a>", "<b>Hi</b> & <a href='x'>you</a>"},
        {"Ring\x07 ring\r\nhello\x1b[31m", "Ring ringhello[31m"},
        {std::string(601, 'a'), std::string(600, 'a')},
        {std::string(599, 'a') + flag, std::string(599, 'a')}, // the flag would make 601
        {std::string(598, 'a') + flag + "b", std::string(598, 'a') + flag},
        {"caf\xC3\xA9 \xFF ok", "caf\xC3\xA9  ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        DeliveryPlan plan = skit({step(deliverystep::Beat{0})});
        plan.lines = {c.line};
        // The same text is put in both places, as a spoken step must be cleaned just like the
        // lines.
        plan.steps[0].say = c.line;
        const auto checked = checkedPlan(plan);
        ASSERT_TRUE(checked);
        EXPECT_EQ(checked->lines[0], c.kept);
        EXPECT_EQ(checked->steps[0].say, c.kept);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
