/*
 * Feeds hand-written JSON to the two readers, ScoresStreamMessage::read and ScoresResponse::read,
 * and checks which documents come back as a value and which as an error with a path. Two helpers
 * paste text fragments together, so a test varies one part of an otherwise ordinary game. The
 * bounds come from ScoreBounds, which keeps the size and count cases right on the limit if those
 * constants change.
 */
#include "signals/scores/ScoresFeed.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

const std::string team = R"({"id":"a","name":"A","short":"A","tla":"AAA"})";

// A stream message holding one game whose score, minute and events are given as JSON.
std::string messageWith(const std::string& score, const std::string& extra = "") {
    // `extra` lands directly after the score inside the game object, so it must be empty or begin
    // with a comma.
    return R"({"type":"update","at":1.5,"games":[{"id":"g","league":"PL","start":1800000000.25,"status":"live",)"
           R"("home":)" + team + R"(,"away":)" + team + R"(,"score":)" + score + extra + "}]}";
}

// Begins with a comma so that it fits messageWith's `extra`. The minute is pasted as raw JSON
// text, so a number of any size can be written.
std::string events(int count, const std::string& minute = "3") {
    std::string list = R"(,"events":[)";
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + R"({"type":"goal","side":"home","player":"P","minute":)" + minute + "}";
    return list + "]";
}

TEST(ScoresFeed, ReadsStreamMessagesAndAnswers) {
    const auto message = ScoresStreamMessage::read(messageWith(R"({"home":2,"away":0})"));
    ASSERT_TRUE(message.has_value()) << message.error().describe();
    EXPECT_EQ(message->type, "update");
    // 1.5 and 1800000000.25 have exact binary forms, so plain equality is enough for these
    // doubles.
    EXPECT_EQ(message->at, 1.5);
    ASSERT_EQ(message->games.size(), 1U);
    EXPECT_EQ(message->games[0].start, 1800000000.25);
    EXPECT_EQ(message->games[0].score.home, 2);

    // `at` may be absent, but `type` and `games` may not. An empty list still counts as games.
    EXPECT_TRUE(ScoresStreamMessage::read(R"({"type":"tick","games":[]})").has_value());
    EXPECT_FALSE(ScoresStreamMessage::read(R"({"type":"tick"})").has_value());
    EXPECT_FALSE(ScoresStreamMessage::read(R"({"games":[]})").has_value());
    EXPECT_TRUE(ScoresResponse::read(R"({"games":[],"more":1})").has_value());
    EXPECT_FALSE(ScoresResponse::read(R"({"matches":[]})").has_value());
}

// A document that lies outside what a game can hold is refused whole, naming the game.
TEST(ScoresFeed, RefusesDocumentsBeyondTheBoundsOfAGame) {
    const struct {
        std::string name;
        std::string text;
        std::optional<std::string> path; // none: it reads; "any": refused wherever
    } cases[] = {
        {"an ordinary game", messageWith(R"({"home":3,"away":1})", events(4)), std::nullopt},
        {"the largest score", messageWith(R"({"home":10000,"away":0})"), std::nullopt},
        {"a score of 1e12", messageWith(R"({"home":1000000000000,"away":0})"), "games[0]"},
        {"a negative score", messageWith(R"({"home":0,"away":-1})"), "games[0]"},
        {"a shoot-out of 1e6", messageWith(R"({"home":0,"away":0})", R"(,"pens":{"home":1000000,"away":0})"), "games[0]"},
        {"a minute of 2^62", messageWith(R"({"home":0,"away":0})", R"(,"minute":4611686018427387904)"), "games[0]"},
        {"thousands of events", messageWith(R"({"home":0,"away":0})", events(2000)), "games[0]"},
        {"an event of minute 2^62", messageWith(R"({"home":0,"away":0})", events(1, "4611686018427387904")), "games[0]"},
        {"a kick-off that is not finite", R"({"type":"update","games":[{"id":"g","league":"PL","start":1e999}]})", "any"},
        {"a name of a thousand letters",
         R"({"type":"update","games":[{"id":"g","league":"PL","start":1,"status":"live","home":{"id":"a","name":")" +
             std::string(1000, 'x') + R"(","short":"A","tla":"AAA"},"away":)" + team + R"(,"score":{"home":0,"away":0}}]})",
         "games[0]"},
        {"a document over a megabyte", std::string(ScoreBounds::maxBytes + 1, ' '), ""},
    };
    // A case without a path must read. One with a path must be refused, and unless that path is
    // "any", the error must name the same place.
    for (const auto& c : cases) {
        const auto read = ScoresStreamMessage::read(c.text);
        EXPECT_EQ(read.has_value(), !c.path) << c.name;
        // EXPECT_EQ does not stop the test, so `!read` keeps error() from being called on a
        // document that was read after all.
        if (c.path && *c.path != "any" && !read) {
            EXPECT_EQ(read.error().path, *c.path) << c.name << ": " << read.error().describe();
        }
    }
    std::string many = R"({"games":[)";
    // `<=` writes maxGames + 1 games, one more than the bound.
    for (std::size_t i = 0; i <= ScoreBounds::maxGames; ++i)
        many += std::string(i ? "," : "") + R"({"id":"g","league":"PL","start":1,"status":"live","home":)" + team +
                R"(,"away":)" + team + R"(,"score":{"home":0,"away":0}})";
    const auto tooMany = ScoresResponse::read(many + "]}");
    ASSERT_FALSE(tooMany.has_value());
    // The list as a whole is at fault, so the path has no index, unlike "games[0]" above.
    EXPECT_EQ(tooMany.error().path, "games");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
