#include "ui/kit/OutcomeRunner.hpp"

#include <gtest/gtest.h>

#include <map>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// A clock the test moves: jobs run when their time has come.
struct HandClock {
    double now = 0;
    std::multimap<double, std::function<void()>> jobs;

    OutcomeFeedback::Clock clock() {
        return {.now = [this] { return now; },
                .later = [this](double seconds, std::function<void()> job) -> std::function<void()> {
                    const auto at = jobs.emplace(now + seconds, std::move(job));
                    return [this, at] { jobs.erase(at); };
                }};
    }
    void advance(double seconds) {
        now += seconds;
        while (!jobs.empty() && jobs.begin()->first <= now) {
            auto job = std::move(jobs.begin()->second);
            jobs.erase(jobs.begin());
            job();
        }
    }
};

TEST(OutcomeRunner, ButtonsSeeTheirOwnRunAndTheViewsHearEveryChange) {
    HandClock hand;
    OutcomeRunner runner(hand.clock());
    int changes = 0;
    QObject::connect(&runner, &OutcomeRunner::changed, [&] { ++changes; });
    OutcomeFeedback::Done finish;
    (void)runner.feedback().run("wave", [&](OutcomeFeedback::Done done) { finish = std::move(done); });
    EXPECT_TRUE(runner.working());
    EXPECT_EQ(runner.outcomeFor(QStringLiteral("wave")).toMap().value("kind").toString(), QStringLiteral("working"));
    EXPECT_TRUE(runner.outcomeFor(QStringLiteral("treat")).isNull()) << "another button's run";
    EXPECT_TRUE(runner.outcomeFor(QVariant()).isNull());

    finish(ActionOutcome::failure("Couldn't send", "No answer", true));
    hand.advance(0.45);
    const QVariantMap failed = runner.outcome().toMap();
    EXPECT_EQ(failed.value("kind").toString(), QStringLiteral("failure"));
    EXPECT_EQ(failed.value("detail").toString(), QStringLiteral("No answer"));
    EXPECT_TRUE(failed.value("retryable").toBool());
    EXPECT_EQ(runner.source(), QStringLiteral("wave"));
    EXPECT_EQ(changes, 2);

    runner.close();
    EXPECT_TRUE(runner.outcome().isNull());
    EXPECT_EQ(runner.source(), QString());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
