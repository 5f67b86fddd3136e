#include "ui/fixtures/HandClock.hpp"
#include "ui/kit/OutcomeFeedback.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using FakeClock = test::HandClock;

using Kind = ActionOutcome::Kind;

TEST(ActionOutcome, AnnouncementAndEquality) {
    EXPECT_EQ(ActionOutcome::working("Sending…").announcement(), "Sending…");
    EXPECT_EQ(ActionOutcome::success("Saved", "3 pets").announcement(), "Saved. 3 pets");
    EXPECT_EQ(ActionOutcome::failure("Not sent").announcement(), "Not sent");
    EXPECT_NE(ActionOutcome::failure("No", "x", true), ActionOutcome::failure("No", "x", false));
    EXPECT_NE(ActionOutcome::success("Done", "x"), ActionOutcome::unsure("Done", "x"));
}

struct Runner {
    FakeClock time;
    OutcomeFeedback feedback{time.clock()};
    OutcomeFeedback::Done pending;
    int calls = 0;

    OutcomeFeedback::Work later() {
        return [this](OutcomeFeedback::Done done) {
            ++calls;
            pending = std::move(done);
        };
    }
};

TEST(OutcomeFeedback, WorkingStaysInViewThenASuccessClearsAfterItsHold) {
    Runner r;
    EXPECT_EQ(r.feedback.run("a", r.later()).title, "Sending…");
    r.time.advance(0.1);
    r.pending(ActionOutcome::success("Sent"));
    EXPECT_EQ(r.feedback.outcome()->kind, Kind::working) << "shown for 0.45 s in all";
    r.time.advance(0.3);
    EXPECT_EQ(r.feedback.outcome()->kind, Kind::working);
    r.time.advance(0.1); // 0.5 s since the start
    EXPECT_EQ(r.feedback.outcome(), ActionOutcome::success("Sent"));
    EXPECT_EQ(r.feedback.source(), "a");
    r.time.advance(3.9);
    EXPECT_TRUE(r.feedback.outcome());
    r.time.advance(0.1); // 4 s after it was shown
    EXPECT_EQ(r.feedback.outcome(), std::nullopt);
    EXPECT_EQ(r.feedback.source(), std::nullopt);

    // A slow action shows its result as soon as it comes.
    r.feedback.run("a", r.later());
    r.time.advance(2);
    r.pending(ActionOutcome::failure("Not sent", std::nullopt, true));
    EXPECT_EQ(r.feedback.outcome()->kind, Kind::failure);
    r.time.advance(60);
    EXPECT_EQ(r.feedback.outcome()->kind, Kind::failure) << "a failure waits for the user";
}

TEST(OutcomeFeedback, OneRunAtATimeAndANewRunEndsAnOldHold) {
    Runner r;
    r.feedback.run("a", r.later());
    EXPECT_EQ(r.feedback.run("b", r.later()).kind, Kind::working);
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(r.feedback.outcomeFor("a"));
    EXPECT_FALSE(r.feedback.outcomeFor("b"));

    r.time.advance(1);
    r.pending(ActionOutcome::success("One"));
    r.time.advance(2);
    r.feedback.run("b", r.later());
    r.time.advance(1);
    r.pending(ActionOutcome::success("Two"));
    r.time.advance(1.5); // the first hold would have ended here
    EXPECT_EQ(r.feedback.outcome(), ActionOutcome::success("Two"));
    r.time.advance(2.6);
    EXPECT_EQ(r.feedback.outcome(), std::nullopt);
}

TEST(OutcomeFeedback, RetryCloseAndAnOwnerThatReplacesTheOutcome) {
    Runner r;
    r.feedback.retry();
    EXPECT_EQ(r.calls, 0) << "nothing to run again yet";
    r.feedback.run("a", r.later());
    r.feedback.retry();
    EXPECT_EQ(r.calls, 1) << "not while working";
    r.time.advance(1);
    r.pending(ActionOutcome::unsure("No answer"));
    r.feedback.retry();
    EXPECT_EQ(r.calls, 2);
    EXPECT_EQ(r.feedback.source(), "a");
    r.time.advance(1);
    r.pending(ActionOutcome::success("Sent"));
    r.feedback.setOutcome(ActionOutcome::success("Something else"));
    r.time.advance(10);
    EXPECT_EQ(r.feedback.outcome(), ActionOutcome::success("Something else")) << "the hold clears only its own";
    r.feedback.close();
    EXPECT_EQ(r.feedback.outcome(), std::nullopt);

    // An answer after the runner is gone reaches nobody.
    auto gone = std::make_unique<OutcomeFeedback>(r.time.clock());
    OutcomeFeedback::Done late;
    gone->run(std::nullopt, [&](OutcomeFeedback::Done done) { late = std::move(done); });
    gone.reset();
    late(ActionOutcome::success("Too late"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
