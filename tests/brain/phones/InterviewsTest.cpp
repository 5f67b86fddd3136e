/*
 * Checks when an interview may start, what the guest can be asked about and which topic is drawn.
 * noteInterview records the start time and, if there is one, the topic; interviewReady and
 * rollInterview later read those records. Topics come from the content bundle, so a test must put
 * its own list there before a roll can find anything.
 */
#include "brain/mind/SurpriseInstance.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "PhoneWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using Kind = content::InterviewTopic::Kind;

struct Interviews : testing::TwoPhones {
    core::Uuid guest = world.add("Bo");

    // Replaces the whole list in the content, so the topics of one test are the only ones a roll
    // can pick from.
    void topics(std::vector<content::InterviewTopic> list) {
        world.editContent([&](content::ContentBundle& bundle) { bundle.surprises.interviewTopics = list; });
    }
    static content::InterviewTopic topic(std::string id, Kind kind) { return {.id = std::move(id), .kind = kind}; }
    // Notes an interview as starting at the current time. The topic goes in the surprise's params,
    // and leaving it out records the start alone.
    void begin(std::optional<std::string> topicID) {
        SurpriseInstance surprise;
        surprise.startedAt = world.clock->now();
        if (topicID) surprise.params["topicID"] = *topicID;
        phones::noteInterview(brain, surprise);
    }
};

TEST_F(Interviews, AnInterviewRestsFiveHoursAfterTheLastBegan) {
    EXPECT_TRUE(phones::interviewReady(brain, false));
    begin(std::nullopt);
    // Five hours are 18000 seconds: at 17999 the rest still holds, and one more second ends it.
    // Passing true skips the rest altogether.
    world.advance(17999);
    EXPECT_FALSE(phones::interviewReady(brain, false));
    EXPECT_TRUE(phones::interviewReady(brain, true));
    world.advance(1);
    EXPECT_TRUE(phones::interviewReady(brain, false));
    EXPECT_FALSE(brain.household.recentInterviewTopics) << "no topic, no recent list";
}

TEST_F(Interviews, TheGuestIsAskedAboutItsLowestRivalItsCrushItsTraitsOrAPoll) {
    EXPECT_EQ(phones::interviewKinds(brain, miso, guest), (std::vector<phones::InterviewKind>{{Kind::poll, {}}}));
    world.setAffinity(guest, miso, -40); // the reporter is never the rival
    world.setAffinity(guest, pip, -30);
    const core::Uuid cy = world.add("Cy");
    // Cy ties with Pip at -30 and Pip, who joined earlier, is chosen. Miso's -40 is lower but is
    // passed over.
    world.setAffinity(guest, cy, -30);
    // Three traits give two kinds, as fame is listed once. The poll comes last and is there even
    // for a guest with nothing else to ask about.
    world.pet(guest).traits = {"sleepy", "loud", "proud"};
    EXPECT_EQ(phones::interviewKinds(brain, miso, guest),
              (std::vector<phones::InterviewKind>{{Kind::rival, pip}, {Kind::sleepy, {}}, {Kind::fame, {}}, {Kind::poll, {}}}));
}

TEST_F(Interviews, ATopicIsDrawnFromItsKindLeavingOutTheRecentOnes) {
    EXPECT_FALSE(phones::rollInterview(brain, miso, guest, false)) << "no topics at all";
    topics({topic("rival.1", Kind::rival), topic("poll.1", Kind::poll), topic("poll.2", Kind::poll)});
    begin("poll.1");
    // The pick is random, so it is repeated to show that poll.1 stays out. The rival topic is out
    // as well, because this guest has no rival.
    for (int n = 0; n < 20; ++n) {
        const auto pick = phones::rollInterview(brain, miso, guest, true);
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->topic.id, "poll.2");
    }
    begin("poll.2");
    EXPECT_TRUE(phones::rollInterview(brain, miso, guest, true)) << "all recent: any of the kind";
}

TEST_F(Interviews, TheRecentTopicsKeepTheNewestEight) {
    // Nine topics are noted and t1 is pushed out, with the rest kept from oldest to newest.
    for (int n = 1; n <= 9; ++n) begin("t" + std::to_string(n));
    EXPECT_EQ(brain.household.recentInterviewTopics,
              (std::vector<std::string>{"t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
