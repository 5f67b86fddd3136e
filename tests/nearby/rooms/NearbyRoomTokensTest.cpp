/*
 * Checks the short tokens by which computers recognise a room or a friend, and the adverts that
 * carry friend tokens. Time is cut into windows of 900 seconds, and a key, a label and the window
 * number give a token of 16 hex digits. A receiver accepts the tokens of three windows, its own
 * and the two beside it. A friend advert holds twelve tokens in random order, the real ones filled
 * up with decoys, and parseFriendAdvert splits it again or gives nothing.
 */
#include "nearby/rooms/NearbyRoom.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <map>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using NearbyRoom::Token;

SymmetricKey counting() {
    SymmetricKey key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(i);
    return key;
}

// A key that sorts by `first`, its first byte, and differs from the others in its last.
SymmetricKey keyStarting(std::uint8_t first, std::uint8_t last) {
    SymmetricKey key{};
    key.fill(0x5A);
    key.front() = first;
    key.back() = last;
    return key;
}

// A time in the middle of window `w`.
core::Date inWindow(std::uint64_t w) {
    // Half a window past its start: for w = 2,000,000 that is 1,800,000,450 s. An offset of 900 s
    // then lands in the middle of the next window, clear of both edges.
    return core::Date::fromSeconds(double(w) * NearbyRoom::window + 450);
}

// A multiset drops the shuffled order but keeps duplicates. A missing advert is read as an empty
// text and so gives no tokens.
std::multiset<Token> tokensOf(const std::optional<std::string>& advert) {
    const std::vector<Token> tokens = NearbyRoom::parseFriendAdvert(advert.value_or(""));
    return {tokens.begin(), tokens.end()};
}

TEST(NearbyRoomTokens, TokensAreTheStartOfTheLabelledHmacOfTheWindow) {
    // HMAC-SHA256 under the bytes 00 01 ... 1f of the label and the window, 8 bytes big-endian, as
    // Python's hmac computes it.
    EXPECT_EQ(NearbyRoom::token(counting(), "r", 2'000'000), "23e91a526b7b6de3");
    EXPECT_EQ(NearbyRoom::token(counting(), "f2", 2'000'000), "fd1e183ec827458f");
    const core::Date at = inWindow(2'000'000);
    EXPECT_EQ(NearbyRoom::roomToken(counting(), at), "23e91a526b7b6de3");
    EXPECT_EQ(NearbyRoom::friendToken(counting(), at), "fd1e183ec827458f");
    // The keys differ in their last byte only, so a token made from just the front of the key
    // would fail here.
    EXPECT_NE(NearbyRoom::roomToken(keyStarting(1, 1), at), NearbyRoom::roomToken(keyStarting(1, 2), at));
}

TEST(NearbyRoomTokens, WindowsAreNineHundredSecondsFrom1970) {
    struct Case {
        double seconds;
        std::uint64_t window;
    };
    // Partial windows are dropped: 899.999 is still in 0, and 1,767,225,600 / 900 = 1,963,584.
    // Times before 1970 and NaN give 0, and 1e30 gives the largest value. In C++ casting a double
    // that is out of range to an integer is undefined, so the limits have to be applied before the
    // cast.
    const Case cases[] = {
        {0, 0},
        {899.999, 0},
        {900, 1},
        {1'767'225'600, 1'963'584},
        {-1, 0},
        {-1e12, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e30, std::numeric_limits<std::uint64_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearbyRoom::windowAt(core::Date::fromSeconds(c.seconds)), c.window) << c.seconds;
}

TEST(NearbyRoomTokens, AReceiverAcceptsTheWindowsNextToItsOwnOnly) {
    const SymmetricKey key = counting();
    const core::Date now = inWindow(2'000'000);
    const std::set<Token> friends = NearbyRoom::friendTokens(key, now);
    const std::set<Token> room = NearbyRoom::roomTokens(key, now);
    EXPECT_EQ(friends.size(), 3u);
    for (const double offset : {-900.0, 0.0, 900.0}) {
        EXPECT_TRUE(friends.contains(NearbyRoom::friendToken(key, now.adding(offset)))) << offset;
        EXPECT_TRUE(room.contains(NearbyRoom::roomToken(key, now.adding(offset)))) << offset;
    }
    for (const double offset : {-1800.0, 1800.0}) {
        EXPECT_FALSE(friends.contains(NearbyRoom::friendToken(key, now.adding(offset)))) << offset;
        EXPECT_FALSE(room.contains(NearbyRoom::roomToken(key, now.adding(offset)))) << offset;
    }
    // One key serves both kinds here, so only the labels keep a friend token from passing as a
    // room token.
    EXPECT_FALSE(room.contains(NearbyRoom::friendToken(key, now)));
    // The window before the first is the last.
    EXPECT_TRUE(NearbyRoom::roomTokens(key, core::Date{}).contains("055c220369b36d1c"));
}

TEST(NearbyRoomTokens, AnAdvertShowsTwelveTokensOfWhichAnyFewAreReal) {
    const core::Date at = inWindow(2'000'000);
    for (const std::size_t friends : {0u, 3u, 11u}) {
        std::vector<SymmetricKey> keys;
        std::multiset<Token> real;
        for (std::size_t i = 0; i < friends; ++i) {
            keys.push_back(keyStarting(static_cast<std::uint8_t>(i), 0));
            real.insert(NearbyRoom::friendToken(keys.back(), at));
        }
        const std::optional<std::string> advert = NearbyRoom::friendAdvert(keys, at);
        ASSERT_TRUE(advert);
        EXPECT_EQ(advert->size(), NearbyRoom::advertLength);
        const std::multiset<Token> shown = tokensOf(advert);
        ASSERT_EQ(shown.size(), NearbyRoom::friendSlots) << *advert;
        std::multiset<Token> decoys;
        // Both multisets are sorted, as set_difference needs, and one shown token is struck out
        // for each real one. With 3 friends 9 must be left; were a real token missing from the
        // advert, 10 would be.
        std::ranges::set_difference(shown, real, std::inserter(decoys, decoys.end()));
        EXPECT_EQ(decoys.size(), NearbyRoom::friendSlots - friends) << "every real token is shown";
        EXPECT_EQ(std::set<Token>(decoys.begin(), decoys.end()).size(), decoys.size()) << "decoys are random";
    }
}

TEST(NearbyRoomTokens, MoreThanTwelveFriendsShowInPagesOfTheirSortedKeys) {
    // Keys handed in out of order, one whose first byte is high enough to sort last only when
    // compared as unsigned.
    std::vector<SymmetricKey> keys;
    for (std::uint8_t i = 0; i < 12; ++i)
        keys.push_back(keyStarting(static_cast<std::uint8_t>(0x70 - 5 * i), i));
    keys.insert(keys.begin() + 4, keyStarting(0xF0, 0));
    std::vector<SymmetricKey> sorted = keys;
    std::ranges::sort(sorted);
    ASSERT_EQ(sorted.back(), keyStarting(0xF0, 0));

    const auto tokens = [&](core::Date at, std::initializer_list<std::size_t> picks) {
        std::multiset<Token> picked;
        for (const std::size_t pick : picks)
            picked.insert(NearbyRoom::friendToken(sorted[pick], at));
        return picked;
    };
    const core::Date even = inWindow(2'000'000);
    const core::Date odd = inWindow(2'000'001);
    // Thirteen keys need two pages, and these two neighbouring windows show one each. The second
    // page starts at key 12 and fills its eleven free slots from key 0 on, so no decoys appear.
    EXPECT_EQ(tokensOf(NearbyRoom::friendAdvert(keys, even)),
              tokens(even, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(tokensOf(NearbyRoom::friendAdvert(keys, odd)),
              tokens(odd, {12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Index 4 in keys and the last place in sorted hold the same 0xF0 key. Twelve keys fit one
    // page, so the odd window now shows them all.
    keys.erase(keys.begin() + 4);
    sorted.pop_back();
    EXPECT_EQ(tokensOf(NearbyRoom::friendAdvert(keys, odd)),
              tokens(odd, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(NearbyRoomTokens, AdvertsAreShuffledAnew) {
    std::vector<SymmetricKey> keys;
    // Twelve friends leave no slot for a decoy, whose random token would add to the leads.
    for (std::uint8_t i = 0; i < 12; ++i)
        keys.push_back(keyStarting(i, 0));
    const core::Date at = inWindow(2'000'000);
    // With a uniform shuffle each token leads one advert in twelve: in 200 every one leads at
    // least once but with a chance of about 3 in 10 million.
    std::map<Token, int> leads;
    for (int i = 0; i < 200; ++i) {
        const std::optional<std::string> advert = NearbyRoom::friendAdvert(keys, at);
        ASSERT_TRUE(advert);
        ++leads[advert->substr(0, 16)];
    }
    EXPECT_EQ(leads.size(), NearbyRoom::friendSlots);
}

TEST(NearbyRoomTokens, OnlyAWellFormedAdvertGivesTokens) {
    std::string advert;
    for (int i = 0; i < 12; ++i)
        advert += "0123456789abcde" + std::string(1, "0123456789ab"[i]);
    const std::vector<Token> tokens = NearbyRoom::parseFriendAdvert(advert);
    ASSERT_EQ(tokens.size(), 12u);
    EXPECT_EQ(tokens.front(), "0123456789abcde0");
    EXPECT_EQ(tokens.back(), "0123456789abcdeb");

    const auto changed = [&](std::size_t at, std::string_view with) {
        return std::string(advert).replace(at, 1, with);
    };
    // A text cut short or grown, upper case, a letter past f and a space are each refused. The
    // two-byte character makes 193 bytes, so that text is cut back to 192 and fails for its
    // content, not its length.
    for (const std::string& bad : {advert.substr(1), advert + "0", changed(100, "A"), changed(191, "g"),
                                   changed(0, " "), changed(5, "\xC3\xA9").substr(0, 192), std::string()})
        EXPECT_TRUE(NearbyRoom::parseFriendAdvert(bad).empty()) << bad;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
