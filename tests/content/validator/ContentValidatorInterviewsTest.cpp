/*
 * Tests the rules for news interviews: both scenes must exist, microphones there need an actor,
 * and each kind of topic needs enough entries with well-formed texts. interviewBundle() builds a
 * bundle that just meets the minimums, so taking away one topic is enough to cause an issue. One
 * test compares the full list for a bundle without topics, and the other runs a table of single
 * faults through check(), which calls only the interview part of the surprise checks.
 */
#include "content/fixtures/ValidatorSpoiltRows.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/validator/ContentValidator.hpp"
#include "content/validator/SurpriseChecks.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using testing::expectRows;
using testing::SpoiltRow;
using Action = SurpriseStep::Action;
using Kind = InterviewTopic::Kind;
using Row = SpoiltRow<ContentBundle>;

// The microphone step has both an actor and a target; rows add a second one without an actor to
// spoil it.
SurpriseDefinition scene(std::string id) {
    SurpriseDefinition made;
    made.id = std::move(id);
    made.steps = {{.actor = "r", .action = Action::mic, .target = "a"},
                  {.actor = "a", .action = Action::speak}};
    return made;
}

// Rival and crush questions must name {other}, while in the remaining kinds {other} is reported in
// any text. The question is therefore chosen by kind, and the answer and wrap do without {other}
// so that they suit every kind.
InterviewTopic topic(std::string id, Kind kind) {
    const bool aboutOther = kind == Kind::rival || kind == Kind::crush;
    return {std::move(id), kind, aboutOther ? "what about {other}, {a}?" : "how is it going, {a}?",
            "it is fine, says {b}", "back to you"};
}

// Both interview scenes with their microphones held, and just enough topics of every kind.
ContentBundle interviewBundle() {
    ContentBundle bundle;
    bundle.surprises.surprises = {scene("news.street"), scene("news.ambush")};
    std::vector<InterviewTopic> topics;
    for (const auto kind : core::allCases<Kind>()) {
        // These are the exact minimums, six for a poll and three for the rest.
        const int count = kind == Kind::poll ? 6 : 3;
        for (int i = 0; i < count; ++i) {
            // Ids are the kind plus a running number, such as fame0 to fame2, and the rows look
            // topics up by them.
            topics.push_back(topic(fmt::format("{}{}", core::enumId(kind), i), kind));
        }
    }
    bundle.surprises.interviewTopics = topics;
    return bundle;
}

// Returns a reference for editing in place. The topics must be set, as the optional is
// dereferenced without a test, and an id that is not there throws instead of leaving the bundle
// unspoilt.
InterviewTopic& named(ContentBundle& bundle, std::string_view id) {
    for (auto& topic : *bundle.surprises.interviewTopics) {
        if (topic.id == id) return topic;
    }
    throw std::logic_error("no topic in the fixture");
}

ContentValidator::Issues check(const ContentBundle& bundle) {
    return SurpriseChecks::interviewIssues(bundle);
}

TEST(ContentValidatorInterviews, NoTopicsReportsEveryKind) {
    auto bundle = interviewBundle();
    // Unset topics count as zero of every kind, so each kind is reported with its own minimum.
    bundle.surprises.interviewTopics.reset();
    // Removes news.ambush, the second of the two scenes; its issue comes ahead of the topic
    // counts.
    bundle.surprises.surprises.pop_back();
    EXPECT_EQ(testing::texts(check(bundle)), (std::vector<std::string>{
                                                 "surprises.json › surprises: no scene news.ambush",
                                                 "surprises.json › interviewTopics: rival: 0 topics, need 3",
                                                 "surprises.json › interviewTopics: crush: 0 topics, need 3",
                                                 "surprises.json › interviewTopics: snack: 0 topics, need 3",
                                                 "surprises.json › interviewTopics: sleepy: 0 topics, need 3",
                                                 "surprises.json › interviewTopics: fame: 0 topics, need 3",
                                                 "surprises.json › interviewTopics: poll: 0 topics, need 6",
                                             }));
}

// Topic counts go by the kind field and not by the id: renaming fame1 to fame0 reports a repeat
// but no shortage. Poll is the last kind built, so popping one topic leaves five polls.
TEST(ContentValidatorInterviews, ScenesAndTopics) {
    expectRows(interviewBundle(),
               std::vector<Row>{
                   {"a news microphone without an actor; elsewhere it is not asked",
                    [](auto& b) {
                        b.surprises.surprises[0].steps.push_back({.action = Action::mic});
                        // The same faulty step goes into a scene outside the news, and the single
                        // expected issue shows that only news scenes are held to this rule.
                        b.surprises.surprises.push_back(scene("park.chat"));
                        b.surprises.surprises.back().steps.push_back({.action = Action::mic});
                    },
                    {"surprises.json › surprises.news.street: mic needs an actor"}},
                   {"five poll topics",
                    [](auto& b) { b.surprises.interviewTopics->pop_back(); },
                    {"surprises.json › interviewTopics: poll: 5 topics, need 6"}},
                   {"an id used twice; both are counted",
                    [](auto& b) { named(b, "fame1").id = "fame0"; },
                    {"surprises.json › interviewTopics.fame0: id used twice"}},
                   {"a crush question needs {other}, even when the answer names it",
                    [](auto& b) {
                        auto& crush = named(b, "crush0");
                        crush.ask = "who do you like, {a}?";
                        // An {other} in the answer is allowed for a crush topic but does not make
                        // up for the question lacking it.
                        crush.answer = "i like {other}";
                    },
                    {"surprises.json › interviewTopics.crush0: a crush question has to name {other}"}},
                   {"a rival question without {other}",
                    [](auto& b) { named(b, "rival2").ask = "any rivals?"; },
                    {"surprises.json › interviewTopics.rival2: a rival question has to name {other}"}},
                   {"{other} in a topic about the pet itself",
                    [](auto& b) { named(b, "snack1").wrap = "ask {other} next"; },
                    {"surprises.json › interviewTopics.snack1.wrap: {other} in a topic that is not about "
                     "another pet"}},
                   {"unknown placeholders, each in braces",
                    [](auto& b) { named(b, "sleepy0").answer = "{pet} naps, {b} {x_1}"; },
                    {"surprises.json › interviewTopics.sleepy0.answer: unknown placeholder {pet}",
                     "surprises.json › interviewTopics.sleepy0.answer: unknown placeholder {x_1}"}},
                   {"line rules on every text, before the placeholder rules",
                    [](auto& b) {
                        // Texts are checked in the order ask, answer, wrap, and each gets its line
                        // rules before its placeholder rules; the empty wrap is therefore reported
                        // last.
                        auto& poll = named(b, "poll3");
                        poll.ask = "Best {food}?";
                        poll.wrap = "";
                    },
                    {"surprises.json › interviewTopics.poll3.ask: casing: \"Best\" in: Best {food}?",
                     "surprises.json › interviewTopics.poll3.ask: unknown placeholder {food}",
                     "surprises.json › interviewTopics.poll3.wrap: empty: empty line"}},
                   {"the checks of one topic in order",
                    [](auto& b) {
                        auto& rival = named(b, "rival1");
                        // The reference stays valid after the rename, whereas looking up rival1
                        // again would throw. Issues use the new id, and the rule about naming
                        // {other} comes after all the texts.
                        rival.id = "rival0";
                        rival.ask = "who, {who}?";
                        rival.answer = "the dragon";
                    },
                    {"surprises.json › interviewTopics.rival0: id used twice",
                     "surprises.json › interviewTopics.rival0.ask: unknown placeholder {who}",
                     "surprises.json › interviewTopics.rival0.answer: banned.supernatural: dragon",
                     "surprises.json › interviewTopics.rival0: a rival question has to name {other}"}},
               },
               check);
}

} // namespace
} // namespace kobble::content
