/*
 * Runs the friends debug verbs against a fake that notes each ask as one line of text and holds on
 * to its callback. A test says words through `say`, checks which asks reached the fake, then calls
 * the held `outcome` or `refusal` itself and checks the replies. What a verb asks is thus tested
 * apart from when it answers.
 */
#include "app/fixtures/ModelFixture.hpp"
#include "app/friends/debug/FriendsDebugVerbs.hpp"
#include "app/services/household/Friends.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using core::debug::DebugAnswer;
using core::debug::DebugWords;

// Friends that note each ask and keep its `done` until the test answers it, as the service would
// later.
class AskedFriends final : public Friends {
public:
    std::vector<friends::Friend> listed;
    std::optional<PendingInvite> invite;
    std::vector<std::string> asked;
    // Only the latest callback of each kind is held, so a test that wants a reply must answer an
    // ask before making another of the same kind.
    Outcome outcome;
    Refusal refusal;
    int refreshes = 0;

    std::vector<friends::Friend> friendsList() const override { return listed; }
    std::optional<PendingInvite> pendingInvite() const override { return invite; }
    void joinFriends(const std::string& name, Refusal done) override { keep("join " + name, std::move(done)); }
    void leaveFriends(Refusal done) override { keep("leave", std::move(done)); }
    void createInvite(Outcome done) override { keep("invite", std::move(done)); }
    void acceptInvite(const std::string& code, Outcome done) override { keep("accept " + code, std::move(done)); }
    void confirmFriend(const std::string& id, Outcome done) override { keep("confirm " + id, std::move(done)); }
    void removeFriend(const friends::Friend& f, Outcome done) override { keep("remove " + f.id, std::move(done)); }
    void blockFriend(const friends::Friend& f, Outcome done) override { keep("block " + f.id, std::move(done)); }
    void reportFriend(const friends::Friend& f, const std::string& reason, Outcome done) override {
        keep("report " + f.id + " " + reason, std::move(done));
    }
    void refresh() override { ++refreshes; }

private:
    // The type of `done` picks the overload: joining and leaving end up in `refusal`, the other
    // asks in `outcome`.
    void keep(std::string ask, Outcome done) { asked.push_back(std::move(ask)), outcome = std::move(done); }
    void keep(std::string ask, Refusal done) { asked.push_back(std::move(ask)), refusal = std::move(done); }
};

struct FriendsVerbs : ::testing::Test {
    test::ModelFixture f;
    std::shared_ptr<AskedFriends> friends = std::make_shared<AskedFriends>();
    core::debug::DebugVerbs verbs;
    std::vector<DebugAnswer> replies;

    void SetUp() override {
        // Two friends are called Kit, so that name cannot pick one of them, while the id h-5 still
        // can.
        friends->listed = {{.id = "h-1", .displayName = "Alba", .status = friends::Friend::Status::accepted},
                           {.id = "h-2", .displayName = "Émile", .needsMyConfirmation = true},
                           {.id = "h-3", .displayName = "Noor"},
                           {.id = "h-4", .displayName = "Kit", .status = friends::Friend::Status::blocked},
                           {.id = "h-5", .displayName = "Kit"}};
        f.store(1);
        AppModel& model = f.make({.friends = friends});
        // The verbs get the model's own services, so their asks land in the same `friends` object
        // the test holds.
        addFriendsDebugVerbs(verbs, model.doors(), model.services().friends);
    }
    // What the verb asked of the friends, and its replies so far.
    std::vector<std::string> say(DebugWords words) {
        words.insert(words.begin(), "friends");
        // Clearing here makes the result hold this verb's asks alone. `replies` keeps growing
        // across calls, so a test that counts them clears it first.
        friends->asked.clear();
        verbs.run(words, [this](DebugAnswer answer) { replies.push_back(std::move(answer)); });
        return friends->asked;
    }
};

TEST_F(FriendsVerbs, AnActionAnswersOnceItsOutcomeComesASuccessByItsTitleAnythingElseRefused) {
    EXPECT_EQ(say({"invite"}), (std::vector<std::string>{"invite"}));
    EXPECT_TRUE(replies.empty()) << "no answer before the service's";
    // A success is answered by its title alone; the detail is dropped.
    friends->outcome(FriendsOutcome{.kind = FriendsOutcome::Kind::success, .title = "Invite link copied",
                                    .detail = "Send it to your friend."});
    EXPECT_EQ(replies, (std::vector<DebugAnswer>{"Invite link copied"}));

    // The detail follows the title after a colon, and when it is empty the colon goes too.
    const std::vector<std::pair<FriendsOutcome, std::string>> refused{
        {{.kind = FriendsOutcome::Kind::failure, .title = "Not added", .detail = "Try again."}, "Not added: Try again."},
        {{.kind = FriendsOutcome::Kind::unsure, .title = "Not sure it went through"}, "Not sure it went through"},
    };
    for (const auto& [outcome, said] : refused) {
        replies.clear();
        say({"accept", "ABCD"});
        friends->outcome(outcome);
        EXPECT_EQ(replies, (std::vector<DebugAnswer>{std::unexpected(said)}));
    }

    replies.clear();
    // The words after the verb are joined with spaces into one name. For a refusal callback,
    // nullopt means it went through and a text becomes the error.
    EXPECT_EQ(say({"join", "The", "Burrow"}), (std::vector<std::string>{"join The Burrow"}));
    friends->refusal(std::nullopt);
    say({"leave"});
    friends->refusal("Friends needs Online mode.");
    EXPECT_EQ(replies, (std::vector<DebugAnswer>{"Joined as The Burrow.",
                                                 std::unexpected(std::string("Friends needs Online mode."))}));
}

TEST_F(FriendsVerbs, AFriendIsNamedByIdOrByItsNameInAnyCanonicalSpellingAndOnlyWhenOneAnswers) {
    // The hex escape ends at "m" because that is no hex digit; a name going on with a letter from
    // a to f would need the literal split there.
    const std::string decomposed = "E\xcc\x81mile"; // "E" and a combining acute accent
    EXPECT_EQ(say({"confirm", decomposed}), (std::vector<std::string>{"confirm h-2"}));
    EXPECT_EQ(say({"remove", "Alba"}), (std::vector<std::string>{"remove h-1"}));
    EXPECT_EQ(say({"block", "h-5"}), (std::vector<std::string>{"block h-5"}));
    // The first word is the friend and the rest, joined again, is the reason.
    EXPECT_EQ(say({"report", "Noor", "rude", "names"}), (std::vector<std::string>{"report h-3 rude names"}));
    EXPECT_TRUE(replies.empty());

    // Kit fits two friends, Zed fits none, and the report of Noor has no reason. Each is refused
    // at once, before anything is asked of the friends.
    for (const DebugWords& words : std::vector<DebugWords>{{"remove", "Kit"}, {"block", "Zed"}, {"report", "Noor"}}) {
        replies.clear();
        EXPECT_TRUE(say(words).empty()) << words.front();
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_FALSE(replies.front()) << words.front();
    }
    // The loop clears the replies at the start of each pass, so this one belongs to the last, the
    // report without a reason.
    EXPECT_EQ(replies.front().error(), "Say friends report NAME REASON.");
}

TEST_F(FriendsVerbs, TheListAndTheWaitingInvitationAnswerAtOnceAndAcceptTakesTheInvitationsCode) {
    say({"list"});
    // The whole list is one reply, with a tab between state and name and a newline between
    // friends. A friend who needs my confirmation shows as "asks".
    EXPECT_EQ(replies, (std::vector<DebugAnswer>{"accepted\tAlba\nasks\tÉmile\nwaiting\tNoor\nblocked\tKit\nwaiting\tKit"}));

    replies.clear();
    say({"pending"});
    // With no code given and no invitation waiting there is nothing to accept, so the error comes
    // at once as `replies[1]`.
    EXPECT_TRUE(say({"accept"}).empty());
    friends->invite = PendingInvite{.code = "K7Q2M9", .fingerprint = "abcdefghijklmn"};
    say({"pending"});
    EXPECT_EQ(say({"accept"}), (std::vector<std::string>{"accept K7Q2M9"}));
    // The second accept adds no reply because its outcome is never called, which leaves two from
    // pending and one from the refused accept.
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0], "No invitation waits.");
    EXPECT_FALSE(replies[1]);
    EXPECT_EQ(replies[2], "K7Q2M9 with the inviter's fingerprint");

    replies.clear();
    say({"sync"});
    EXPECT_EQ(friends->refreshes, 1);
    say({"wave"});
    ASSERT_EQ(replies.size(), 2u);
    // sync has already answered as `replies[0]`; an unknown verb gets the usage line as its error.
    EXPECT_TRUE(replies[1].error().starts_with("Say friends join NAME|")) << replies[1].error();
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
