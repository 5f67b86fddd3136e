/*
 * Tests the functions that decide what the friends list says and offers: its groups, its search,
 * the status and count lines, and the action and menu of a row. They work on plain Friend values;
 * the grouping and the status line also take a FriendsAround, which holds the keys seen on this
 * network, the outgoing visits and the time. A friend is tied to a visit by id and to the network
 * by public key, and the small builders below let a test choose both.
 */
#include "ui/fixtures/FriendsWorld.hpp"
#include "ui/friends/FriendGroups.hpp"
#include "ui/pets/ZidaReads.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using friends::Friend;
using friendsapp::FriendsAround;
using test::acceptedFriend;
using test::pendingFriend;

const core::Date now = core::Date::fromSeconds(1'800'000'000);

// endsIn counts seconds from now. A negative value gives a visit that is past its end although
// ended is still false, and ended can be true with time left; the grouping test needs both.
friends::Visit visitTo(const std::string& host, double endsIn, bool ended = false) {
    friends::Visit visit{.id = "v-" + host, .to = host, .pet = {.name = "Miso"}};
    visit.end = now.adding(endsIn);
    visit.ended = ended;
    return visit;
}

Friend withKey(Friend f, const std::string& key) {
    f.publicKey = key;
    return f;
}

std::vector<std::string> ids(const std::vector<Friend>& list) {
    std::vector<std::string> out;
    for (const Friend& f : list) out.push_back(f.id);
    return out;
}

// group id -> its members' ids, and the title of the accepted friends' group.
std::vector<std::pair<std::string, std::vector<std::string>>> grouped(const std::vector<Friend>& list,
                                                                      const FriendsAround& around,
                                                                      std::string* othersTitle = nullptr) {
    // othersTitle is written only when a group with the id "friends" comes back; without one the
    // caller's string keeps its old text.
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& group : friendsapp::friendGroups(list, around)) {
        out.emplace_back(group.id, ids(group.members));
        if (group.id == "friends" && othersTitle) *othersTitle = group.title;
    }
    return out;
}

TEST(FriendGroups, EachFriendStandsInOneGroupInTheListsOrder) {
    Friend blocked = acceptedFriend("x", "Xan");
    blocked.status = Friend::Status::blocked;
    // Groups come in a fixed order and members in the list's order: w1 is first here but its group
    // is last, while n1 stays before nv. A pendingFriend made with true is one who accepted and
    // waits for our confirmation, hence r1 under requests.
    const std::vector<Friend> list{
        pendingFriend("w1", "Wen"),         acceptedFriend("a1", "Ann"),
        withKey(acceptedFriend("n1", "Nia"), "KEY-N"),  pendingFriend("r1", "Rob", true),
        withKey(acceptedFriend("nv", "Noa"), "KEY-V"),  acceptedFriend("v1", "Val"),
        acceptedFriend("e1", "Eli"),        acceptedFriend("o1", "Ora"),
        blocked,                            withKey(acceptedFriend("k1", "Kit"), "KEY-NOT-HERE"),
    };
    FriendsAround around{.nearbyKeys = {"KEY-N", "KEY-V"}, .now = now};
    // nv is nearby and visited at once. e1's visit has 600 seconds left but is marked ended, and
    // o1's end is one second past, so both fall through to the accepted friends, as does k1, whose
    // key is not in nearbyKeys.
    around.outgoing = {visitTo("nv", 600), visitTo("v1", 600), visitTo("e1", 600, true), visitTo("o1", -1)};
    std::string others;
    EXPECT_EQ(grouped(list, around, &others),
              (std::vector<std::pair<std::string, std::vector<std::string>>>{
                  {"requests", {"r1"}},
                  {"nearby", {"n1", "nv"}},
                  {"visiting", {"v1"}},
                  {"friends", {"a1", "e1", "o1", "k1"}},
                  {"waiting", {"w1"}},
              }))
        << "nearby wins over visiting; an ended or overdue visit is no visit; blocked friends are in no group";
    EXPECT_EQ(others, "Everyone else");

    // With no keys and no visits there is no group for the accepted friends to be the rest of, so
    // the title changes. The blocked friend alone then gives no groups at all, not empty ones.
    grouped(list, {.now = now}, &others);
    EXPECT_EQ(others, "Friends") << "nobody on this network and nobody visited";
    EXPECT_EQ(grouped({blocked}, around), (std::vector<std::pair<std::string, std::vector<std::string>>>{}));
}

TEST(FriendGroups, TheSearchIsTrimmedAndIgnoresCaseAndHowAccentsWereTyped) {
    const std::vector<Friend> list{acceptedFriend("j", "Joanna"), acceptedFriend("r", "René"),
                                   acceptedFriend("b", "Bo"), acceptedFriend("s", "Straße")};
    // A match may lie inside a name: "ANN" finds Joanna. The two ways to encode "é" count as one,
    // yet a plain "rene" does not find René. STRASSE finds Straße, which takes full case folding,
    // as lower-casing letter by letter keeps the ß.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {"j", "r", "b", "s"}},
        {" \t ", {"j", "r", "b", "s"}},
        {"ANN", {"j"}},
        {"  ann\t", {"j"}},
        {"rene\xCC\x81", {"r"}}, // "é" typed as "e" and a combining accent
        {"RENÉ", {"r"}},
        {"rene", {}},
        {"STRASSE", {"s"}},
        {"\nann", {}}, // line breaks are not trimmed
        {"zz", {}},
    };
    for (const auto& [search, found] : cases) EXPECT_EQ(ids(friendsapp::visibleFriends(list, search)), found) << search;
}

TEST(FriendGroups, TheStatusLineSaysTheFirstThingThatHolds) {
    FriendsAround around{.nearbyKeys = {"KEY"}, .now = now};
    around.outgoing = {visitTo("visited", 3600), visitTo("overdue", -60)};

    // Cy's key is nearby too, so this case shows that the identity warning is checked before the
    // network; changedRequest shows the same against the confirm line.
    Friend changed = withKey(acceptedFriend("c", "Cy"), "KEY");
    changed.identityChanged = true;
    Friend changedRequest = pendingFriend("cr", "Cyd", true);
    changedRequest.identityChanged = true;
    Friend both = withKey(acceptedFriend("visited", "Vi"), "KEY");
    Friend visited = acceptedFriend("visited", "Vi");
    Friend calm = acceptedFriend("calm", "Ca");
    calm.summary = friends::HouseholdSummary{.mood = "calm", .beefs = 0};
    // The id ties this friend to the visit that was due to end 60 seconds ago, so the line must
    // fall through to the household.
    Friend tense = acceptedFriend("overdue", "Te");
    tense.summary = friends::HouseholdSummary{.mood = "tense", .beefs = 2};
    Friend oneBeef = acceptedFriend("one", "On");
    oneBeef.summary = friends::HouseholdSummary{.mood = "tense", .beefs = 1};
    Friend blockedBare = acceptedFriend("b", "Bl");
    blockedBare.status = Friend::Status::blocked;

    // The expected time goes through zida::shortTime as well, so the visiting case does not depend
    // on how that function writes a time.
    const std::vector<std::pair<Friend, std::string>> cases{
        {changed, "Security identity changed. Check with your friend before reconnecting."},
        {changedRequest, "Security identity changed. Check with your friend before reconnecting."},
        {both, "On this network now"},
        {visited, "Miso is visiting · back at " + zida::shortTime(now.adding(3600))},
        {calm, "Household: calm"},
        {tense, "Household: tense · 2 beefs"},
        {oneBeef, "Household: tense · 1 beef"},
        {blockedBare, "Household"},
        {pendingFriend("r", "Ro", true), "Accepted your invite. Confirm to be friends."},
        {pendingFriend("w", "Wo"), "Waiting for them to confirm"},
    };
    for (const auto& [f, line] : cases) EXPECT_EQ(friendsapp::statusLine(f, around), line) << f.id;
}

TEST(FriendGroups, TheCountLineCountsAcceptedFriendsOnly) {
    Friend blocked = acceptedFriend("x", "Xan");
    blocked.status = Friend::Status::blocked;
    // A list with nobody in it has its own sentence; one with just pending or blocked friends
    // counts as "0 friends".
    const std::vector<std::pair<std::vector<Friend>, std::string>> cases{
        {{}, "No friends yet."},
        {{pendingFriend("p", "Pat"), pendingFriend("q", "Quin", true)}, "0 friends"},
        {{blocked}, "0 friends"},
        {{acceptedFriend("a", "Ann"), blocked}, "1 friend"},
        {{acceptedFriend("a", "Ann"), acceptedFriend("b", "Bo")}, "2 friends"},
    };
    for (const auto& [list, line] : cases) EXPECT_EQ(friendsapp::countLine(list), line);
}

TEST(FriendGroups, ARowOffersTheActionAndMenuOfItsFriendshipsState) {
    using friendsapp::RowAction;
    Friend sharing = acceptedFriend("s", "Sha");
    sharing.summary = friends::HouseholdSummary{.mood = "fine"};
    // Copied after the summary was set, so this friend is blocked and still has a household to
    // peek at: the action stays peek while notes, delivery and security leave the menu.
    Friend blocked = sharing;
    blocked.status = Friend::Status::blocked;
    Friend changedRequest = pendingFriend("c", "Cyd", true);
    changedRequest.identityChanged = true;
    const std::vector<std::string> everyone{"remove", "block", "report"};
    const std::vector<std::string> friendsToo{"notes", "delivery", "security", "remove", "block", "report"};
    const std::vector<std::tuple<Friend, RowAction, std::vector<std::string>>> cases{
        {pendingFriend("r", "Ro", true), RowAction::confirm, everyone},
        {changedRequest, RowAction::confirm, everyone},
        {pendingFriend("w", "Wo"), RowAction::check, everyone},
        {sharing, RowAction::peek, friendsToo},
        {acceptedFriend("a", "Ann"), RowAction::none, friendsToo},
        {blocked, RowAction::peek, everyone},
    };
    for (const auto& [f, action, menu] : cases) {
        EXPECT_EQ(friendsapp::rowAction(f), action) << f.id;
        EXPECT_EQ(friendsapp::menuKeys(f), menu) << f.id;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
