/*
 * Drives the loan director over an overdue kite and checks both the order of what it does and when
 * it holds back. The first test ticks one household through time, so each tick depends on the
 * state the earlier ones left. The second builds a new household per row, alters its context and
 * expects a tick to act exactly when SurpriseDirector::allowed lets a surprise start.
 */
#include "episodes/engine/SurpriseDirectors.hpp"

#include "brain/fixtures/BelongingsFixture.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

using brain::testing::KiteFixture;
using brain::testing::tagsOf;

// A kite lent five hours ago and due an hour ago: its owner is ready to complain.
struct OverdueKite : KiteFixture {
    OverdueKite() {
        lend(kite, borrower, 4 * 3600);
        advance(5 * 3600);
    }
};

TEST(LoanDirector, ComplainsFirstAndReportsOnlyOnATickWithoutComplaint) {
    OverdueKite f;
    const LoanDirector loans;
    const auto complaint = tagsOf(loans.tick(f.brain));
    ASSERT_FALSE(complaint.empty());
    EXPECT_EQ(complaint.front(), "loanComplaint");
    EXPECT_TRUE(loans.tick(f.brain).empty()) << "the report waits two hours after the complaint";
    f.advance(2 * 3600);
    EXPECT_EQ(tagsOf(loans.tick(f.brain)), (std::vector<std::string_view>{"surprise"}));
    EXPECT_TRUE(loans.tick(f.brain).empty()) << "the loan card now plays";
}

TEST(LoanDirector, WaitsWhereNoSurpriseMayStart) {
    struct Case {
        const char* name;
        std::function<void(KiteFixture&)> set;
        bool chases;
    };
    // Gives a moment that many seconds before the fixture's clock, so paired rows can sit on both
    // sides of a limit: after a helper alert, 599 seconds still waits and 600 passes.
    const auto ago = [](KiteFixture& f, double seconds) { return f.brain.now().adding(-seconds); };
    const Case cases[] = {
        {"a free desktop", [](KiteFixture&) {}, true},
        {"desktop unavailable", [](KiteFixture& f) { f.brain.context.available = false; }, false},
        {"keeping quiet", [](KiteFixture& f) { f.brain.context.blocked = true; }, false},
        {"the user focuses", [](KiteFixture& f) { f.brain.context.focusActive = true; }, false},
        {"a helper alert 599 s ago",
         [&](KiteFixture& f) { f.brain.context.lastHelperAlertAt = ago(f, 599); }, false},
        {"a helper alert 600 s ago",
         [&](KiteFixture& f) { f.brain.context.lastHelperAlertAt = ago(f, 600); }, true},
        {"a surprise 479 s ago", [&](KiteFixture& f) { f.brain.household.lastSurpriseAt = ago(f, 479); },
         false},
        {"a surprise 480 s ago", [&](KiteFixture& f) { f.brain.household.lastSurpriseAt = ago(f, 480); },
         true},
        {"a surprise 180 s ago in an unhinged household",
         [&](KiteFixture& f) {
             // The 479 row shows that the fixture's own chaos level would still wait at 180
             // seconds, so the level set here is what shortens the gap.
             f.brain.household.chaos = brain::ChaosLevel::unhinged;
             f.brain.household.lastSurpriseAt = ago(f, 180);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A complaining tick writes complainedAt on the loan, so a household shared between rows
        // would carry one row's complaint into the next.
        OverdueKite f;
        c.set(f);
        EXPECT_EQ(SurpriseDirector::allowed(f.brain), c.chases);
        EXPECT_EQ(!LoanDirector{}.tick(f.brain).empty(), c.chases);
        // A tick that holds back must also leave complainedAt empty; otherwise the complaint would
        // count as made without having been shown.
        EXPECT_EQ(f.thing(f.kite).loan->complainedAt.has_value(), c.chases);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
