#include "e2e/fixtures/DeskScreen.hpp"
#include "e2e/fixtures/LinkedHouseholds.hpp"
#include "e2e/fixtures/PollUntil.hpp"
#include "nearby/look/NearbyLookLimits.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

using platform::test::XDesktop;

constexpr std::string_view stranger = "Someone with a ";

// `kobble debug look WORDS...`, its answer or why it was refused.
std::string look(Household& household, std::vector<std::string> words) {
    words.insert(words.begin(), "look");
    return debugSaid(household, std::move(words));
}

bool went(const std::string& answer) { return !answer.starts_with("refused"); }

// The names of the strangers of `people` not yet named.
std::vector<std::string> unnamedIn(const std::string& people) {
    std::vector<std::string> found;
    std::size_t from = 0;
    while (from <= people.size()) {
        const std::size_t end = std::min(people.find('\n', from), people.size());
        const std::string line = people.substr(from, end - from);
        if (line.starts_with(stranger)) found.push_back(line.substr(0, line.find('\t')));
        from = end + 1;
    }
    return found;
}

// The one stranger `household` sees without a name, once they see one.
std::string unnamedSeenBy(Household& household) {
    std::vector<std::string> found;
    pollUntil([&] { return (found = unnamedIn(look(household, {"people"}))).size() == 1; }, answerSeconds);
    return found.size() == 1 ? found.front() : "";
}

// Hazel and Birch turn looking around on under their nicknames and each sees the other, not yet
// named: the names Hazel sees Birch by and Birch sees Hazel by, or what went wrong.
std::expected<std::pair<std::string, std::string>, std::string>
lookAroundAsStrangers(LinkedHouseholds& linked, const std::string& hazelNick, const std::string& birchNick) {
    Household& hazel = linked[0];
    Household& birch = linked[1];
    for (const auto& [household, nick] : {std::pair{&hazel, hazelNick}, {&birch, birchNick}})
        if (const std::string said = look(*household, {"on", nick}); said != "Look around is on.")
            return std::unexpected(said + '\n' + household->log() + linked.serviceLog());
    std::string birchAsSeen = unnamedSeenBy(hazel);
    if (birchAsSeen.empty()) return std::unexpected(look(hazel, {"people"}) + hazel.log());
    std::string hazelAsSeen = unnamedSeenBy(birch);
    if (hazelAsSeen.empty()) return std::unexpected(look(birch, {"people"}) + birch.log());
    return std::pair{std::move(birchAsSeen), std::move(hazelAsSeen)};
}

// Hazel and Birch, strangers, look around with their nicknames: each sees the other's pet, both
// wave and so learn each other's nickname, and Hazel's invitation reaches Birch. Cedar, a third
// household, looks around too and is seen by Birch, until Birch blocks them.
TEST(KobbleLookAround, StrangersWaveToLearnNamesInviteAndOneIsBlocked) {
    XDesktop* shared = XDesktop::shared();
    if (!shared) GTEST_SKIP() << "Xvfb is not installed";
    // The namespaces' daemons are waited for on this process's event loop.
    shared->startQt();
    auto linked = LinkedHouseholds::start(*shared, {"Hazel", "Birch", "Cedar"});
    if (!linked && linked.error().skip) GTEST_SKIP() << linked.error().reason;
    ASSERT_TRUE(linked) << linked.error().reason;
    Household& hazel = (**linked)[0];
    Household& birch = (**linked)[1];
    Household& cedar = (**linked)[2];
    // Looking around needs an account with the service, though not a friend.
    for (const auto& [household, name] : {std::pair{&hazel, "Hazel"}, {&birch, "Birch"}, {&cedar, "Cedar"}})
        ASSERT_EQ(household->done({"join", name}), "Joined as " + std::string(name) + ".") << household->log();

    const auto seen = lookAroundAsStrangers(**linked, "Hazel", "Birch");
    ASSERT_TRUE(seen) << seen.error();
    const auto& [birchAsSeen, hazelAsSeen] = *seen;
    render::test::savePicture((**linked).desktop(0).screenshot(), desktopArtifacts() / "look-1-stranger.png");

    // A wave each way is mutual: each then shows the other its nickname.
    EXPECT_PRED1(went, look(hazel, {"wave", birchAsSeen})) << hazel.log();
    EXPECT_TRUE(hasLine(debugUntil(birch, {"look", "items"}, "wave\t" + hazelAsSeen), "wave\t" + hazelAsSeen))
        << birch.log();
    EXPECT_PRED1(went, look(birch, {"wave", hazelAsSeen})) << birch.log();
    const auto named = [](const std::string& said, const std::string& name) {
        return said.starts_with(name + '\t') || said.find('\n' + name + '\t') != std::string::npos;
    };
    std::string hazelSees, birchSees;
    EXPECT_TRUE(pollUntil([&] { return named(hazelSees = look(hazel, {"people"}), "Birch"); }, answerSeconds))
        << hazelSees << hazel.log();
    EXPECT_TRUE(pollUntil([&] { return named(birchSees = look(birch, {"people"}), "Hazel"); }, answerSeconds))
        << birchSees << birch.log();

    EXPECT_PRED1(went, look(hazel, {"invite", "Birch"})) << hazel.log();
    std::string items;
    EXPECT_TRUE(pollUntil([&] { return named(items = look(birch, {"items"}), "invite\tHazel"); }, answerSeconds))
        << items << birch.log();

    // Cedar is a stranger to Birch still; blocked, they are no longer among Birch's people.
    ASSERT_EQ(look(cedar, {"on", "Cedar"}), "Look around is on.") << cedar.log() << (**linked).serviceLog();
    const std::string cedarAsSeen = unnamedSeenBy(birch);
    ASSERT_FALSE(cedarAsSeen.empty()) << look(birch, {"people"}) << birch.log();
    EXPECT_EQ(look(birch, {"block", cedarAsSeen}), "Blocked " + cedarAsSeen);
    EXPECT_TRUE(pollUntil([&] { return unnamedIn(look(birch, {"people"})).empty(); }, answerSeconds))
        << look(birch, {"people"});
    EXPECT_TRUE(named(look(birch, {"people"}), "Hazel"));

    for (const auto& household : (**linked).households())
        EXPECT_EQ(household->terminate(), 0) << household->log();
}

// What `kobble debug text PATH` reads of that shown item, or why it could not.
std::string textOf(const Household& household, const std::string& path) {
    return household.say({"debug", "text", path}).second;
}

// Birch answers Hazel's wave with "Wave back" in the Nearby app, clicked with the pointer. The
// waves are mutual then: the item names Hazel by her nickname, and it stays answered, with no
// second "Wave back", once the outcome of the wave has gone.
TEST(KobbleLookAround, AWaveBackClickedInTheAppStaysAnsweredAndNamesTheSender) {
    XDesktop* shared = XDesktop::shared();
    if (!shared) GTEST_SKIP() << "Xvfb is not installed";
    shared->startQt();
    auto linked = LinkedHouseholds::start(*shared, {"Hazel", "Birch"});
    if (!linked && linked.error().skip) GTEST_SKIP() << linked.error().reason;
    ASSERT_TRUE(linked) << linked.error().reason;
    Household& hazel = (**linked)[0];
    Household& birch = (**linked)[1];
    for (const auto& [household, name] : {std::pair{&hazel, "Hazel"}, {&birch, "Birch"}})
        ASSERT_EQ(household->done({"join", name}), "Joined as " + std::string(name) + ".") << household->log();
    const auto seen = lookAroundAsStrangers(**linked, "Hazel", "Birch");
    ASSERT_TRUE(seen) << seen.error();
    const auto& [birchAsSeen, hazelAsSeen] = *seen;

    ASSERT_PRED1(went, look(hazel, {"wave", birchAsSeen})) << hazel.log();
    ASSERT_TRUE(hasLine(debugUntil(birch, {"look", "items"}, "wave\t" + hazelAsSeen), "wave\t" + hazelAsSeen))
        << birch.log();
    ASSERT_EQ(birch.say({"kobble://open?screen=nearby"}).first, 0) << birch.log();
    const std::string waveBack = "lookItemList/lookWaveBack";
    const std::string wavedBack = "waved at you, and you waved back";
    ASSERT_TRUE(pressItem((**linked).desktop(1), birch, waveBack,
                          [&] {
                              return isShown(birch, "lookOutcome") ||
                                     textOf(birch, "lookItemList/lookItemText") == wavedBack;
                          }))
        << birch.say({"debug", "item", waveBack}).second << birch.log();

    // The wave went: its outcome shows, then goes after its while.
    EXPECT_TRUE(pollUntil([&] { return isShown(birch, "lookOutcome"); }, answerSeconds)) << birch.log();
    EXPECT_TRUE(pollUntil([&] { return textOf(birch, "lookItemList/lookTitle") == "Hazel"; }, answerSeconds))
        << textOf(birch, "lookItemList/lookTitle") << birch.log();
    render::test::savePicture((**linked).desktop(1).screenshot(), desktopArtifacts() / "look-waved-back.png");
    EXPECT_TRUE(pollUntil([&] { return !isShown(birch, "lookOutcome"); }, answerSeconds)) << birch.log();
    EXPECT_EQ(textOf(birch, "lookItemList/lookItemText"), wavedBack);
    EXPECT_FALSE(isShown(birch, waveBack)) << "answered, the wave offers no second Wave back";

    for (const auto& household : (**linked).households())
        EXPECT_EQ(household->terminate(), 0) << household->log();
}

// The name `household` shows for the first who waved at it, once someone has.
std::string waverSeenBy(Household& household) {
    constexpr std::string_view waved = "wave\t";
    std::string items;
    pollUntil([&] { return (items = look(household, {"items"})).starts_with(waved); }, answerSeconds);
    if (!items.starts_with(waved)) return "";
    return items.substr(waved.size(), items.find('\n') - waved.size());
}

// Hazel and Birch are friends; Cedar is not. Hazel looks around as "hazel", which folds like the
// name of Birch's friend. Once they have waved at each other, each shows the other as a friend by
// the friends list's name, though each looks around under a key of this run only, and Birch does
// not warn that Hazel passes for herself; Cedar, waved at just the same, stays "Not a friend".
TEST(KobbleLookAround, AFriendMetLookingAroundIsShownByNameAndAStrangerIsNot) {
    XDesktop* shared = XDesktop::shared();
    if (!shared) GTEST_SKIP() << "Xvfb is not installed";
    shared->startQt();
    auto linked = LinkedHouseholds::start(*shared, {"Hazel", "Birch", "Cedar"});
    if (!linked && linked.error().skip) GTEST_SKIP() << linked.error().reason;
    ASSERT_TRUE(linked) << linked.error().reason;
    Household& hazel = (**linked)[0];
    Household& birch = (**linked)[1];
    Household& cedar = (**linked)[2];
    ASSERT_TRUE(hazel.befriend(birch));
    ASSERT_EQ(cedar.done({"join", "Cedar"}), "Joined as Cedar.") << cedar.log();

    const auto seen = lookAroundAsStrangers(**linked, "hazel", "Birch");
    ASSERT_TRUE(seen) << seen.error();
    const auto& [birchAsSeen, hazelAsSeen] = *seen;
    for (Household* household : {&hazel, &birch})
        ASSERT_EQ(household->say({"kobble://open?screen=nearby"}).first, 0) << household->log();
    EXPECT_TRUE(pollUntil([&] { return textOf(birch, "lookPerson-" + hazelAsSeen + "/lookSubtitle") ==
                                       "Wave to see their nickname"; },
                          answerSeconds))
        << textOf(birch, "lookPerson-" + hazelAsSeen + "/lookSubtitle") << birch.log();

    ASSERT_PRED1(went, look(hazel, {"wave", birchAsSeen})) << hazel.log();
    ASSERT_TRUE(hasLine(debugUntil(birch, {"look", "items"}, "wave\t" + hazelAsSeen), "wave\t" + hazelAsSeen))
        << birch.log();
    ASSERT_PRED1(went, look(birch, {"wave", hazelAsSeen})) << birch.log();
    const std::string hazelsRow = "lookPerson-Hazel/lookSubtitle";
    std::string said;
    EXPECT_TRUE(pollUntil([&] { return (said = textOf(birch, hazelsRow)) == "Your friend"; }, answerSeconds))
        << said << birch.log();
    EXPECT_TRUE(pollUntil([&] { return (said = textOf(hazel, "lookPerson-Birch/lookSubtitle")) == "Your friend"; },
                          answerSeconds))
        << said << hazel.log();

    ASSERT_EQ(look(cedar, {"on", "Cedar"}), "Look around is on.") << cedar.log() << (**linked).serviceLog();
    const std::string cedarAsSeen = unnamedSeenBy(birch);
    ASSERT_FALSE(cedarAsSeen.empty()) << look(birch, {"people"}) << birch.log();
    ASSERT_PRED1(went, look(birch, {"wave", cedarAsSeen})) << birch.log();
    // Cedar sees Hazel too, perhaps under the same name as Birch: Cedar waves back at the one who
    // waved.
    ASSERT_FALSE(waverSeenBy(cedar).empty()) << look(cedar, {"items"}) << cedar.log();
    ASSERT_PRED1(went, look(cedar, {"wave-back"})) << cedar.log();
    const std::string cedarsRow = "lookPerson-Cedar/lookSubtitle";
    EXPECT_TRUE(pollUntil([&] { return (said = textOf(birch, cedarsRow)) == "Not a friend"; }, answerSeconds))
        << said << birch.log();
    render::test::savePicture((**linked).desktop(1).screenshot(), desktopArtifacts() / "look-friend-and-stranger.png");
    EXPECT_EQ(textOf(birch, hazelsRow), "Your friend");

    for (const auto& household : (**linked).households())
        EXPECT_EQ(household->terminate(), 0) << household->log();
}

// Whether the diagnostics log in `log` says that this side renewed its advert id and, after that, met the same run on a
// new connection: the other side dialled the renewed advert, or this one dialled theirs.
bool metAgainSinceRenewing(const std::string& log) {
    const std::size_t renewed = log.find("look: advert id renewed");
    return renewed != std::string::npos &&
           log.find("look: the same run met again on a new connection", renewed) != std::string::npos;
}

// Hazel and Birch, friends, wave and see each other as "Your friend". Every few minutes each
// renews its advert id and the two meet again on a new connection; each keeps showing the other by
// name as a friend, with no stranger listed.
TEST(KobbleLookAround, FriendsStayNamedPastTheirAdvertsRenewal) {
    XDesktop* shared = XDesktop::shared();
    if (!shared) GTEST_SKIP() << "Xvfb is not installed";
    shared->startQt();
    auto linked = LinkedHouseholds::start(*shared, {"Hazel", "Birch"});
    if (!linked && linked.error().skip) GTEST_SKIP() << linked.error().reason;
    ASSERT_TRUE(linked) << linked.error().reason;
    Household& hazel = (**linked)[0];
    Household& birch = (**linked)[1];
    ASSERT_TRUE(hazel.befriend(birch));

    const auto seen = lookAroundAsStrangers(**linked, "Hazel", "Birch");
    ASSERT_TRUE(seen) << seen.error();
    const auto& [birchAsSeen, hazelAsSeen] = *seen;
    for (Household* household : {&hazel, &birch})
        ASSERT_EQ(household->say({"kobble://open?screen=nearby"}).first, 0) << household->log();
    ASSERT_PRED1(went, look(hazel, {"wave", birchAsSeen})) << hazel.log();
    ASSERT_TRUE(hasLine(debugUntil(birch, {"look", "items"}, "wave\t" + hazelAsSeen), "wave\t" + hazelAsSeen))
        << birch.log();
    ASSERT_PRED1(went, look(birch, {"wave", hazelAsSeen})) << birch.log();

    const std::vector<std::pair<Household*, std::string>> rows = {{&hazel, "lookPerson-Birch/lookSubtitle"},
                                                                  {&birch, "lookPerson-Hazel/lookSubtitle"}};
    std::string said;
    for (const auto& [household, row] : rows)
        ASSERT_TRUE(pollUntil([&] { return (said = textOf(*household, row)) == "Your friend"; }, answerSeconds))
            << said << household->log();

    // Both renew once their advert ids are old enough; the wait is bounded by that age, not set by it.
    for (const auto& [household, row] : rows)
        ASSERT_TRUE(pollUntil([&] { return metAgainSinceRenewing(household->log()); },
                              nearby::NearbyLookLimits::idLifetime + answerSeconds))
            << household->log();
    for (const auto& [household, row] : rows) {
        EXPECT_EQ(textOf(*household, row), "Your friend") << look(*household, {"people"}) << household->log();
        EXPECT_EQ(unnamedIn(look(*household, {"people"})), std::vector<std::string>{}) << household->log();
    }
    render::test::savePicture((**linked).desktop(1).screenshot(), desktopArtifacts() / "look-friend-renewed.png");

    for (const auto& household : (**linked).households())
        EXPECT_EQ(household->terminate(), 0) << household->log();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
