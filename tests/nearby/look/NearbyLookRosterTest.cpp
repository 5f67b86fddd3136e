#include "nearby/look/NearbyLookRoster.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using Refusal = NearbyLookRoster::Refusal;

const core::Date now = core::Date::fromSeconds(1'767'225'600);
const NearbyLook cat{"cat", "tabby", {}};
const NearbyLook dog{"dog", "brown", {}};

core::Bytes key(std::uint8_t tag, std::uint8_t kind = 0) {
    core::Bytes bytes(32, kind);
    bytes[0] = tag;
    return bytes;
}
core::Bytes session(std::uint8_t n) { return key(n, 1); }
core::Bytes weeklyOf(std::uint8_t n) { return key(n, 2); }

struct Roster : testing::Test {
    NearbyLookRoster roster{session(0), weeklyOf(0), NearbyLookBlocklist()};

    std::expected<NearbyLookPerson, Refusal> admit(std::uint8_t n, const NearbyLook& look = cat) {
        return roster.admit(session(n), weeklyOf(n), look, NearbyLookCredential{"pass", 1, "sig"}, now);
    }
    std::vector<std::uint8_t> listed() const {
        std::vector<std::uint8_t> tags;
        for (const auto& person : roster.people())
            tags.push_back(person.id[0]);
        return tags;
    }
};

TEST_F(Roster, OwnKeysAreRefusedBeforeAnythingElse) {
    roster.ban(session(0), now.adding(100));
    roster.block(NearbyLookPerson{session(9), weeklyOf(0), cat, {}, {}, {}}, now);
    EXPECT_EQ(roster.isRefused(session(0), now), Refusal::itself);
    EXPECT_EQ(roster.isRefusedWeekly(weeklyOf(0), now), Refusal::itself);
    EXPECT_EQ(roster.admit(session(0), weeklyOf(5), cat, {}, now), std::unexpected(Refusal::itself));
    EXPECT_EQ(roster.admit(session(5), weeklyOf(0), cat, {}, now), std::unexpected(Refusal::itself));
}

TEST_F(Roster, ThirtyAreListedAndOnlyThoseListedReturnWhenFull) {
    for (std::uint8_t n = 1; n <= 30; ++n)
        ASSERT_TRUE(admit(n)) << int(n);
    EXPECT_EQ(roster.isRefusedWeekly(weeklyOf(31), now), Refusal::full);
    EXPECT_EQ(admit(31), std::unexpected(Refusal::full));
    EXPECT_EQ(roster.isRefusedWeekly(weeklyOf(7), now), std::nullopt);
    // A listed stranger back with a new session replaces their entry and moves to the end.
    ASSERT_TRUE(roster.reveal(session(7), "Seven"));
    const auto back = roster.admit(key(77, 1), weeklyOf(7), dog, {}, now);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nick, std::nullopt);
    EXPECT_EQ(roster.people().size(), 30u);
    EXPECT_EQ(listed().back(), 77);
    EXPECT_EQ(std::ranges::count(listed(), 7), 0);
}

// Renewing its advert's id, a computer already listed is dialled again: the same run on a new
// connection stays who it was, named, numbered and recognised, and moves to the end.
TEST_F(Roster, TheSameRunOnANewConnectionKeepsWhatItRevealed) {
    ASSERT_TRUE(admit(1));
    ASSERT_TRUE(admit(2));
    ASSERT_TRUE(admit(3));
    roster.setReservedNames({"Ann"});
    ASSERT_TRUE(roster.reveal(session(1), "Bob"));
    ASSERT_EQ(roster.reveal(session(2), "BOB")->nick, "BOB (2)");
    ASSERT_TRUE(roster.reveal(session(3), "ann"));
    ASSERT_TRUE(roster.recognise(session(1), "Bobby"));

    for (const std::uint8_t n : {1, 2, 3}) ASSERT_TRUE(admit(n, dog)) << int(n);
    ASSERT_EQ(listed(), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(roster.people()[0].nick, "Bob");
    EXPECT_EQ(roster.people()[0].friendName, "Bobby");
    EXPECT_EQ(roster.people()[0].look, dog) << "their look as the new connection told it";
    EXPECT_EQ(roster.people()[1].nick, "BOB (2)") << "the number given stays";
    EXPECT_EQ(roster.people()[2].resembles, "Ann") << "and still passes for nobody it may not";
    EXPECT_EQ(roster.reveal(session(4), "bob"), std::unexpected(Refusal::banned));
    ASSERT_TRUE(admit(4));
    EXPECT_EQ(roster.reveal(session(4), "bob")->nick, "bob (3)") << "their folds still count";

    roster.block(roster.people()[1], now);
    EXPECT_TRUE(roster.blocklist().isBlocked("BOB", dog)) << "blocked by the nickname they sent";
}

TEST_F(Roster, ABlockOutranksBansAndAFullRoster) {
    for (std::uint8_t n = 1; n <= 30; ++n)
        ASSERT_TRUE(admit(n));
    const NearbyLookPerson blocked{session(40), weeklyOf(40), cat, {}, {}, {}};
    roster.block(blocked, now);
    roster.ban(weeklyOf(40), now.adding(100));
    EXPECT_EQ(roster.isRefusedWeekly(weeklyOf(40), now), Refusal::blocked);
}

TEST_F(Roster, ABanRefusesUntilItsDate) {
    roster.ban(session(3), now.adding(1));
    EXPECT_EQ(roster.isRefused(session(3), now), Refusal::banned);
    EXPECT_TRUE(roster.isTurnedAway(session(3), now));
    EXPECT_EQ(admit(3), std::unexpected(Refusal::banned));
    EXPECT_EQ(roster.isRefused(session(3), now.adding(1)), std::nullopt);
    // A later ban replaces the earlier one, even when shorter.
    roster.ban(weeklyOf(4), now.adding(900));
    roster.ban(weeklyOf(4), now);
    EXPECT_EQ(roster.isRefusedWeekly(weeklyOf(4), now), std::nullopt);
    EXPECT_TRUE(roster.people().empty()); // refusals list nobody
}

TEST_F(Roster, NicknamesThatFoldAlikeAreNumberedAtTheMomentOfRevealing) {
    for (std::uint8_t n = 1; n <= 4; ++n)
        ASSERT_TRUE(admit(n));
    EXPECT_EQ(roster.reveal(session(9), "Bob"), std::unexpected(Refusal::banned));
    EXPECT_EQ(roster.reveal(session(1), "Bob")->nick, "Bob");
    EXPECT_EQ(roster.reveal(session(2), "BOB")->nick, "BOB (2)");
    roster.remove(session(1));
    // Counting the others that fold alike now: only the second.
    EXPECT_EQ(roster.reveal(session(3), "bob")->nick, "bob (2)");
    // Revealing again counts the others, never oneself.
    EXPECT_EQ(roster.reveal(session(2), "Bob")->nick, "Bob (2)");
    EXPECT_EQ(roster.reveal(session(4), "Ann")->nick, "Ann");
}

// A nickname is numbered against the others as they are shown too: someone who sends the number
// another was given is numbered in turn. A numbered nickname still passes for the reserved name
// its nickname as sent folds like.
TEST_F(Roster, ANicknameIsNumberedAgainstTheOthersAsTheyAreShown) {
    for (std::uint8_t n = 1; n <= 4; ++n)
        ASSERT_TRUE(admit(n));
    roster.setReservedNames({"Tom Kitten"});
    struct Case {
        std::uint8_t who;
        const char* sent;
        const char* shown;
        const char* resembles;
    };
    const Case cases[] = {
        {1, "Tom Kitten", "Tom Kitten", "Tom Kitten"},
        {2, "T0m Kitten", "T0m Kitten (2)", "Tom Kitten"},
        {3, "Tom Kitten (2)", "Tom Kitten (2) (2)", nullptr},
        {4, "TomKitten", "TomKitten (3)", "Tom Kitten"},
    };
    for (const Case& c : cases) {
        const auto named = roster.reveal(session(c.who), c.sent);
        ASSERT_TRUE(named) << c.sent;
        EXPECT_EQ(named->nick, c.shown) << c.sent;
        EXPECT_EQ(named->resembles, c.resembles ? std::optional<std::string>(c.resembles) : std::nullopt) << c.sent;
    }
}

TEST_F(Roster, ReservedNamesAreMatchedByFoldAndGivenInTheirOwnForm) {
    ASSERT_TRUE(admit(1));
    ASSERT_TRUE(admit(2));
    roster.setReservedNames({"!!!", "Grandma", "GRANDMA"});
    EXPECT_EQ(roster.reveal(session(1), "grandma")->resembles, "Grandma");
    EXPECT_EQ(roster.reveal(session(2), "Ann")->resembles, std::nullopt);
    // Reserving later reaches the people already named.
    roster.setReservedNames({"ANN"});
    EXPECT_EQ(roster.people()[0].resembles, std::nullopt);
    EXPECT_EQ(roster.people()[1].resembles, "ANN");
}

// Grandma and Ann are the user's friends. Whoever proved to be one of them passes for nobody,
// whether the proof came before the nickname or after it, and whichever friend's name they go by.
TEST_F(Roster, AProvenFriendPassesForNobody) {
    roster.setReservedNames({"Grandma", "Ann"});
    struct Case {
        const char* nick;
        std::optional<std::string> proven;
        bool provedFirst;
        std::optional<std::string> resembles;
    };
    const Case cases[] = {
        {"grandma", "Grandma", false, std::nullopt},
        {"grandma", "Grandma", true, std::nullopt},
        {"Ann", "Grandma", false, std::nullopt},
        {"ann", "Grandma", true, std::nullopt},
        {"ann", std::nullopt, false, "Ann"},
    };
    std::uint8_t n = 1;
    for (const Case& c : cases) {
        ASSERT_TRUE(admit(n));
        if (c.proven && c.provedFirst) {
            EXPECT_TRUE(roster.recognise(session(n), *c.proven));
        }
        ASSERT_TRUE(roster.reveal(session(n), c.nick));
        if (c.proven && !c.provedFirst) {
            EXPECT_TRUE(roster.recognise(session(n), *c.proven));
        }
        EXPECT_EQ(roster.people().back().friendName, c.proven) << c.nick;
        EXPECT_EQ(roster.people().back().resembles, c.resembles) << c.nick;
        ++n;
    }
    roster.setReservedNames({"Ann", "Grandma"});
    EXPECT_EQ(roster.people().front().resembles, std::nullopt) << "reserving again leaves a friend one";
    EXPECT_FALSE(roster.recognise(session(n), "Ann")) << "nobody listed";
}

TEST_F(Roster, ABlockKeepsTheNicknameAsSentAndHoldsAcrossWeeklyKeys) {
    ASSERT_TRUE(admit(1));
    ASSERT_TRUE(admit(2));
    ASSERT_TRUE(roster.reveal(session(1), "Bob"));
    const NearbyLookPerson second = *roster.reveal(session(2), "Bob");
    ASSERT_EQ(second.nick, "Bob (2)");
    roster.block(second, now);
    EXPECT_EQ(listed(), (std::vector<std::uint8_t>{1}));
    ASSERT_EQ(roster.blocklist().entries().size(), 1u);
    EXPECT_EQ(roster.blocklist().entries()[0].hint, NearbyLookBlocklist::hint("Bob", cat));
    EXPECT_EQ(roster.isRefusedWeekly(weeklyOf(2), now), Refusal::blocked);
    // Back under a new weekly key: the same nickname on the same pet is refused, on another pet not.
    ASSERT_TRUE(admit(5));
    ASSERT_TRUE(admit(6, dog));
    EXPECT_EQ(roster.reveal(session(5), "bob"), std::unexpected(Refusal::blocked));
    EXPECT_EQ(roster.people()[1].nick, std::nullopt);
    EXPECT_TRUE(roster.reveal(session(6), "Bob"));
}

TEST_F(Roster, AListedPersonMayBeRemovedOrBlockedByTheirOwnEntry) {
    for (std::uint8_t n = 1; n <= 3; ++n)
        ASSERT_TRUE(admit(n));
    ASSERT_TRUE(roster.reveal(session(1), "Bob"));
    ASSERT_TRUE(roster.reveal(session(2), "Ann"));
    roster.remove(roster.people().front().id);
    EXPECT_EQ(listed(), (std::vector<std::uint8_t>{2, 3}));
    // Bob's nickname went with him.
    EXPECT_EQ(roster.reveal(session(3), "bob")->nick, "bob");

    roster.block(roster.people().front(), now);
    EXPECT_EQ(listed(), (std::vector<std::uint8_t>{3}));
    ASSERT_EQ(roster.blocklist().entries().size(), 1u);
    EXPECT_EQ(roster.blocklist().entries()[0], (NearbyLookBlock{weeklyOf(2), "ann|cat|tabby", now}));
}

TEST_F(Roster, RemovingEveryoneKeepsBansAndTheBlocklist) {
    ASSERT_TRUE(admit(1));
    roster.ban(session(8), now.adding(10));
    roster.block(*admit(2), now);
    roster.removeAll();
    EXPECT_TRUE(roster.people().empty());
    EXPECT_EQ(roster.isRefused(session(8), now), Refusal::banned);
    EXPECT_EQ(roster.isRefusedWeekly(weeklyOf(2), now), Refusal::blocked);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
