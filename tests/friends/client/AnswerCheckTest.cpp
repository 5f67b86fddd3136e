/*
 * Checks how an HTTP answer becomes either a success or a FriendsError, and how reply bodies are
 * decoded. checkAnswer() judges the status and, on failure, tries to read a problem from the body;
 * readAnswer() decodes a successful reply into a record. Both hold the body to limits on size and
 * nesting, and readAnswer() also checks the record's own rules.
 */
#include "friends/client/AnswerCheck.hpp"

#include "friends/client/Problem.hpp"
#include "friends/records/Friend.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

TEST(AnswerCheck, OnlyTwoHundredsPass) {
    for (const int status : {200, 201, 204, 299})
        EXPECT_TRUE(checkAnswer({.status = status})) << status;
    for (const int status : {0, 100, 199, 300, 304, 401, 404, 503}) {
        const auto checked = checkAnswer({.status = status});
        ASSERT_FALSE(checked) << status;
        // The pointer is null for another kind of error, so it is checked before the next line
        // reads through it.
        ASSERT_NE(checked.error().as<FriendsError::Server>(), nullptr);
        EXPECT_EQ(checked.error().as<FriendsError::Server>()->status, status);
    }
}

TEST(AnswerCheck, AFailureCarriesTheProblemBodyWhenItReads) {
    struct Case {
        std::string body;
        std::string message;
        std::optional<std::string> code;
    };
    // A problem needs a text under "error"; "code" may be missing or null, and unknown keys such
    // as "retry" are ignored. The body with 16 brackets fails on depth alone: with the object
    // around them it is 17 levels deep.
    const Case cases[] = {
        {R"({"error":"That invite has expired."})", "That invite has expired.", std::nullopt},
        {R"({"error":"Slow down.","code":"rate","retry":5})", "Slow down.", "rate"},
        {R"({"error":"Slow down.","code":null})", "Slow down.", std::nullopt},
        // Not a readable problem: the status alone is named.
        {R"({"code":"rate"})", "Something went wrong (429).", std::nullopt},
        {R"({"error":7})", "Something went wrong (429).", std::nullopt},
        {"", "Something went wrong (429).", std::nullopt},
        {"<html>Too many</html>", "Something went wrong (429).", std::nullopt},
        {R"({"error":"deep","x":)" + std::string(16, '[') + std::string(16, ']') + "}",
         "Something went wrong (429).", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto checked = checkAnswer({.status = 429, .body = c.body});
        ASSERT_FALSE(checked);
        EXPECT_EQ(checked.error(), FriendsError::server(429, c.message, c.code)) << c.body;
    }
    EXPECT_EQ(checkAnswer({.status = 503}).error().errorDescription(), "Something went wrong (503).");
}

// The limit is inclusive: a body of exactly maxProblemBytes is read, and one byte more gives the
// general message.
TEST(AnswerCheck, AProblemBodyPastItsBoundIsNotRead) {
    const auto problemOf = [](std::size_t size) {
        const std::string head = R"({"error":")";
        return head + std::string(size - head.size() - 2, 'x') + R"("})";
    };
    const auto at = checkAnswer({.status = 400, .body = problemOf(maxProblemBytes)});
    // The text around the message takes 12 bytes, 10 before it and 2 after, so the message is that
    // much shorter than the body.
    EXPECT_EQ(at.error().errorDescription().size(), maxProblemBytes - 12);
    EXPECT_EQ(checkAnswer({.status = 400, .body = problemOf(maxProblemBytes + 1)}).error().errorDescription(),
              "Something went wrong (400).");
    // With tooLarge set, even a short and readable body is ignored.
    EXPECT_EQ(
        checkAnswer({.status = 400, .body = R"({"error":"x"})", .tooLarge = true}).error().errorDescription(),
        "Something went wrong (400).");
}

TEST(AnswerCheck, RepliesAreReadWithinTheirBounds) {
    // The object counts as one level, so depth - 1 arrays go inside it: nested(16) has 15 arrays
    // and just fits, and nested(17) is one too deep.
    const auto nested = [](int depth) {
        std::string text = R"({"error":"e","x":)";
        return text + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(readAnswer<Problem>({.status = 200, .body = nested(16)}));
    EXPECT_FALSE(readAnswer<Problem>({.status = 200, .body = nested(17)}));

    const std::string padded = R"({"error":")" + std::string(1000, 'x') + R"("})";
    // The second argument is the largest size allowed, inclusive. The body is 1012 bytes, so 1012
    // passes and 1011 fails.
    EXPECT_TRUE(readAnswer<Problem>({.status = 200, .body = padded}, padded.size()));
    EXPECT_FALSE(readAnswer<Problem>({.status = 200, .body = padded}, padded.size() - 1));
    EXPECT_FALSE(readAnswer<Problem>({.status = 200, .body = R"({"error":"e"})", .tooLarge = true}));

    EXPECT_FALSE(readAnswer<Problem>({.status = 200, .body = R"({"code":"c"})"}))
        << "a required key is missing";
    // An empty body is no Problem, even with a good status.
    EXPECT_FALSE(readAnswer<Problem>({.status = 200, .body = ""}));
}

TEST(AnswerCheck, TheServicesRecordsAreHeldToTheirBounds) {
    const auto friendWithID = [](std::string_view id) {
        return std::string(R"([{"id":")") + std::string(id) +
               R"(","displayName":"Elm Row","status":"accepted","needsMyConfirmation":false,"labels":[]}])";
    };
    EXPECT_TRUE(readAnswer<std::vector<Friend>>({.status = 200, .body = friendWithID("h-1")}));
    // Read by its fields alone this would pass: the household id has no form one can address.
    const std::string unaddressable = friendWithID("h 1/..");
    // Plain decoding accepts this id; the refusal comes from the check readAnswer() adds. Code
    // that decodes a service reply directly would skip that check.
    EXPECT_TRUE(core::decodeText<std::vector<Friend>>(unaddressable));
    EXPECT_FALSE(readAnswer<std::vector<Friend>>({.status = 200, .body = unaddressable}));
}

// An empty body counts as an empty object for this type, and unknown keys are ignored. An array is
// still refused, so the body isn't simply passed over.
TEST(AnswerCheck, AnEmptyReplyReadsAsAnEmptyRecord) {
    for (const std::string body : {"", "{}", R"({"ignored":true})"})
        EXPECT_TRUE(readAnswer<Empty>({.status = 204, .body = body})) << body;
    EXPECT_FALSE(readAnswer<Empty>({.status = 200, .body = "[]"}));
    EXPECT_EQ(core::encodeText(Empty{}), "{}");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
