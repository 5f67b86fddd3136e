/*
 * Checks that Later runs delayed calls on a clock in due order, and that they fall silent once
 * their owner, their stage or a cancel ends them. A manual clock moves time, and the calls write
 * words to a list whose contents show what ran and when.
 */
#include "stage/desktop/Later.hpp"

#include "stage/fixtures/FakeDesktop.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kobble::stage {
namespace {

// An owner of calls on the clock, as a stage feature holds them.
struct Owner {
    // Calls made through it capture the Owner's this, so they must not run after the Owner is
    // gone; destroying this member along with the Owner is what drops them.
    Later later;
    std::vector<std::string>& heard;
    // The stage is held weakly, so an Owner does not keep it alive.
    Owner(StageClock& clock, std::vector<std::string>& heard, std::weak_ptr<int> stage)
        : later(clock, std::move(stage)), heard(heard) {}
    void note(double seconds, std::string what) {
        later.after(seconds, [this, what = std::move(what)] { heard.push_back(what); });
    }
};

TEST(Later, CallsRunInTheOrderTheyFallDueAndThoseDueTogetherInTheOrderAsked) {
    test::ManualStageClock clock;
    std::vector<std::string> heard;
    const auto stage = std::make_shared<int>(0);
    Owner owner(clock, heard, stage);
    owner.note(2, "late");
    owner.note(1, "first");
    owner.note(1, "second");
    owner.note(0, "now");
    // Reaches the calls due at 0 and 1 but not the one at 2, which was asked for first.
    clock.advance(1.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"now", "first", "second"}));
    clock.advance(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"now", "first", "second", "late"}));
}

TEST(Later, APendingCallDoesNothingOnceItsOwnerItsStageOrItsCancelHasCome) {
    enum class Gone { owner, stage, cancelled };
    for (const Gone gone : {Gone::owner, Gone::stage, Gone::cancelled}) {
        SCOPED_TRACE(static_cast<int>(gone));
        test::ManualStageClock clock;
        std::vector<std::string> heard;
        auto stage = std::make_shared<int>(0);
        auto owner = std::make_unique<Owner>(clock, heard, stage);
        owner->note(1, "kept");
        owner->note(3, "dropped");
        // A guarded function is called directly rather than by the clock, and obeys the same three
        // endings. It outlives the owner here, so it must be harmless to call afterwards.
        const auto handedOut =
            owner->later.guarded([&heard](const std::string& what) { heard.push_back(what); });
        clock.advance(2);
        handedOut("while there");
        switch (gone) {
        case Gone::owner:
            owner.reset();
            break;
        case Gone::stage:
            // This was the last strong reference, so the owner's weak one expires.
            stage.reset();
            break;
        case Gone::cancelled:
            owner->later.cancel();
            break;
        }
        // Time goes from 2 to 4, past the call due at 3.
        clock.advance(2);
        handedOut("after");
        EXPECT_EQ(heard, (std::vector<std::string>{"kept", "while there"}));
        EXPECT_EQ(clock.pendingCalls(), 0u);
    }
}

TEST(Later, CallsAskedAfterACancelRun) {
    test::ManualStageClock clock;
    std::vector<std::string> heard;
    Owner owner(clock, heard, std::make_shared<int>(0)); // the stage is gone from the start
    Later alone(clock);
    alone.after(1, [&heard] { heard.push_back("dropped"); });
    alone.cancel();
    // A cancel drops what was pending but leaves the Later usable.
    alone.after(1, [&heard] { heard.push_back("asked after"); });
    owner.note(1, "on a stage gone");
    clock.advance(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"asked after"}));
}

} // namespace
} // namespace kobble::stage
